// What a defence run pays and how it helps: kill gold, skill stones, the stage's buff and the revive.

#include "engine/nav/NavAgent.h"
#include "game/battle/GameData.h"
#include "game/battle/match/GameView.h"
#include "game/battle/units/Character.h"
#include "game/modes/defence/DefenceManager.h"
#include "game/modes/defence/DefenceWindows.h"
#include "game/player/NumberHelper.h"
#include "game/player/rewards/TokenFlight.h"
#include "game/tables/DataManage.h"
#include "game/tables/DefenceTables.h"
#include "game/tables/SkillTables.h"

namespace game {
namespace {

// A kill pays a share of the base gold of the player's own team, twice as much for a hero as for a
// follower; the fallen one's team doesn't matter.
constexpr float kHeroGoldShare = 0.01F, kFollowerGoldShare = 0.005F;
constexpr int kHeroCoinTokens = 5;
/// A team with fewer members, vice generals apart, is offered a stage's second buff.
constexpr int kSmallTeam = 8;

constexpr float kRevivedHeroDamage = 0.1F, kReviveSeconds = 20;
constexpr int kReviveFollowers = 10, kFirstReviveStones = 2;
constexpr float kFirstReviveBonus = 0.1F, kSecondReviveBonus = 0.4F, kFurtherReviveBonus = 0.5F;

/// The buffs, in the order of their table's rows.
enum class Buff { MoreStages, MoreChests, FinerStones, Damage, Followers, Time, ChestRaid, ClearField, DoubleGold };

/// From the point of the HUD that lies over that place of the field.
void Launch(CoinsAnimation& flight, Vec3 place, int amount, int tokens) {
  // The place goes from the field to canvas coordinates and from there to the canvas's world
  // space, which is where the flight starts.
  const GameView& view = *GameView::Instance;
  flight.beginPos = view.rectCanvas->ToWorld({view.GetCanvasPos(place), 0});
  flight.AddCoin(amount, tokens);
}

// Stops or frees the agents of the teams listed at this moment. A team listed later isn't touched,
// so `RevivePlayer` lists the player's team again before it lifts the hold, and `CreateWeave`
// waits for the flag before it places a wave.
void HoldRun(bool isHeld) {
  DataManage::Instance().isGameOver = isHeld;
  for (const Ref<TeamManager>& team : GameData::Instance().allTeam) team->Agent()->isStopped = isHeld;
}

}  // namespace

// Gold reaches `run.goldNum` only through the callback, share by share, whereas stones are booked
// at the kill. The callback depends on nothing of this kill, so replacing an earlier one changes
// nothing.
void DefenceManager::AddKillReward(const Character& character) {
  const bool isHero = IsHero(character.profession);
  const int gold = ToInt(MyTeam->base_gold * static_cast<double>(isHero ? kHeroGoldShare : kFollowerGoldShare));
  coinsAnimation->CallBack = [this](int share, bool /*isLast*/) {
    run.goldNum += share;
    RefreshGoldNum();
  };
  Launch(*coinsAnimation, character.Position(), gold, isHero ? kHeroCoinTokens : 1);
  if (character.isMonster) AddSkillStone(character.Position());
}

// Draws from the row that the stage's `DropID` names, moved down one row for each `FinerStones`
// buff and held at the table's last. In a table of 5 rows, position 3 with 2 buffs gives min(3 +
// 2, 4) = 4.
void DefenceManager::AddSkillStone(Vec3 pos) {
  ++run.monsterNum;
  const auto rows = DataSkillStoneProbability::Rows();
  // `levelId` is one past the last stage once all are over, so it is capped to stay on a stage of
  // the run.
  const auto stage = DataDefenceStage::Row(std::min(run.levelId, run.maxLevel));
  const int stagesRow = DataSkillStoneProbability::Row(stage[DefenceStageType::DropID]).Position();
  const auto drops = rows[std::min(stagesRow + addSkillStoneProbability, rows.Count() - 1)];
  const int entry = DrawWeighted(drops.Ints(SkillStoneProbabilityType::Weight));
  // A negative entry means that no stone drops; the monster has been counted all the same.
  if (entry < 0) return;
  const int count = drops.Ints(SkillStoneProbabilityType::Count)[entry];
  // One index serves the weights, counts and items of the row and the list of animations, so the
  // row must name its stones in the order of `stoneAnimation`.
  run.rewardData[ParseEnum<ItemKey>(drops.Items(SkillStoneProbabilityType::ItemID)[entry])] += count;
  stoneAnimation[entry]->CallBack = [this](int /*share*/, bool /*isLast*/) { RefreshStoneNum(); };
  Launch(*stoneAnimation[entry], pos, count, 1);
}

void DefenceManager::RefreshGoldNum() {
  coinText->SetText(NumberHelper::ToStringScientific(static_cast<float>(run.goldNum)));
}

// The text fields must be bound in the order of `kStones`. `at` relies on `rewardData` holding all
// three stones from the start.
void DefenceManager::RefreshStoneNum() {
  for (int counter = 0; const ItemKey stone : DefenceRun::kStones) {
    stoneText[counter++]->SetText(Str(run.rewardData.at(stone)));
  }
}

void DefenceManager::InitBuffBtn() {
  const List<std::string> offers = DataDefenceStage::Row(run.levelId).Items(DefenceStageType::BuffID);
  const bool isSmall = MyTeam->characters.Count() - MyTeam->CountViceGenerals() < kSmallTeam;
  // The second offer needs exactly two offers and a small team; otherwise the first is taken. The
  // hero counts as a member: with 2 vice generals and 6 followers the team counts 7 and is small,
  // with 7 followers it counts 8 and isn't.
  buffId = offers.empty() ? "" : offers[offers.Count() == 2 && isSmall ? 1 : 0];
  buffBtn->SetActive(!buffId.empty());
  if (buffId.empty()) return;
  const auto buff = DataDefenceBuff::Row(buffId);
  buffIcon->SetSprite("DefenceScene/Buff/" + buff[DefenceBuffType::BuffIcon]);
  buffInfo->SetText(buff[DefenceBuffType::BriefInfo]);
  RefreshBuffTime();
}

void DefenceManager::RefreshBuffTime() { buffTime->SetText(Format("00:{0:D2}", ToInt(leftTime))); }

void DefenceManager::OnClickBuffBtn() {
  // Between two stages the offer is about to change under the window.
  if (DataManage::Instance().isGameOver || leftTime == 0) return;
  // The hold lasts until the window calls back, through `OnClickContinueBtn` when it is closed or
  // `AddDefenceBuff` when the buff is taken.
  HoldRun(true);
  UIManager::OpenOrGet<DefenceBuffWindow>()->InitView(buffId, run);
}

// Once the end has begun the hold stays, whichever window closes late.
void DefenceManager::OnClickContinueBtn() {
  if (phase == Phase::Playing) HoldRun(false);
}

// The button goes first, so that the same offer can't be opened again; `InitBuffBtn` shows it for
// the next one.
void DefenceManager::AddDefenceBuff() {
  buffBtn->SetActive(false);
  if (phase == Phase::Playing) ApplyBuff();
  OnClickContinueBtn();
}

// The buff is known by its row's position in the table, so the rows and the `Buff` enum must
// change together. A missing parameter counts as 0.
void DefenceManager::ApplyBuff() {
  const auto buff = DataDefenceBuff::Row(buffId);
  const List<std::string> params = buff.Items(DefenceBuffType::Params);
  const auto figure = [&params](int index) {
    return params.HasIndex(index) ? NumberHelper::ToFloat(params[index]) : 0;
  };
  const int count = ToInt(figure(0));
  switch (static_cast<Buff>(buff.Position())) {
    case Buff::MoreStages: run.maxLevel = run.MaxLevelWith(count); break;
    case Buff::MoreChests: addChestProbability += count; break;
    case Buff::FinerStones: ++addSkillStoneProbability; break;
    // The sum is kept here as well as on the team, because `RevivePlayer` sets it again on the
    // rebuilt team. Two buffs of 20 make 0.2, then 0.4.
    case Buff::Damage: MyTeam->buffAddDamage = addbuffDamage += figure(0) / 100; break;
    case Buff::Followers: CreateFollowers(count, MyTeam); break;
    case Buff::Time: leftTime += addLeftTime += figure(0); break;
    // The first parameter is the number of chest monsters, the second the seconds added for
    // fighting them.
    case Buff::ChestRaid:
      BuffAddMonster(count);
      leftTime += figure(1);
      break;
    case Buff::ClearField: BuffClearAllSoldier(); break;
    case Buff::DoubleGold:
      run.goldNum *= 2;
      RefreshGoldNum();
      break;
  }
}

// Each enemy pays as if it had been killed, chest monsters with their stones too. The teams are
// withdrawn only after the walk, since `Withdraw` takes them off the list being walked. `GameWin`
// then checks whether the stage is over; waves still to come keep it going.
void DefenceManager::BuffClearAllSoldier() {
  for (const Ref<TeamManager>& team : GameData::Instance().allTeam) {
    if (team->IsPlayer()) continue;
    for (const Ref<Character>& member : team->characters) {
      AddKillReward(*member);
      member->PlayDeath();
    }
  }
  ClearAllTeam();
  GameWin();
}

// Counts from 1: the first revive gives 0.1, the second 0.4, the third 0.4 + 0.5 = 0.9, the fourth
// 1.4.
float DefenceManager::ReviveBonus(int revive) {
  return revive < 2 ? kFirstReviveBonus : kSecondReviveBonus + static_cast<float>(revive - 2) * kFurtherReviveBonus;
}

// A shot that was in the air can wipe the team out while the run is held or over.
void DefenceManager::GameRevive() {
  if (phase != Phase::Playing) return;
  // The hold is set after this window is closed, so it stands even if closing lets the run go on.
  // The count rises before the revive window opens, because that window reads it for its bonus.
  CloseIfOpen<DefenceBuffWindow>();
  ++reviveCount;
  HoldRun(true);
  UIManager::OpenUIWindow<DefenceReviveWindow>();
}

// Does nothing while the team has members, so a second call for the same fall can't add another
// hero.
void DefenceManager::RevivePlayer() {
  if (phase != Phase::Playing || !MyTeam->characters.empty()) return;
  CloseIfOpen<DefenceReviveWindow>();
  // Puts the team back on the list that `FallTo` took it off, with a new hero and vice generals.
  // The followers must come before the skill bonus below, which is given to the members present at
  // that moment.
  InitMyTeam();
  MyTeam->heroCharacter->InitAddDamage(kRevivedHeroDamage);
  CreateFollowers(kReviveFollowers, MyTeam);
  leftTime += kReviveSeconds;
  if (reviveCount == 1) {
    run.rewardData.at(ItemKey::A1010) += kFirstReviveStones;
    RefreshStoneNum();
  }
  MyTeam->SetSkillAddDamage(MyTeam->characters, ReviveBonus(reviveCount));
  MyTeam->buffAddDamage = addbuffDamage;
  HoldRun(false);
  // The stage's last enemy may have fallen together with the team.
  GameWin();
}

}  // namespace game
