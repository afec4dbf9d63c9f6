/*
 * Fills the lobby's main page and starts matches from it. The first run draws the level, stars,
 * map, follower names, match button and title from the player's data and the tables, then asks for
 * the buttons to be sorted a moment later. Starting a match checks for enough life, spends it,
 * stores the game type and changes the scene, in that order. Most other handlers open a window,
 * some after a level check.
 */
#include "game/lobby/home/Main.h"

#include "engine/platform/HttpClient.h"
#include "engine/ui/LayoutGroup.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/battle/GameData.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/lobby/Ladder.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/lobby/guide/LevelSceneGuid.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/analytics/GamePush.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/services/debug/DebugPCWindow.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/CommonEvent.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/Params.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/gifts/FreeGifts.h"
#include "game/shop/recharge/RechargeManager.h"
#include "game/tables/ActivityTables.h"
#include "game/tables/MatchTables.h"

namespace game {
namespace {

constexpr int kFreeGiftOfferLevel = 7;
constexpr int kLevelsOfLastMap = 50;
constexpr float kArrowSeconds = 3;
constexpr int kMostNamedKinds = 3;

// Having exactly the cost of one match is enough.
bool HasLifeForGame() { return UserData::GetCurLife() >= UserData::gameLife; }

// Doesn't check the balance itself, so callers must have passed HasLifeForGame.
void SpendLifeForGame() {
  CountDownTimerManager::Instance().ResetCountDownTimer(LevelScene::kLifeTimer, false);
  UserData::DelCurLife(UserData::gameLife);
  LevelScene::Instance->RefreshUserLife();
}

void StartBattle(GameType type) {
  // The type is set before the scene changes, so it is already in place when the battle starts.
  GameData::Instance().gameType = type;
  GameEntry::ChangeScene(ApplicationManager::GameScene);
}

}  // namespace

/// Developers' shortcuts on the main page; its match costs no life.
class LevelSceneMain final : public Component {
 public:
  void Bind(Binder& bind) override { BIND_OPTIONAL_HANDLERS(PlayMatchGame, OnCkickGMBtn, OnCkickSettingBtn); }
  void PlayMatchGame() { StartBattle(GameType::Match); }
  void OnCkickGMBtn() { UIManager::OpenUIWindow("DebugWindow"); }
  void OnCkickSettingBtn() { UIManager::OpenUIWindow("SettingWindow"); }
};

REGISTER_COMPONENT(LevelSceneMain);
REGISTER_COMPONENT(Main);

void Main::Bind(Binder& bind) {
  BIND_FIELDS(LevelNum, levelName, mapNameText, mapProgreesText, matchLockText, titleName, levelImg, mapImg, titleIcon);
  BIND_FIELDS(gridLayoutGroup, starObj, matchGreyBtn, matchNormalBtn, arrowObj, freeGiftBtn, freeGiftRed, GMBtn,
              PCGMBtn, soldierTip, soldierTipText);
  BIND_PROPERTIES(mapIcons);
  BIND_HANDLERS(PlayGame, PlayMatchGame, OnClickName, OnClickBattle, OnClickActivity, OnClickTitleBtn, OnClickFreeGift);
  BIND_HANDLERS(OnClickRankSoaring, OnClickPermanentDiamond, OnClickShopGift, OnClickGodHeroBtn, OnClickGMBtn,
                OnClickPCGMBtn);
  BIND_OPTIONAL_HANDLERS(OnClickGrowGiftBtn, OnClickTestPush, OcClickClear);
}

void Main::OnFirstRun() {
  GMBtn->SetActive(ApplicationManager::isDeveloping());
  PCGMBtn->SetActive(DebugPCWindow::IsPCGM);
  InitData();
  ShowMapStrip();
  ShowSoldierTip();
  // An empty address means no request is made.
  if (!Params::DeveloperSwitchUrl.empty()) StartRoutine(LoadCDK(Params::DeveloperSwitchUrl));
  RefreshMatchBtn();
  RefreshTitle();
  // The short wait lets this first run finish before the sorting event goes out.
  After(0.02F, &ResortMainBtns);
}

void Main::InitData() {
  // Pictures are looked up by this level, while the number shown comes from GetRealLevel.
  const int level = UserData::GetLevel();
  LevelNum->SetText(Str(UserData::GetRealLevel()));
  ShowStars();
  levelName->SetText(UserData::GetRank());
  levelImg->SetSprite(Ladder::SmallEmblem(level));
  mapImg->SetSprite(mapIcons[Ladder::MapOf(level)]);
}

void Main::ShowStars() {
  const int count = UserData::GetStartNum();
  // Five stars get large cells, 5 * 50 + 4 * 5 = 270 wide. Any other count gets small ones, so six
  // take 6 * 40 + 5 * 1 = 245. As many columns as stars keeps them in one row.
  const bool isRoomy = count == 5;
  gridLayoutGroup->spacing = {isRoomy ? 5 : 1, 0};
  gridLayoutGroup->cell = Vec2(isRoomy ? 50 : 40);
  gridLayoutGroup->columns = count;
  FillCells<StarObj>(gridLayoutGroup, starObj, count,
                     [](StarObj& star, int index) { star.ShowStar(UserData::GetNowStar() > index); });
}

void Main::ShowMapStrip() {
  const int level = UserData::GetLevel();
  const int map = Ladder::MapOf(level);
  // The last map has its own length, so its progress is counted out of 50.
  const int levels = map == Ladder::kLastMap ? kLevelsOfLastMap : Ladder::kLevelsPerMap;
  mapNameText->SetText(Str(map + 1, ".", LanguageManager::GetTxt(Str("Map_Name", map + 1))));
  // Levels of the earlier maps are taken off, which makes the count start afresh on each map. Map
  // indexes start at 0, but the number and the text key above use index + 1.
  mapProgreesText->SetText(Str(level - map * Ladder::kLevelsPerMap, "/", levels));
}

// A player's first matches meet only a few follower kinds, and the panel names them; a mix of more goes unnamed.
void Main::ShowSoldierTip() {
  const auto weights = Split(DataConfigLevel::Row(UserData::GetLevel())[ConfigLevelType::SoldierProportion], '|');
  List<std::string> names;
  // A weight's position is the follower kind: "5|0|3" names kinds 0 and 2. The comparison is with
  // the text "0" exactly.
  for (int kind = 0; kind < weights.Count(); ++kind) {
    if (weights[kind] != "0") names.push_back(SoldierMgr::GetName(kind));
  }
  // Hidden with no names or with more than three.
  soldierTip->SetActive(!names.empty() && names.Count() <= kMostNamedKinds);
  soldierTipText->SetText(Str("战场小兵：", Join(names, "、")));
}

void Main::RefreshMatchBtn() {
  const int needed = Ladder::UnlockLevel(MenuKey::BattlePk);
  matchLockText->SetText(Ladder::LockText(needed));
  // The two buttons use opposite tests, so exactly one shows; reaching the needed level is enough
  // for the normal one.
  matchGreyBtn->SetActive(UserData::GetLevel() < needed);
  matchNormalBtn->SetActive(UserData::GetLevel() >= needed);
}

void Main::RefreshTitle() {
  // Runs on each refresh, and setting it again changes nothing.
  saved::TitleOwned("A0").Set(true);
  const auto title = DataTitle::Row(saved::WornTitle().Get());
  titleName->SetText(title[TitleType::Name]);
  titleIcon->SetSprite("UI/TitleWindow/" + title[TitleType::Icon]);
}

// Works in two ways. Before the first recharge the red dot follows the flag alone, and the window
// opens by itself once, at level 7. After it the button stays until the last gift is taken, and
// the window opens on each call while a gift can be claimed that day.
void Main::RefreshFreeGiftRed() {
  const bool isFlagged = LevelSceneManager::Instance().freeGiftRed;
  if (RechargeManager::Instance().GetTotalRecharge() == 0) {
    freeGiftRed->SetActive(isFlagged);
    const Saved<bool> offered{"Gift", "isShowFreeGift"};
    // The level must be exactly 7, so the offer isn't made on a refresh at any other level.
    if (UserData::GetLevel() != kFreeGiftOfferLevel || offered.Get()) return;
    offered.Set(true);
    UIManager::OpenUIWindow("FreeGiftWindow");
    return;
  }
  // Gift indexes start at 0, so `kCount - 1` is the last one; the button counts as finished when
  // that one is taken.
  freeGiftBtn->SetActive(!saved::FreeGiftTaken(FreeGifts::kCount - 1).Get());
  if (!freeGiftBtn->IsActive()) return;
  freeGiftRed->SetActive(isFlagged || FreeGifts::CanClaimToday());
  if (FreeGifts::CanClaimToday()) UIManager::OpenUIWindow("FreeGiftWindow");
}

void Main::ShowArrow() {
  arrowObj->SetActive(true);
  // The page may be gone before the three seconds are over, hence the weak callback.
  Timers::After(kArrowSeconds, Weak([this] { arrowObj->SetActive(false); }));
}

void Main::ResortMainBtns() { EventBus::Dispatch(CommonEvent::FuncBtns); }

// A transport error is logged and a status other than 200 is dropped silently. The body must be
// exactly "open" to show the GM button; any other text is only logged.
Routine Main::LoadCDK(std::string path) {
  return Http::Fetch({.url = std::move(path)}, Weak([this](const HttpResponse& response) {
                       if (!response.error.empty()) return Logger::Info(response.error);
                       if (response.status != 200) return;
                       Logger::Info(response.body);
                       if (response.body == "open") SetDebug(true);
                     }));
}

void Main::SetDebug(bool /*isShow*/) { GMBtn->SetActive(true); }

void Main::PlayGame() {
  // Checked before anything is spent, so a player short of life keeps what he has and is offered
  // more.
  if (!HasLifeForGame()) {
    UIManager::OpenUIWindow("AddLifeWindow");
    return;
  }
  SpendLifeForGame();
  StartBattle(GameType::None);
}

void Main::PlayMatchGame() {
  // Comes first, so that being offline costs no life and counts no match.
  if (!GetDevice().networkReachable) return UIManager::OpenTip("网络异常");
  if (!HasLifeForGame()) {
    UIManager::OpenUIWindow("AddLifeWindow");
    return UIManager::OpenTip("体力不足");
  }
  SpendLifeForGame();
  // The task and today's count move on only after the checks have passed and the life is spent, so
  // a refused start isn't counted.
  NewbieActivityManager::Instance().AddTaskProgress(NewbieTaskKey::T12, 1);
  if (LevelSceneGuid::Instance) LevelSceneGuid::Instance->CloseGuidFighting();
  saved::TodayMatchCount().Add(1);
  StartBattle(GameType::Match);
}

void Main::OnClickBattle() {
  if (!LevelSceneManager::FunctionIsUnLock(MenuKey::BattlePk))
    return LevelSceneManager::ShowFunctionLockTips(MenuKey::BattlePk);
  UIManager::OpenUIWindow("ArenaWindow");
}

void Main::OnClickActivity() {
  // The needed level comes from the table, and a player below it sees only the lock text.
  const int needed = DataGameData::Row("A").Int(GameDataType::UnLockActivity);
  if (UserData::GetLevel() < needed) return LevelScene::Instance->ShowTopTip(Ladder::LockText(needed));
  UIManager::OpenUIWindow("ActivityWindow");
}

void Main::OnClickRankSoaring() {
  const int needed = DataActivityTime::Row("A4").Int(ActivityTimeType::Level);
  if (UserData::GetLevel() < needed) return UIManager::OpenTip(Ladder::LockText(needed));
  UIManager::OpenUIWindow("RankSoaringWindow");
}

void Main::OnClickFreeGift() {
  UIManager::OpenUIWindow("FreeGiftWindow");
  // Clears the flag, not the dot itself, which RefreshFreeGiftRed redraws. A player who has
  // recharged may still see it then, if a gift can be claimed that day.
  LevelSceneManager::Instance().freeGiftRed = false;
  SensorsManager::Instance().ClickActivity("子龙赠礼");
}

void Main::OnClickName() { UIManager::OpenUIWindow("PlayerNameWindow"); }
void Main::OnClickPermanentDiamond() { UIManager::OpenUIWindow("PermanentDiamondWindow"); }
void Main::OnClickShopGift() { UIManager::OpenUIWindow("ShopGiftWindow"); }
void Main::OnClickGodHeroBtn() { UIManager::OpenUIWindow("GodHeroWindow"); }
void Main::OnClickTitleBtn() { UIManager::OpenUIWindow("TitleWindow"); }
void Main::OnClickGrowGiftBtn() { UIManager::OpenUIWindow("ShopGrowGiftsWindow"); }
void Main::OnClickGMBtn() { UIManager::OpenUIWindow("DebugWindow"); }
void Main::OnClickPCGMBtn() { UIManager::OpenUIWindow("DebugPCWindow"); }
void Main::OnClickTestPush() { GamePush::Instance().TestPush(); }

void Main::OcClickClear() {
  // The wipe comes before the write below, so it can't remove what that write saves.
  RecordManager::CleanAllRecord();
  // The device names nobody on purpose, so that the next start makes a new player instead of looking for this one.
  RecordManager::SaveTempRecord(STR::Player, "UserId", "");
  GameEntry::ChangeScene(ApplicationManager::LevelScene);
}

}  // namespace game
