/*
 * Runs the lobby's start: it refreshes the player's figures, announces what has newly opened,
 * picks the first page, pays out what the last battle left in DataManage, and then starts a guide
 * or offers offline gold. The order matters, because whether a function was announced decides both
 * the first page and the offline offer. Pending amounts are mostly taken with std::exchange, which
 * zeroes them as they are paid, so the next start doesn't pay them again. Saved flags do the same
 * for announcements and tracking events.
 */
#include "engine/audio/Audio.h"
#include "game/activities/arena/ArenaWindow.h"
#include "game/activities/ranks/RankManager.h"
#include "game/battle/GameData.h"
#include "game/battle/units/SoldierData.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/heroes/followers/UnLockSoldierWindow.h"
#include "game/heroes/roster/General.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneFX.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/lobby/LevelScrollView.h"
#include "game/lobby/UnlockFunctionWindow.h"
#include "game/lobby/guide/LevelSceneGuid.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/Sdks.h"
#include "game/services/analytics/DataPlayer.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/services/host/AndroidManager.h"
#include "game/services/server/ServerData.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/page/Shop.h"
#include "game/tables/DataManage.h"
#include "game/tables/FollowerTables.h"

namespace game {
namespace {

// One of each id is added when the hero page is first announced; the saved flag behind that
// announcement keeps them from being given again.
constexpr std::array kStarterEquipment{1, 12, 18, 24};
/// From this multiplier on, a match's gold gets a window of its own.
constexpr int kWindowedGoldTimes = 3;
// The wait must be longer than this: exactly 300 seconds offers nothing.
constexpr double kLeastOfflineSeconds = 300;

/// True once, at the first start at which the function is open.
bool TakeFirstUnlock(MenuKey function, const Saved<bool>& announced) {
  // The flag is saved before the caller opens any window, so an announcement is used up even if
  // its window is never closed properly.
  if (announced.Get() || !LevelSceneManager::FunctionIsUnLock(function)) return false;
  announced.Set(true);
  return true;
}

void Announce(MenuKey function) { UIManager::OpenOrGet<UnlockFunctionWindow>()->InitWindow(function); }

void PayMeleeDiamonds() {
  int& diamonds = DataManage::Instance().addGemNum;
  if (diamonds > 0) LevelSceneFX::Instance->AddDiamond(std::exchange(diamonds, 0), OutputWay::MeleeEnd);
}

void PayMatchResult() {
  auto& result = DataManage::Instance();
  // Taking the flag ensures that a later start without a new match result pays nothing.
  if (!std::exchange(result.changeLevelSceneAddGold, false)) return;
  LevelSceneFX& effects = *LevelSceneFX::Instance;
  if (result.addGoldTimes < kWindowedGoldTimes) {
    // A gold amount of 200 with a multiplier of 2 pays 400 here. From 3 on, addGoldNum is left in
    // place and the reward window opens instead.
    effects.AddGold(std::exchange(result.addGoldNum, 0) * result.addGoldTimes, OutputWay::BattleFinish);
  } else {
    UIManager::OpenUIWindow("GameEndRewardWindow");
  }
  effects.AddZhl(std::exchange(result.addZhlScore, 0));
  effects.AddZhanHun();
  RankManager::Instance().SendServerData("星级变化");
}

/// A follower is announced only at exactly its level.
bool AnnounceFollower() {
  for (const int kind : {2, 3, 4}) {
    if (SoldierData::GetOpenUnLockSoldier(kind)) continue;
    if (DataSoldiersConfig::Row(kind).Int(SoldiersConfigType::UnLockLevel) != UserData::GetLevel()) continue;
    // Marked before the window opens, and the return that follows limits a start to one follower,
    // the lowest kind that qualifies.
    SoldierData::SetOpenUnLockSoldier(kind);
    UIManager::OpenOrGet<UnLockSoldierWindow>()->InitData(kind);
    return true;
  }
  return false;
}

void OfferOfflineGold() {
  const auto& run = GameData::Instance();
  if (run.OfflineTime > kLeastOfflineSeconds && run.initGameTime) UIManager::OpenUIWindow("OfflineRewardWindow");
}

}  // namespace

void LevelScene::OnFirstRun() {
  UserData::SetGuid1();
  AndroidManager::Instance().CheckPay();
  // Hooked up before OpenFirstPage turns the view, so the callback that moves the tabs is already
  // there for the first page change.
  levelScrollView->funChangePage = Weak([this](int page) { OnScrollViewChangePageCallback(page); });
  RefreshUserLife();
  RefreshUserDiamond();
  RefreshUserCoin();
  // This fades the battle's music out.
  Audio::PlayMusic("lobby_music");
  nameText->SetPlainText(UserData::GetUserName());

  const bool unlockAnnounced = AnnounceFirstUnlock();
  OpenFirstPage(unlockAnnounced);
  PayMeleeDiamonds();
  tipObj->SetActive(false);
  PayMatchResult();
  DispatchGuide();
  // AnnounceFollower comes first in the test, so it runs even when a function was announced. The
  // offline offer appears only if neither had anything to show.
  if (!AnnounceFollower() && !unlockAnnounced) OfferOfflineGold();

  InitQuality();
  DataPlayer::Instance().GameInitInfoEventWithLevel();
  SensorsManager::Instance().SetUserProperties();
  RefreshSettingRed();
  TrackingEvent();
  ServerData::Instance().RequestEmailList();
}

// Announces at most one function per start, trying hero, shop and activity in that order. If two
// have opened at once, the second keeps its flag unset and gets its turn at the next start.
bool LevelScene::AnnounceFirstUnlock() {
  if (TakeFirstUnlock(MenuKey::Hero, saved::HeroPageUnlocked())) {
    if (General::Instance) General::Instance->RefreshLockObj();
    Announce(MenuKey::Hero);
    for (const int id : kStarterEquipment) EquipData::Instance().AddEquip(id, 1, OutputWay::Default);
  } else if (TakeFirstUnlock(MenuKey::Shop, saved::ShopUnlocked())) {
    if (Shop::Instance) Shop::Instance->RefreshLockObj();
    Announce(MenuKey::Shop);
  } else if (TakeFirstUnlock(MenuKey::Activity, {"Activity", "UnLock"})) {
    Announce(MenuKey::Activity);
  } else {
    return false;
  }
  return true;
}

void LevelScene::OpenFirstPage(bool unlockAnnounced) {
  auto& run = DataManage::Instance();
  if (run.addCupNum > 0) {
    // A pending cup award takes the place of the page change, and PageNum keeps its value for a
    // later start.
    UIManager::OpenOrGet<ArenaWindow>()->AddCup(std::exchange(run.addCupNum, 0));
  } else if (!unlockAnnounced) {
    ChangePage(std::exchange(run.PageNum, kMainPage), true);
  }
}

void LevelScene::DispatchGuide() {
  // Switched on before the guide is looked up; the last branch switches it off again when no guide
  // is due.
  gameGuid->SetActive(true);
  const auto guide = LevelSceneGuid::Instance;
  if (!saved::LobbyGuided().Get()) {
    if (guide) guide->GameGuidFighting2();
  } else if (!saved::FollowerUpGuided().Get()) {
    if (guide) guide->GameGuideClickSlodierBtn();
  } else if (LevelSceneManager::FunctionIsUnLock(MenuKey::Defence) && !saved::DefenceGuided().Get()) {
    // Only one guide starts at a time. The skill guide waits for the defence guide to be done, so
    // while defence is locked neither of them runs.
    if (guide) guide->GameGuidDefence();
  } else if (saved::DefenceGuided().Get() && !saved::SkillUpGuided().Get()) {
    if (guide) guide->GameGuidHeroBtn();
  } else {
    gameGuid->SetActive(false);
  }
}

void LevelScene::TrackingEvent() {
  // The sent marks are read and saved under this same name; if the two differed, events would be
  // sent again.
  constexpr const char* kSentEvents = "01";
  const std::map<int, std::string> eventsByLevel = {{3, "event_8"}, {8, "event_9"}, {12, "event_10"}};
  // Only an exact level matches: a start at level 8 sends event_9, while one at level 9 sends
  // nothing, even if event_9 was never sent.
  const auto event = eventsByLevel.find(UserData::GetLevel());
  if (event == eventsByLevel.end()) return;
  RecordTable sent = RecordManager::GetTempData(kSentEvents);
  if (const SingleField* mark = sent.Find(event->second); mark != nullptr && mark->GetBool()) return;
  sent.Set(event->second, true);
  AttributionSdk::SetEvent(event->second);
  RecordManager::SaveTempData(kSentEvents, sent);
}

}  // namespace game
