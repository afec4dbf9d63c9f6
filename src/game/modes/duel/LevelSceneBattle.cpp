/*
 * Runs the duel as a lobby page with the same board and the same stored opponents as the window,
 * but with rules of its own. Opponents are built from the levels of the player's unlocked heroes
 * instead of the team table, and refreshing them costs diamonds. The refresh flag and the battle
 * count carry the day in their keys, so a new day starts afresh without a reset. OnOpen redraws
 * the whole page and is run again after a change.
 */
#include "game/battle/teams/Dice.h"
#include "game/lobby/Ladder.h"
#include "game/lobby/LevelScene.h"
#include "game/modes/duel/BattleWindow.h"
#include "game/modes/duel/DuelTeams.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/analytics/DataPlayer.h"
#include "game/tables/MatchTables.h"

namespace game {
namespace {

using enum CharacterProfession;

constexpr int kDailyBattles = 5;
constexpr int kRefreshPrice = 20;
constexpr int kLowestOffset = -2, kHighestOffset = 1;

const saved::Flag kUnlocked{"BattleInfo", "UnLock"};

// The default is true, so the first opening on a new day finds no entry and draws new opponents.
saved::Flag NeedsOpponents() { return {"BattleInfo", "GetResetHero_" + UserData::GetDay(), true}; }
saved::Int BattlesToday() { return {"BattleInfo", "BattleNum_" + UserData::GetDay()}; }

/// Of the unlocked heroes, the highest first.
List<int> OwnHeroLevels() {
  List<int> levels;
  for (const CharacterProfession hero : Professions(kFirstHero, ValueOf(ZhouYu))) {
    if (UserData::GetHeroUnlock(hero) == 1) levels.push_back(UserData::GetSoldierLevel(hero));
  }
  std::ranges::sort(levels, std::greater{});
  return levels;
}

/// Other heroes, at the levels of the player's best.
BattleTeam MirrorOf(const List<int>& levels) {
  // From -2 to 1, the upper bound being exclusive. 1 makes an "A", 0 and -1 a "B", and -2 a "C".
  const int offset = Random::Int(kLowestOffset, kHighestOffset + 1);
  BattleTeam team(offset > 0 ? "A" : offset == kLowestOffset ? "C" : "B");
  team.levelId = std::max(UserData::GetLevel() + offset, 1);
  const auto heroes = RandomSort(Professions(kFirstHero, ValueOf(GuanYu)));
  // With fewer than five unlocked heroes the opponent is just as short-handed.
  for (int slot = 0; slot < std::min(levels.Count(), LineUp::kSlots); ++slot) {
    // The opponent's heroes are random, but their levels follow the player's best: levels 30, 28
    // and 1 with an offset of -2 become 28, 26 and 1.
    team.AddHero(ValueOf(heroes[slot]), std::max(levels[slot] + offset, 1));
  }
  // Comes after the heroes, as it scales their summed power.
  team.ApplyStage();
  return team;
}

List<BattleTeam> ResetHero() {
  List<BattleTeam> teams;
  while (teams.Count() < Opponents::kCount) teams.push_back(MirrorOf(OwnHeroLevels()));
  // Shuffled, so unlike the window's offer the order says nothing of the difficulty.
  return RandomSort(teams);
}

/// Without equipment.
float PlainPower(CharacterProfession hero) {
  const int level = UserData::GetSoldierLevel(hero);
  return UserData::GetFightingNum(
      UserData::GetAttackByProfession(hero, level, true), UserData::GetAttackSpeedByProfession(hero, level),
      UserData::GetLifeByProfession(hero, level, true), UserData::GetRecoveryByProfession(hero, level));
}

void ReportRefresh(const std::string& event) { DataPlayer::Instance().Event(event, "buy_type", "BattlePKRefreshTeam"); }

}  // namespace

/// The duel as a page of the lobby, with daily counts of its own; the lobby has no place for it at present.
class LevelSceneBattle final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(board, battleNumText, addBattleNumBtn, lockObj, lockText);
    BIND_HANDLERS(OnClickRandomTeam, OnClickAddBattleNum);
  }

  void OnFirstRun() override {
    lockText->SetText(Ladder::LockText(DataGameData::Row("A").Int(GameDataType::PKLevel)));
    OnOpen();
  }

  // Checked in each frame, so the lock goes away without the page being opened again.
  void OnFrame() override { lockObj->SetActive(!kUnlocked.Get()); }

  void OnOpen() {
    PickOpponents();
    board->ShowOpponents(battleTeam);
    const int fought = BattlesToday().Get();
    // Shows what is left: after two battles it reads "3/5".
    battleNumText->SetText(Str(kDailyBattles - fought, "/", kDailyBattles));
    addBattleNumBtn->SetActive(fought >= kDailyBattles);
    RefreshMyTeam();
    board->InitUIScale();
  }

  void OnClickRandomTeam() {
    ReportRefresh("gt_buy_button_click");
    // The click has been reported by now, but nothing is paid or redrawn when the diamonds fall
    // short; exactly 20 is enough.
    if (UserData::GetDiamond() < kRefreshPrice) return LevelScene::Instance->ShowTopTip("钻石不足");
    UserData::DelDiamond(kRefreshPrice, ConsumeWay::BattlePKRandomTeam);
    ReportRefresh("gt_buy_end");
    // Needs to be set before OnOpen, or PickOpponents would keep the present teams.
    NeedsOpponents().Set(true);
    OnOpen();
  }

  void OnClickAddBattleNum() { DuelBoard::OfferMoreBattles(saved::AddBattleNum(UserData::GetDay()).Get()); }
  void RandomTeamCallback() { OnOpen(); }
  void AddBattleNumCallback() { OnOpen(); }

 private:
  void PickOpponents() {
    // The record is read just while the page holds no teams; after that the list in memory is
    // used.
    if (battleTeam.empty()) battleTeam = Opponents::LoadAll();
    if (!battleTeam.empty() && !NeedsOpponents().Get()) return;
    battleTeam = ResetHero();
    Opponents::Save(battleTeam);
    // Comes after the save, so the request remains if saving throws.
    NeedsOpponents().Set(false);
  }

  void RefreshMyTeam() {
    const List<int> slots = LineUp::Load();
    float power = 0;
    // Counts the heroes without equipment, so the figure can differ from the window's, which uses
    // LineUp::Power.
    for (const int hero : slots) power += hero == LineUp::kEmpty ? 0 : PlainPower(ProfessionOf(hero));
    board->ShowLineUp(slots, power);
  }

  Ref<DuelBoard> board;
  Ref<Text> battleNumText, lockText;
  Ref<Node> addBattleNumBtn, lockObj;
  List<BattleTeam> battleTeam;
};

REGISTER_COMPONENT(LevelSceneBattle);

}  // namespace game
