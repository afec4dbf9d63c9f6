#pragma once

#include "game/battle/skills/SkillData.h"

namespace game {

class SkillPhysicsTrigger;

/// One timed behaviour of a skill. Its figures are read once a battle; each cast runs `OnBegin`, then `OnStep` in that
/// frame and every later one until it is over, then `OnEnd`.
class AbstractSkillTrigger {
 public:
  virtual ~AbstractSkillTrigger() = default;

  /// Reads its figures: a hero's from the skill row of that key, a follower's from the text itself.
  virtual void Init(const std::string& args) = 0;
  std::unique_ptr<AbstractSkillTrigger> Clone() const { return copy(*this); }

  void Start() { stage = Stage::Waiting; }
  /// True once it has finished; a failure finishes it too.
  bool Execute(const SkillData& data, float curTime);
  /// Finishes it now, and undoes what it has set up.
  void ClearTime(const SkillData& data);
  bool IsExecuted() const { return stage == Stage::Finished; }

 protected:
  virtual void OnBegin(const SkillData& data) = 0;
  /// True when it is over; an instant trigger has nothing more to do.
  virtual bool OnStep(const SkillData& /*data*/) { return true; }
  /// Also when it is cut short.
  virtual void OnEnd(const SkillData& /*data*/) {}

  /// The seconds since it began.
  float Elapsed() const { return now - startTime; }
  /// True each time that more than `interval` has passed since it last was, or since `RestartBeat`.
  bool IsBeatDue(float interval);
  void RestartBeat() { m_LastTime = now; }

  /// Places the trigger's zone, which is taken down when it finishes.
  Node& AddSkilFXObj(const SkillData& data, const std::string& path, Vec3 position);
  /// Places a zone that outlasts the cast, and takes it down after `seconds`.
  static Ref<SkillPhysicsTrigger> AddSkilFXObj(const SkillData& data, const std::string& path, Vec3 position,
                                               float seconds);
  /// The same for a zone that moves with the caster.
  void AddBodyFx(const SkillData& data, const std::string& path);
  Ref<Node> Zone() const;
  /// The units of other teams in the zone, as of the last physics step.
  List<Ref<Character>> EnemiesInZone(const SkillData& data) const;
  /// Takes that share of the life that each enemy in the zone has left.
  void StrikeZone(const SkillData& data, float share) const;
  static void StrikeZone(const Ref<SkillPhysicsTrigger>& zone, const SkillData& data, float share);

 private:
  friend struct SkillTriggerMgr;
  enum class Stage { Waiting, Running, Finished };

  static Ref<SkillPhysicsTrigger> Arm(const SkillData& data, Node& zone);
  static List<Ref<Character>> EnemiesIn(const Ref<SkillPhysicsTrigger>& zone, const SkillData& data);
  static void TakeDown(const Ref<SkillPhysicsTrigger>& zone);
  void RemoveSkilFXObj() { TakeDown(std::exchange(physiceTrigger, nullptr)); }

  std::unique_ptr<AbstractSkillTrigger> (*copy)(const AbstractSkillTrigger&) = nullptr;
  Stage stage = Stage::Finished;
  float startTime = 0, now = 0, m_LastTime = 0;
  Ref<SkillPhysicsTrigger> physiceTrigger;
};

/// The trigger classes that the tables can name.
struct SkillTriggerMgr {
  using Trigger = std::unique_ptr<AbstractSkillTrigger>;

  /// Null for an unknown type.
  static Trigger CreateTrigger(const std::string& type, const std::string& args);
  static List<std::string> TypeNames();

  /// A name keeps its first class.
  template <class T>
  static bool RegisterTriggerFactory(const char* name) {
    return Register(name, []() -> Trigger {
      Trigger trigger = std::make_unique<T>();
      trigger->copy = [](const AbstractSkillTrigger& source) -> Trigger {
        return std::make_unique<T>(static_cast<const T&>(source));
      };
      return trigger;
    });
  }

 private:
  static bool Register(const char* name, Trigger (*factory)());
};

}  // namespace game

/// In the class's .cpp file: lets the tables name it.
#define REGISTER_SKILL_TRIGGER(Class) ENGINE_AT_STARTUP(SkillTriggerMgr::RegisterTriggerFactory<Class>(#Class))
