#pragma once

#include "game/shell/Singleton.h"

namespace game {

/// The state that a run carries from scene to scene.
class DataManage final : public Singleton<DataManage> {
 public:
  // TODO: the run state.
  bool GetIsLocalData() const { return IsWindows(); }
};

}  // namespace game
