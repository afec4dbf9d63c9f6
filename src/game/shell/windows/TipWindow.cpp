/*
 * Shows each toast on a panel taken from a pool and returns the panel when its animation ends.
 * Toasts that come too close together wait in a routine and then try again.
 */
#include "game/shell/windows/TipWindow.h"

namespace game {
namespace {

/// The least spacing of two toasts, in seconds.
constexpr float kIntervalTime = 0.2F;
constexpr float kRise = 150;

}  // namespace

REGISTER_WINDOW(TipWindow);

void TipWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(tipPanel, pool, parent);
}

void TipWindow::OnOpen() {
  count = 0;
  startTime.reset();
}

void TipWindow::OnClose() {
  for (const auto& panel : parent->Children()) PutBack(*panel);
}

void TipWindow::InitTip(const std::string& tip) {
  SetActive(true);
  // After a toast at 10.0 s, one at 10.1 s waits until 10.3 s. The small margin lets through a
  // wait measured slightly short of the interval.
  if (startTime && Time::Now() - *startTime < kIntervalTime - 1e-3F) {
    StartRoutine(DelayShowTip(tip));
    return;
  }
  ++count;
  startTime = Time::Now();
  const auto panel = TakePanel();
  const auto group = panel->Get<AlphaGroup>();
  panel->Find("Text")->Get<Text>()->SetText(tip);
  group->SetAlpha(1);
  Sequence(panel)
      .Append(tween::LocalMoveY(panel, kRise, 0.5F))
      .AppendInterval(1)
      .Append(tween::Fade(group, 0, 0.1F))
      .OnComplete([this, panel] {
        PutBack(*panel);
        // Counts only toasts on screen; the last to finish closes the window.
        if (--count < 1) OnClickClose();
      });
}

Routine TipWindow::DelayShowTip(std::string tip) {
  co_await Seconds(kIntervalTime);
  InitTip(tip);
}

Ref<Node> TipWindow::TakePanel() {
  if (pool->ChildCount() == 0) return tipPanel.Instantiate(parent);
  const auto panel = pool->Child(0);
  panel->SetParent(parent);
  return panel;
}

void TipWindow::PutBack(Node& panel) {
  // An animation still running would go on moving the panel after its reuse.
  tween::Kill(panel);
  panel.SetParent(pool);
  panel.SetLocalPosition(Vec3(0));
}

}  // namespace game
