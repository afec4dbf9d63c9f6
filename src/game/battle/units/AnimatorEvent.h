#pragma once

#include "game/Game.h"

namespace game {

class Character;

/// Passes the events of a model's clips on to the unit that wears it.
class AnimatorEvent final : public Component {
 public:
  void OnCreated() override;

  void Init(Ref<Character> character) { role = std::move(character); }

 private:
  void OnClipEvent(std::string_view name);

  Ref<Character> role;
};

}  // namespace game
