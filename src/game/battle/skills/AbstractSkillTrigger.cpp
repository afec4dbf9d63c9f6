/*
 * Runs one timed skill behaviour from start to finish, and builds such behaviours by name from a
 * registry. Execute stores the frame's time, which Elapsed and IsBeatDue measure against, and
 * calls the subclass's steps. A sensor on the effect's node gathers the units inside for the
 * strike methods; finishing the trigger disarms it and returns the node to its pool.
 */
#include "game/battle/skills/AbstractSkillTrigger.h"

#include "game/battle/skills/SkillPhysicsTrigger.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/Effects.h"

namespace game {
namespace {

// A local static, since other files register at startup in no fixed order and the map must exist
// at the first call.
auto& Factories() {
  static std::map<std::string, SkillTriggerMgr::Trigger (*)()> factories;
  return factories;
}

const std::string& SideOf(const SkillData& data) {
  return data.m_TeamManager ? data.m_TeamManager->GetNode().Tag() : data.m_Character->Tag();
}

}  // namespace

bool AbstractSkillTrigger::Execute(const SkillData& data, float curTime) {
  now = curTime;
  bool isOver = true;
  Guard("Skill: ", [&] {
    // Begins only out of Waiting. A finished trigger would go back to Running here without
    // OnBegin, so callers check IsExecuted first.
    if (std::exchange(stage, Stage::Running) == Stage::Waiting) {
      startTime = m_LastTime = now;
      OnBegin(data);
    }
    // If OnBegin has itself led to ClearTime, no step may follow.
    isOver = IsExecuted() || OnStep(data);
  });
  if (isOver) ClearTime(data);
  return IsExecuted();
}

void AbstractSkillTrigger::ClearTime(const SkillData& data) {
  // Finished is set before OnEnd, so a nested call returns here; a trigger still waiting is
  // finished without OnEnd.
  if (std::exchange(stage, Stage::Finished) != Stage::Running) return;
  Guard("Skill: ", [&] { OnEnd(data); });
  RemoveSkilFXObj();
}

bool AbstractSkillTrigger::IsBeatDue(float interval) {
  if (now - m_LastTime <= interval) return false;
  // Time past the interval is not carried over: with an interval of 1, a beat taken at 1.25 makes
  // the next due after 2.25.
  RestartBeat();
  return true;
}

Node& AbstractSkillTrigger::AddSkilFXObj(const SkillData& data, const std::string& path, Vec3 position) {
  Node& zone = *PlaceEffect(path, position);
  physiceTrigger = Arm(data, zone);
  return zone;
}

Ref<SkillPhysicsTrigger> AbstractSkillTrigger::AddSkilFXObj(const SkillData& data, const std::string& path,
                                                            Vec3 position, float seconds) {
  const Ref<SkillPhysicsTrigger> zone = Arm(data, *PlaceEffect(path, position));
  zone->After(seconds, [zone] { TakeDown(zone); });
  return zone;
}

void AbstractSkillTrigger::AddBodyFx(const SkillData& data, const std::string& path) {
  physiceTrigger = Arm(data, *data.m_Character->WearEffect(path));
}

Ref<SkillPhysicsTrigger> AbstractSkillTrigger::Arm(const SkillData& data, Node& zone) {
  const Ref<SkillPhysicsTrigger> sensor = zone.GetOrAdd<SkillPhysicsTrigger>();
  sensor->InitTrigger(SideOf(data));
  return sensor;
}

void AbstractSkillTrigger::TakeDown(const Ref<SkillPhysicsTrigger>& zone) {
  if (!zone) return;
  zone->Remove();
  Pools::Return(zone->GetNode());
}

Ref<Node> AbstractSkillTrigger::Zone() const { return physiceTrigger ? &physiceTrigger->GetNode() : nullptr; }

List<Ref<Character>> AbstractSkillTrigger::EnemiesInZone(const SkillData& data) const {
  return EnemiesIn(physiceTrigger, data);
}

List<Ref<Character>> AbstractSkillTrigger::EnemiesIn(const Ref<SkillPhysicsTrigger>& zone, const SkillData& data) {
  if (!zone || !data.m_TeamManager) return {};
  auto enemies = zone->attackList;
  // Compared again at each use, as a unit may have changed sides since it came in.
  std::erase_if(enemies, [&](const Ref<Character>& unit) { return !unit || unit->Tag() == SideOf(data); });
  return enemies;
}

void AbstractSkillTrigger::StrikeZone(const SkillData& data, float share) const {
  StrikeZone(physiceTrigger, data, share);
}

void AbstractSkillTrigger::StrikeZone(const Ref<SkillPhysicsTrigger>& zone, const SkillData& data, float share) {
  // With a share of 0.5, a unit with 100 life left is hit for 50, and one with 50 left for 25.
  for (const auto& unit : EnemiesIn(zone, data)) unit->Hit(unit->life * share, nullptr, data.m_TeamManager);
}

bool SkillTriggerMgr::Register(const char* name, Trigger (*factory)()) {
  return Factories().emplace(name, factory).second;
}

SkillTriggerMgr::Trigger SkillTriggerMgr::CreateTrigger(const std::string& type, const std::string& args) {
  if (!Factories().contains(type)) return nullptr;
  Trigger trigger = Factories().at(type)();
  trigger->Init(args);
  return trigger;
}

List<std::string> SkillTriggerMgr::TypeNames() {
  List<std::string> names;
  for (const auto& [name, factory] : Factories()) names.push_back(name);
  return names;
}

}  // namespace game
