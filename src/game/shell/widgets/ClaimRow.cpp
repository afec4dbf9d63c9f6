/*
 * Draws the state of a claimable row by showing one of several nodes, and offers the same helpers
 * to other lists. SetLocked and SetState both end in ShowOnly, with the state's number as the
 * index.
 */
#include "game/shell/widgets/ClaimRow.h"

#include "engine/ui/ScrollView.h"

namespace game {

void ClaimRow::Bind(Binder& bind) {
  BIND_FIELDS(button, lockText);
  BIND_OPTIONAL_FIELDS(titleText, proText, progress, highlight);
  BIND_HANDLERS(OnClickGetBtn);
  BIND_OPTIONAL_HANDLERS(OnClickGoBtn);
}

void ClaimRow::SetProgress(int current, int target) { ShowProgress(progress, proText, current, target); }

void ClaimRow::SetState(ClaimState state) {
  // The nodes in `button` must follow the order of ClaimState: Claimable is 0 and Locked 3.
  ShowOnly(button, ValueOf(state));
  if (highlight) highlight->SetActive(state == ClaimState::Claimable);
}

void ClaimRow::SetLocked(const std::string& reason) {
  lockText->SetText(reason);
  SetState(ClaimState::Locked);
}

// A target of 0 or less gives a full bar and avoids a division by zero; 3 of 4 fills 0.75. The
// text is required.
void ShowProgress(const Ref<Image>& bar, const Ref<Text>& text, int current, int target) {
  text->SetText(Str(current, "/", target));
  if (bar) bar->SetFill(target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 1);
}

void ScrollToTop(AnyNode rows) { rows->GetInParent<ScrollView>()->SetVerticalPosition(1); }

void ShowOnly(const List<Ref<Node>>& nodes, int index) {
  for (int each = 0; each < nodes.Count(); ++each) nodes[each]->SetActive(each == index);
}

}  // namespace game
