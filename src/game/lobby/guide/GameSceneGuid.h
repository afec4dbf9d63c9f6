#pragma once

#include "game/Game.h"

namespace game {

class EventPermeate;

/// Teaches the skill button in the first match that shows one.
class GameSceneGuid final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnFrame() override;

  void StartGuid();
  void SetStartMove();
  void OnClickSkill();
  /// 1 before the overlay shows, 2 while it does, and 0 when not guiding.
  int GetCurrentGuideIndex() const { return isGuiding ? guideIndex : 0; }
  void SetMaskObj(Ref<Node> target);
  void HideView() { SetActive(false); }

  static inline Ref<GameSceneGuid> Instance;
  bool isGuiding = false;
  int guideIndex = 0;

 private:
  void ShowOverlay();
  void Stop();

  Ref<EventPermeate> eventPermeate;
  Ref<Node> mask, bg;
  Ref<Text> guideText;
  bool beginMove = false;
};

}  // namespace game
