#pragma once

#include "game/battle/GameData.h"
#include "game/battle/match/GameView.h"
#include "game/battle/match/MatchSteps.h"
#include "game/battle/skills/SkillSystem.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"
#include "support/EngineTest.h"

namespace game {

/// An empty field with the player's team in the middle and a computer team ahead of it. Nothing steps the teams, so
/// they stand still and their units strike only when a test lets them.
class SkirmishTest : public EngineTest {
 protected:
  enum class Travel { OnFoot, Riding };
  static constexpr float kAmpleLife = 1e5F;

  explicit SkirmishTest(Travel way = Travel::OnFoot) : travel(way) {
    Time::SetTargetFrameRate(30);
    Build(R"(<Node class="SkillManager"><Include src="Battle/Field"/><Include src="Battle/Hud"/></Node>)");
    GameData::Instance().boxWidth = 100;
    SkillSystem::Instance().InitSkill();
    mine = AddTeam({0, 0, 0});
    theirs = AddTeam({0, 0, 4});
  }

  Ref<TeamManager> AddTeam(Vec3 position) {
    auto& teams = GameData::Instance().allTeam;
    const auto node = Build(Format(R"(<Include src="Battle/{0}Team" manager="{1}Manager"/>)",
                                   travel == Travel::Riding ? "Riding" : "Walking", teams.empty() ? "Player" : "AI"));
    node->SetPosition(position);
    teams.push_back(node->Get<TeamManager>());
    if (travel == Travel::Riding) teams.back()->InitCar(teams.Count(), position);
    teams.back()->InitTeam(teams.Count(), "1|1|1|1|1");
    return teams.back();
  }

  /// A new member. On foot it keeps to that spot beside its team; else it jumps to a seat.
  static Ref<Character> Join(const Ref<TeamManager>& team, CharacterProfession kind = CharacterProfession::ZuiHan,
                             Vec3 offset = Vec3(0)) {
    const auto unit = PlaceUnit(team->Position() + offset);
    unit->teamManager = team;
    unit->InitCharacter(1, kind, false);
    team->AddCharacter(unit, SeatDirection::Left);
    unit->followTarget = Node::Create("spot", team->GetNode());
    unit->followTarget->SetLocalPosition(offset);
    return unit;
  }

  static Ref<Character> Sturdy(Ref<Character> unit) {
    unit->life = unit->maxLife = kAmpleLife;
    unit->recovery = 0;
    return unit;
  }

  static float Wounds(const Ref<Character>& unit) { return unit->maxLife - unit->life; }
  static int EffectsInField() { return GameView::Instance->fxParent->ChildCount(); }

  Travel travel;
  Ref<TeamManager> mine, theirs;
};

}  // namespace game
