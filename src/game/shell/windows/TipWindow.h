#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Shows toasts, which rise, stay a moment and fade; it closes itself after the last.
class TipWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnClose() override;
  void InitTip(const std::string& tip);

 private:
  Routine DelayShowTip(std::string tip);
  Ref<Node> TakePanel();
  void PutBack(Node& panel);

  Prefab tipPanel;
  Ref<Node> pool, parent;
  int count = 0;
  std::optional<float> startTime;
};

}  // namespace game
