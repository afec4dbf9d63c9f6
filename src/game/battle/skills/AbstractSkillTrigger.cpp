#include "game/battle/skills/AbstractSkillTrigger.h"

#include "game/battle/skills/SkillPhysicsTrigger.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/Effects.h"

namespace game {
namespace {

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
    if (std::exchange(stage, Stage::Running) == Stage::Waiting) {
      startTime = m_LastTime = now;
      OnBegin(data);
    }
    isOver = IsExecuted() || OnStep(data);
  });
  if (isOver) ClearTime(data);
  return IsExecuted();
}

void AbstractSkillTrigger::ClearTime(const SkillData& data) {
  if (std::exchange(stage, Stage::Finished) != Stage::Running) return;
  Guard("Skill: ", [&] { OnEnd(data); });
  RemoveSkilFXObj();
}

bool AbstractSkillTrigger::IsBeatDue(float interval) {
  if (now - m_LastTime <= interval) return false;
  RestartBeat();
  return true;
}

Node& AbstractSkillTrigger::AddSkilFXObj(const SkillData& data, const std::string& path, Vec3 position) {
  Node& zone = *PlaceEffect(path, position);
  Arm(data, zone);
  return zone;
}

void AbstractSkillTrigger::AddBodyFx(const SkillData& data, const std::string& path) {
  Arm(data, *data.m_Character->WearEffect(path));
}

void AbstractSkillTrigger::Arm(const SkillData& data, Node& zone) {
  physiceTrigger = zone.GetOrAdd<SkillPhysicsTrigger>();
  physiceTrigger->InitTrigger(SideOf(data));
}

void AbstractSkillTrigger::RemoveSkilFXObj() {
  const auto sensor = std::exchange(physiceTrigger, nullptr);
  if (!sensor) return;
  sensor->Remove();
  Pools::Return(sensor->GetNode());
}

Ref<Node> AbstractSkillTrigger::Zone() const { return physiceTrigger ? &physiceTrigger->GetNode() : nullptr; }

List<Ref<Character>> AbstractSkillTrigger::EnemiesInZone(const SkillData& data) const {
  if (!physiceTrigger || !data.m_TeamManager) return {};
  auto enemies = physiceTrigger->attackList;
  std::erase_if(enemies, [&](const Ref<Character>& unit) { return !unit || unit->Tag() == SideOf(data); });
  return enemies;
}

void AbstractSkillTrigger::StrikeZone(const SkillData& data, float share) const {
  for (const auto& unit : EnemiesInZone(data)) unit->Hit(unit->life * share, nullptr, data.m_TeamManager);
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
