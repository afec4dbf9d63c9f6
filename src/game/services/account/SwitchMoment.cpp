#include "game/services/account/SwitchMoment.h"

#include "game/shell/ApplicationManager.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

/// The lobby's windows of a battle: the count-down into a match, and the gold of one that is still to be collected.
constexpr std::array kBattleWindows{"MatchingWindow", "GameEndRewardWindow"};

}  // namespace

void SwitchMoment::Await(Action steps) {
  if (HasCome()) return steps();
  Instance().held = std::move(steps);
}

bool SwitchMoment::HasCome() {
  if (!ApplicationManager::isLevelScene() || Scenes::IsLoading()) return false;
  return std::ranges::none_of(kBattleWindows,
                              [](const char* window) { return static_cast<bool>(UIManager::GetUI(window)); });
}

void SwitchMoment::OnFrame() {
  if (held && HasCome()) std::exchange(held, nullptr)();
}

}  // namespace game
