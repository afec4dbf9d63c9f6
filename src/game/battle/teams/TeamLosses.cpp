// Losing members, being wiped out, and what a team has to say.

#include "game/battle/GameData.h"
#include "game/battle/match/GameView.h"
#include "game/battle/teams/FlageImage.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"
#include "game/modes/tutorial/TutoriaView.h"
#include "game/player/UserData.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"

namespace game {
namespace {

// As floats these would make 449.99 of 450, which shows as 450 and pays 449.
const List<int> kGoldPercentByRank = {120, 100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50};
constexpr float kRevivalSpread = 3;
constexpr int kFirstTauntAfter = 6, kNextTauntAfter = 8, kTauntBefore = 15;
/// What marks a team that has no hero to show, or that is in disguise in the melee: one of its own.
constexpr int kEmblemCount = 12;

const List<std::string> kBoasts = {"哎呀，⼜又又赢了！", "在座的各位都是辣鸡！", "还有谁！！ ><!"};
const List<std::string> kTaunts = {
    "还有谁！！ ><!",       "我要打10个！！", "我只是想打败各位 * - *", "别怂，来追我啊！！",
    "年轻⼈不要太⽓盛（：", "你好骚啊（：",   "在座的各位都是辣鸡！",
};

// Counts from 1 and wraps after 12: team 12 gets emblem 12 and team 13 gets emblem 1 again. An
// index below 1 is taken as 1.
Sprite EmblemOf(int teamIndex) { return Str("Battle/Emblems/emblem", (std::max(teamIndex, 1) - 1) % kEmblemCount + 1); }

/// What stands for a team on the edge of the screen: the face of its hero, or else its emblem.
Sprite FaceOf(const TeamManager& team) {
  if (ApplicationManager::isMeleeScene()) return EmblemOf(team.teamIndex);
  if (team.heroCharacter) return GameEntry::GetSoldierIcon(team.heroCharacter->profession);
  // With no `heroCharacter` set, the first hero among the members lends its face, and a vice
  // general will do.
  const auto hero = std::ranges::find_if(
      team.characters, [](const Ref<Character>& member) { return member && IsHero(member->profession); });
  return hero != team.characters.end() ? GameEntry::GetSoldierIcon((*hero)->profession) : EmblemOf(team.teamIndex);
}

/// What the banner says of a team's n-th wipe; nothing from the fifth on.
std::optional<std::string> Feat(int wipes, bool isPlayer, const std::string& victim) {
  switch (wipes) {
    case 1: return Str("击败了<color=red>", victim, "</color>");
    case 2: return isPlayer ? "已经暴走！" : "接近暴走！";
    case 3: return "无人能挡！";
    case 4: return "主宰比赛！";
    default: return std::nullopt;
  }
}

float TauntTime(int soonest) { return Time::Now() + static_cast<float>(Random::Int(soonest, kTauntBefore)); }

}  // namespace

// Takes a dead member out of the match and out of its team, pays the killer if there is one, and
// goes on to `WipeOut` when nobody is left. The references come by value, so the member stays
// alive here after the lists have dropped it.
void TeamManager::RemoveCharacter(Ref<Character> character, Ref<TeamManager> killer) {
  GameView& view = *GameView::Instance;
  GameData::Instance().RemoveCharacter(character);
  RemoveCharacter(character);
  character->initCharacter = false;
  if (view.gameOverObj) view.gameOverObj = character->GetNode();
  if (!IsOnFoot()) SetEmptySeat(character->seatInfo);
  if (killer) killer->gold += killer->soldier_glod;
  // These are the members that `ReleaseTheDead` later frees or returns to the pool; heroes and
  // those marked `isResurrection` are not among them.
  if (!IsHero(character->profession) && !character->isResurrection) deathCharacters.push_back(character);
  // Returns before the light haptic, since `SettleMatch` plays a stronger one for a wiped team.
  if (characters.empty()) return WipeOut(killer);
  if (killer && killer->IsPlayer()) view.PlayHaptic(Haptic::Light);
}

// The order matters. The team leaves `allTeam` before the dead are released and the match is
// settled, because both count the teams that remain. `TeamDestroy` comes last, since the steps
// before it still use this team.
void TeamManager::WipeOut(const Ref<TeamManager>& killer) {
  if (killer) killer->AnnounceWipe(GetTeamName());
  GameData::Instance().RemoveTeam(this);
  ReleaseTheDead(static_cast<bool>(killer));
  HideFlag();
  SettleMatch(killer);
  TeamDestroy();
}

void TeamManager::AnnounceWipe(const std::string& victim) {
  Talk(Random::Pick(kBoasts));
  // The count goes up before the lookup, so the first wipe is number 1, and it keeps rising after
  // the banners have run out.
  if (const auto feat = Feat(++killNum, IsPlayer(), victim)) {
    GameView::Instance->ShowBattleInfo(Str("<color=yellow>", IsPlayer() ? "我" : GetTeamName(), "</color>", *feat));
  }
}

void TeamManager::ReleaseTheDead(bool wereKilled) {
  // With fewer than two teams left the fight is over, so the dead of a killed team are not set
  // free.
  if (wereKilled && GameData::Instance().allTeam.Count() < 2) return;
  const auto scatter = [] { return Random::Float(-kRevivalSpread, kRevivalSpread); };
  for (const Ref<Character>& dead : deathCharacters) {
    if (!dead) continue;
    if (wereKilled) {
      SetFree(*dead);
      // Comes after `SetFree`, which only flattens the unit's own position; this moves it to
      // within 3 of the team on x and z.
      dead->GetNode().SetPosition(Position() + Vec3{scatter(), 0, scatter()});
    } else {
      // Without a killer nobody is freed for recruiting, and the units go back to the pool.
      Pools::Return(dead->GetNode());
    }
  }
}

void TeamManager::SetFree(Character& character) const {
  character.teamManager = nullptr;
  character.isDeath = false;
  Node& node = character.GetNode();
  node.SetTag(Character::kFreeTag);
  node.SetParent(GameView::Instance->characterParent);
  // Drops the unit to height 0 and keeps its place on the ground: (4, 2, 7) becomes (4, 0, 7).
  node.SetPosition(node.Position() * Vec3(1, 0, 1));
  node.SetActive(true);
  character.modeObj->SetActive(true);
  character.InitMesh();
}

void TeamManager::SettleMatch(const Ref<TeamManager>& killer) {
  GameView& view = *GameView::Instance;
  const Teams& left = GameData::Instance().allTeam;
  if (IsPlayer()) {
    ChangeState(EnemyState::PlayerStop);
    // This team has already left the list, so the count is of the teams that outlasted the player:
    // 3 if three are still fighting.
    view.GameLose(left.Count(), true);
    view.PlayHaptic(Haptic::Medium);
  } else if (TutoriaView::Instance && TutoriaView::Instance->HasTeamsToCome()) {
    TutoriaView::Instance->RemoveTeam();
  } else if (left.Count() == 1 && left.front()->IsPlayer()) {
    view.PlayHaptic(Haptic::Strong);
    view.GameWin();
    UserData::SetGuid1();
  } else if (killer && killer->IsPlayer()) {
    view.PlayHaptic(Haptic::Medium);
  }
}

// `rank` is an index from 0 to 11 and is not checked. The product is taken before the division:
// 200 gold at index 2 gives 200 * 95 / 100 = 190.
double TeamManager::GetGold(int rank) const { return gold * kGoldPercentByRank[rank] / 100; }

void TeamManager::Talk(const std::string& talk) {
  // Set even when nothing is shown, so a boast also puts off the next taunt, and a team that is
  // not attacking waits for a new time too.
  talkTime = TauntTime(kNextTauntAfter);
  if (teamState == EnemyState::Attack && canvasFlage) canvasFlage->ShowTalk(talk);
}

void TeamManager::OnLateFrame() {
  RefreshFlag();
  // Zero means that no time has been drawn yet; without this case a team would taunt on its first
  // frame.
  if (talkTime == 0) {
    talkTime = TauntTime(kFirstTauntAfter);
  } else if (Time::Now() > talkTime) {
    Talk(Random::Pick(kTaunts));
  }
}

void TeamManager::RefreshFlag() {
  if (!canvasFlage) return;
  const GameView& view = *GameView::Instance;
  canvasFlage->SetPos(view.GetCanvasPos(Position()), *view.rectCanvas, GetFightingCapacity());
  canvasFlage->SetFace(FaceOf(*this));
  canvasFlage->SetSkill(heroSkill);
  // Asked for on each frame, but the flag moves among its siblings only when its band changes.
  if (IsPlayer()) canvasFlage->KeepOnTop();
}

void TeamManager::HideFlag() {
  if (!canvasFlage) return;
  canvasFlage->StopAllRoutines();
  canvasFlage->SetActive(false);
}

}  // namespace game
