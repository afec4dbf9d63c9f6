#pragma once

#include "game/Game.h"

namespace game {

/// The script of the tutorial match.
class TutoriaView final : public Component {
 public:
  static inline Ref<TutoriaView> Instance;

  void RecruitCharacter() {}  // TODO: advance the script.
  void OnClickSkill() {}      // TODO: advance the script.

  int guidIndex = 0;
};

}  // namespace game
