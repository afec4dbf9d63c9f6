#include "drive/MonkeyWatch.h"

#include "game/player/UserData.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/windows/UIManager.h"

namespace drive {
namespace {

using namespace game;

/// Both are well beyond what the longest battle takes. The second catches windows that lead only to each other.
constexpr int kMostMovesOnOneScreen = 800, kMostMovesOutsideLobby = 2000;

void RequireNotNegative(const auto& name, double balance) {
  if (balance < 0) Fail(Str("The balance of ", name, " is ", balance));
}

void CheckBalances() {
  RequireNotNegative("coins", UserData::GetCoin());
  RequireNotNegative("diamonds", UserData::GetDiamond());
  RequireNotNegative("life", UserData::GetCurLife());
  RequireNotNegative("stars", UserData::GetScore());
  for (const ItemKey item : MembersOf<ItemKey>()) RequireNotNegative(item, UserData::GetItemNum(item));
  for (const CharacterProfession hero : AllHeroes()) RequireNotNegative(hero, UserData::GetHeroDebris(hero));
}

/// The scene and its windows; toasts come and go on a screen that has no way out too.
std::string ScreenName() {
  std::string name = Scenes::ActiveName();
  for (const auto& window : UIManager::OpenWindows()) {
    if (window->m_UIType != UIType::PopUp) name += " > " + window->UIName();
  }
  return name;
}

}  // namespace

void MonkeyWatch::Check() {
  if (!ApplicationManager::Instance()) return;
  CheckBalances();
  CheckWayOut();
}

void MonkeyWatch::CheckWayOut() {
  const std::string previous = std::exchange(screen, ScreenName());
  stay = screen == previous ? stay + 1 : 0;
  longestStay = std::max(longestStay, stay);
  movesOutsideLobby = screen == ApplicationManager::LevelScene ? 0 : movesOutsideLobby + 1;
  if (stay > kMostMovesOnOneScreen || movesOutsideLobby > kMostMovesOutsideLobby) {
    Fail("The monkey finds no way out of " + screen);
  }
}

}  // namespace drive
