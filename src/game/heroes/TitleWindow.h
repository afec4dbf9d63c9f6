#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Lets the player choose which title to wear; the highest comes first.
class TitleWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnClose() override;
  void RefreshItem();

 private:
  Ref<Node> scrollParent;
  Prefab itemObj;
};

}  // namespace game
