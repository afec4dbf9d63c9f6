#pragma once

#include "game/Game.h"

namespace game {

/// In the order in which lists show their rows.
enum class ClaimState { Claimable, Running, Claimed, Locked };

constexpr ClaimState ClaimStateOf(bool isReached, bool isClaimed) {
  return isClaimed ? ClaimState::Claimed : isReached ? ClaimState::Claimable : ClaimState::Running;
}

/// The base of a list's row that pays once a target is reached; see docs/windows.md.
class ClaimRow : public Component {
 public:
  void Bind(Binder& bind) override;

  /// A button may outlast the state that it was drawn for, so an override checks the records first.
  virtual void OnClickGetBtn() = 0;
  virtual void OnClickGoBtn() {}

 protected:
  void SetProgress(int current, int target);
  void SetState(ClaimState state);
  void SetLocked(const std::string& reason);

  Ref<Text> titleText, proText;

 private:
  Ref<Image> progress;
  Ref<Text> lockText;
  Ref<Node> highlight;
  /// One look for each state.
  List<Ref<Node>> button;
};

/// Fills a bar and writes "current/target"; the bar may be null.
void ShowProgress(const Ref<Image>& bar, const Ref<Text>& text, int current, int target);

/// Brings the start of a scrolling list, where the claimable rows stand, back into view.
void ScrollToTop(AnyNode rows);

/// Shows the node at `index` and hides the others.
void ShowOnly(const List<Ref<Node>>& nodes, int index);

}  // namespace game
