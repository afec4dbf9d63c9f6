#pragma once

#include "engine/audio/Audio.h"
#include "game/Game.h"

namespace game {

/// How a card that has been lifted turns over, and the effects around it; times are seconds from the lift's start.
struct CardFlip {
  static constexpr float kStep = 0.17F;
  /// The card stands edge-on, and changes sides.
  static constexpr float kFaceTime = 0.34F;
  static constexpr float kSwingSeconds = 0.136F;
  static constexpr float kSettleTime = 0.476F;
  static constexpr float kSettleSeconds = 0.1F;
  static constexpr float kEndTime = 0.576F;
  static constexpr float kEffectSeconds = 2;
  static constexpr const char* kSparkle = "FX/Chest/vfx_ui_baoxiang_fanpai";

  static void Turn(AnyNode card) {
    tween::Rotate(card, {10, 90, 8}, kStep).SetDelay(kStep);
    tween::Rotate(card, Vec3(0), kStep).SetDelay(kFaceTime);
  }

  static void Sparkle(AnyNode card) {
    Audio::Play("ui_card_end");
    Instantiate(kSparkle, *card)->Destroy(kEffectSeconds);
  }

  /// The light that pours from an opening chest.
  static void ChestLight(AnyNode root) { Instantiate("FX/Chest/vfx_baoxiang_light", *root)->Destroy(kEffectSeconds); }
};

}  // namespace game
