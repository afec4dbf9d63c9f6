#pragma once

#include "game/lobby/guide/GuidMask.h"

namespace game {

/// One follower's row on the follower page.
class UpSoldierBox final : public Component {
 public:
  Ref<Node> upCoinBtn;
  Ref<GuidMask> guidMask;
};

}  // namespace game
