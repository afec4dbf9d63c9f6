// Puts the player far into the game at once.

#include "drive/Driver.h"
#include "game/activities/ranks/RankManager.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/server/ServerData.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"
#include "game/tables/EquipmentTables.h"

namespace drive {
namespace {

// A typical player of level 40; see docs/balance.md.
constexpr int kStars = 198, kFollowerLevel = 69, kHeroLevel = 61, kHeroStage = 2;
constexpr int kCoins = 5'000'000, kDiamonds = 50'000, kLife = 100, kOfEachItem = 50, kFragments = 200, kCopies = 6;
// The limit for each wait on its own, not for the whole preset.
constexpr float kLongestLoad = 30;

// Sets the flags of guides and unlocked pages straight in the records.
void SkipFirstTimes() {
  for (const char* guide :
       {"isGuidByLevelScen", "isGuidSoldiersLevelUp", "isGuidDefenceBattle", "isGuidSkillUp", "isGuidSkillBtn",
        "isGuidLevelReward", "isGuidGameEndGetReward", "isGuidHeroLevelUp", "isGuidClickCardBag", "isRename"}) {
    RecordManager::SaveRecord("Guid", guide, true);
  }
  for (const char* page : {"General", "Shop", "Activity"}) RecordManager::SaveRecord(page, "UnLock", true);
  RecordManager::SaveRecord("Gift", "isShowFreeGift", true);
  UserData::SetGuid1();
  UserData::SetUserName("常胜将军");
}

void RaiseUnits() {
  for (const CharacterProfession follower : AllFollowers()) UserData::SetSoldierLevel(follower, kFollowerLevel);
  // Followers only get a level; heroes are also unlocked and given fragments and a stage.
  for (const CharacterProfession hero : AllHeroes()) {
    UserData::SetHeroUnlock(hero, 1);
    UserData::SetSoldierLevel(hero, kHeroLevel);
    UserData::SetHeroDebris(hero, kFragments);
    saved::HeroStage(hero).Set(kHeroStage);
  }
}

void FillPockets() {
  for (const ItemKey item : MembersOf<ItemKey>()) UserData::SetItemNum(item, kOfEachItem);
  // Has to come after the loop, which would otherwise set this count to 50 again.
  UserData::SetItemNum(UserDataKey::ZhanHun, 0);
  UserData::SetCoin(kCoins);
  UserData::SetDiamond(kDiamonds);
  UserData::SetCurLife(kLife);
  // Ids are walked from 1 up to the first one without a row, so a gap in the table would end the
  // walk there.
  for (int id = 1; DataEquipLevel::HasRow(id); ++id) EquipData::Instance().AddEquip(id, kCopies, OutputWay::Default);
}

Json Preset(Driver& driver, Arguments& arguments) {
  if (const std::string name = arguments.Word(); name != "veteran") Fail("There is no preset \"" + name + "\"");
  const auto await = [&driver](const char* what, const std::function<bool()>& condition) {
    if (!driver.RunUntil(condition, kLongestLoad)) Fail(Str("Gave up waiting for ", what));
  };
  // Nothing is written to the player's data until the key has arrived.
  await("the user id", [] { return !ServerData::Instance().openKey.empty(); });
  saved::GameStar().Set(kStars);
  SkipFirstTimes();
  RaiseUnits();
  FillPockets();
  RankManager::DropInstance();  // Its own row is still the beginner's.

  // In the main scene no change is requested here; the command just waits for the lobby to come
  // up.
  if (!ApplicationManager::isMainScene()) {
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
    // Seeing the loading scene first proves that the change has begun. If the level scene were
    // already active, the wait for the lobby would otherwise succeed at once, before the reload.
    await("the loading scene", [] { return Scenes::ActiveName() == ApplicationManager::LoadingScene; });
  }
  await("the lobby", ApplicationManager::isLevelScene);
  // Gives the lobby two more frames after its scene becomes active, before the command returns.
  driver.RunFrames(2);
  return {};
}

}  // namespace

DRIVE_COMMAND("preset", Preset);

}  // namespace drive
