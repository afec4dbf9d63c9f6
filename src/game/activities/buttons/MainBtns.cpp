/*
 * Gives the function buttons their shared behaviour and arranges them on the main screen. A
 * FuncBtn settles its own state and then enters itself in funcBtnDic, where features find it by
 * kind. MainBtns only reads the resulting visibility and dots, when a FuncBtns event arrives or an
 * arrow is clicked, so the buttons must be up to date before a layout runs.
 */
#include "game/activities/buttons/FuncBtn.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/shell/CommonEvent.h"
#include "game/shell/windows/UIManager.h"

namespace game {

REGISTER_COMPONENT(FuncBtn);

void FuncBtn::Bind(Binder& bind) {
  BIND_OPTIONAL_FIELDS(red);
  BIND_OPTIONAL_HANDLERS(OnClickButton);
}

void FuncBtn::Register() {
  RefreshBtn();
  // A later button of the same kind replaces the earlier one.
  LevelSceneManager::Instance().funcBtnDic[funcEnum] = this;
}

void FuncBtn::OnFrame() {
  delayTime += Time::Delta();
  if (delayTime < 1) return;
  // Subtracting keeps the remainder, so 1.25 seconds carry 0.25 over and the ticks do not drift.
  // After a long frame the missed ticks follow one per frame.
  delayTime -= 1;
  UpdateSecond();
}

void FuncBtn::OnDestroyed() {
  // Matches by pointer rather than by kind, so that a button which has already been replaced does
  // not remove its successor.
  std::erase_if(LevelSceneManager::Instance().funcBtnDic, [this](const auto& entry) { return entry.second == this; });
}

void FuncBtn::OnClickButton() { UIManager::OpenUIWindow(window); }

void FuncBtn::SetRedActive(bool lit) {
  if (red) red->SetActive(lit);
}

/// Lays the function buttons out in two columns that fold behind an arrow, and slides the panel of offers in and out.
class MainBtns final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnFirstRun() override;
  void OnDestroyed() override { EventBus::Remove(listener); }

  void RefreshBtnPos();
  void RefreshLeftBtnPos() { LayOut(left); }
  void RefreshRightBtnPos() { LayOut(right); }
  void OnClickLeftBtn() { Toggle(left); }
  void OnClickRightBtn() { Toggle(right); }
  void OnClickFoldBtn();

 private:
  /// The buttons that a folded column shows.
  static constexpr int kFoldedCount = 3;
  /// A longer column shrinks, to stay clear of the battle buttons.
  static constexpr int kRoomyCount = 6;
  static constexpr float kCrowdedScale = 0.88F;
  /// What stays in view of the folded panel.
  static constexpr float kPanelHandleWidth = 90;

  struct ButtonColumn {
    Ref<Node> parent, arrowImg;
    Ref<FuncBtn> arrow;
    List<Ref<FuncBtn>> buttons;
    bool isFolded = true;
  };

  void Toggle(ButtonColumn& column);
  void LayOut(const ButtonColumn& column) const;

  ButtonColumn left, right;
  Ref<Node> hideParent, foldParent, foldPanel, foldArrow;
  bool isFold = false;
  ListenerId listener = 0;
};

REGISTER_COMPONENT(MainBtns);

void MainBtns::Bind(Binder& bind) {
  bind.Field("leftParent", left.parent);
  bind.Field("leftArrow", left.arrow);
  bind.Field("leftArrowImg", left.arrowImg);
  bind.Field("leftList", left.buttons);
  bind.Field("rightParent", right.parent);
  bind.Field("rightArrow", right.arrow);
  bind.Field("rightArrowImg", right.arrowImg);
  bind.Field("rightList", right.buttons);
  BIND_FIELDS(hideParent, foldParent, foldPanel, foldArrow);
  BIND_HANDLERS(OnClickLeftBtn, OnClickRightBtn, OnClickFoldBtn);
}

void MainBtns::OnFirstRun() {
  listener = EventBus::Add(CommonEvent::FuncBtns, Weak([this](const EventArgs&) { RefreshBtnPos(); }));
}

void MainBtns::RefreshBtnPos() {
  RefreshLeftBtnPos();
  RefreshRightBtnPos();
}

void MainBtns::Toggle(ButtonColumn& column) {
  column.isFolded = !column.isFolded;
  LayOut(column);
}

// Parks every button under hideParent, then moves back those that should show. With five active
// buttons, a folded column gets the first three and the arrow, and the other two stay parked.
void MainBtns::LayOut(const ButtonColumn& column) const {
  column.arrow->GetNode().SetParent(hideParent, Keep::LocalPose);
  int shown = 0;
  bool foldsRedDot = false;
  for (const auto& button : column.buttons) {
    button->GetNode().SetParent(hideParent, Keep::LocalPose);
    if (!button->IsActive()) continue;
    // The count must rise before the fold test, because buttons folded away also decide below
    // whether an arrow is needed.
    if (++shown > kFoldedCount && column.isFolded) {
      foldsRedDot = foldsRedDot || button->GetRedActive();
    } else {
      button->GetNode().SetParent(column.parent, Keep::LocalPose);
    }
  }
  column.parent->SetLocalScale(shown > kRoomyCount && !column.isFolded ? kCrowdedScale : 1);
  // Three or fewer fit without folding, so the arrow stays parked.
  if (shown <= kFoldedCount) return;
  column.arrow->GetNode().SetParent(column.parent, Keep::LocalPose);
  column.arrowImg->SetLocalScale({column.isFolded ? -1 : 1, 1, 1});
  // The arrow's dot stays lit until the column is unfolded.
  if (foldsRedDot || !column.isFolded) column.arrow->SetRedActive(foldsRedDot);
}

void MainBtns::OnClickFoldBtn() {
  // Finishes a slide still in progress, so that the next one starts from a resting position.
  tween::Complete(foldPanel);
  isFold = !isFold;
  foldParent->SetActive(!isFold);
  foldArrow->SetLocalScale({isFold ? -1 : 1, 1, 1});
  // A panel 500 wide moves by 410, which leaves its handle in view.
  tween::AnchorMoveX(foldPanel, isFold ? foldPanel->Size().x - kPanelHandleWidth : 0, 0.2F).SetEase(Ease::InOutSine);
}

}  // namespace game
