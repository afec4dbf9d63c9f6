/*
 * Fills the hero and opponent cards of the duel and starts the battle from them. HeroFace draws a
 * hero; an opponent's icons and the line-up's slots build on it, and the slots add an empty state.
 * A challenge card keeps its own copy of the team, and a click passes that copy to GameData for
 * the battle.
 */
#include "game/modes/duel/DuelCells.h"

#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/battle/GameData.h"
#include "game/modes/duel/DuelTeams.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"

namespace game {

REGISTER_COMPONENT(ChallengeHeroObj);
REGISTER_COMPONENT(BattleHeroItem);
REGISTER_COMPONENT(ChallengeObj);

void HeroFace::Bind(Binder& bind) { BIND_FIELDS(heroBg, heroDi, heroIconImg, heroName, heroLevel); }

void HeroFace::ShowHero(int hero, int level) {
  GameEntry::SetHeroIcon(ProfessionOf(hero), heroBg, heroDi, heroIconImg, heroName, heroLevel);
  // Has to follow SetHeroIcon, which is given the same label. With `kStored` the label stays as
  // that call left it; a level of 12 makes it read "12级".
  if (level != UserData::kStored) heroLevel->SetText(Str(level, "级"));
}

void BattleHeroItem::Fill(AnyNode parent, const Prefab& slot, const List<int>& heroes, const List<int>& levels) {
  // `heroes` must hold `kSlots` entries, and so must `levels` unless it is empty, since both are
  // read by slot number.
  FillCells<BattleHeroItem>(parent, slot, LineUp::kSlots, [&](BattleHeroItem& item, int index) {
    item.InitHero(heroes[index], levels.empty() ? UserData::kStored : levels[index]);
  });
}

void BattleHeroItem::Bind(Binder& bind) {
  HeroFace::Bind(bind);
  BIND_FIELDS(plusObj, heroObj);
}

void BattleHeroItem::InitHero(int id, int level) {
  plusObj->SetActive(id == LineUp::kEmpty);
  heroObj->SetActive(id != LineUp::kEmpty);
  if (id != LineUp::kEmpty) ShowHero(id, level);
}

void ChallengeObj::Bind(Binder& bind) {
  BIND_FIELDS(nameText, fightingText, cupText, coinText, heroParent, heroObj);
  BIND_HANDLERS(OnClickBattle);
}

void ChallengeObj::InitChallengeObj(const BattleTeam& team) {
  battleTeam = team;
  nameText->SetPlainText(team.name);
  FillCells<ChallengeHeroObj>(heroParent, heroObj, team.heroId.Count(), [&team](ChallengeHeroObj& icon, int index) {
    icon.InitHero(team.heroId[index], team.herolevel[index]);
  });
  fightingText->SetText(NumberHelper::ToStringScientific(static_cast<float>(team.fighting)));
  cupText->SetText(Str(team.cupNum));
  // Worked out anew whenever the card is filled, and written to the card's copy, so the battle
  // gets the amount shown here rather than the `coinNum` in `team`.
  const float coins = Opponents::CoinReward(team);
  battleTeam.coinNum = coins;
  coinText->SetText(NumberHelper::ToStringScientific(coins));
}

void ChallengeObj::OnClickBattle() {
  if (saved::FreeBattleCount().Get() < 1) return UIManager::OpenTip("挑战次数不足");
  if (const auto lineUp = saved::MyTeamHero(); lineUp.Get() == lineUp.fallback) {
    return UIManager::OpenTip("没有上阵武将");
  }
  // Both checks have passed by now, so a refused click costs no attempt.
  saved::FreeBattleCount().Add(-1);
  saved::TodayDuelCount().Add(1);
  // Set before the scene change is asked for, so that the opponent is in place whenever the new
  // scene starts.
  GameData::Instance().battleTeam = battleTeam;
  GameEntry::ChangeScene(ApplicationManager::BattleScene);
  DayTaskManager::Instance().AddTaskProgress(DayTaskKey::A8, 1);
  NewbieActivityManager::Instance().AddTaskProgress(NewbieTaskKey::T13, 1);
  NewbieActivityManager::Instance().AddMergeActivityProgress(ActivityMergeKey::A4, 1);
}

}  // namespace game
