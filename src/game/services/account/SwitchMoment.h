#pragma once

#include "game/services/Service.h"

namespace game {

/// Holds the last steps of an account switch until the player is in the lobby with nothing of a battle pending. A
/// switch closes every window and boots anew, which would abandon a battle under way, or a result still to be paid.
class SwitchMoment final : public Service<SwitchMoment> {
 public:
  static constexpr const char* kObjectName = "[SwitchMoment]";

  /// Runs the steps at once when the moment has come, and otherwise holds them, in place of any held before, until it
  /// comes.
  static void Await(Action steps);
  /// In the lobby, with no other scene on its way and no window open that leads into a battle or pays one out.
  static bool HasCome();

  void OnFrame() override;

 private:
  Action held;
};

}  // namespace game
