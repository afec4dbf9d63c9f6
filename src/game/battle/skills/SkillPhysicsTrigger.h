#pragma once

#include "engine/physics/TriggerListener.h"
#include "game/Game.h"

namespace game {

class Character;

/// While armed, sorts the team members inside its node's trigger collider into friends and enemies.
class SkillPhysicsTrigger final : public TriggerListener {
 public:
  /// Arms it for the team with that tag.
  void InitTrigger(std::string teamTag);
  /// Disarms it; the lists stay as they are.
  void Remove() { isInit = false; }

  /// Forgets everyone; it hears of them again when it next runs.
  void OnDisabled() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  List<Ref<Character>> myTeamList;
  List<Ref<Character>> attackList;

 private:
  bool IsArmed() const { return isInit && !tag.empty(); }

  std::string tag;
  bool isInit = false;
};

}  // namespace game
