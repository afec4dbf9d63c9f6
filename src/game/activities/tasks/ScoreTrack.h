#pragma once

#include "game/player/rewards/RewardStruct.h"

namespace game {

class RewardItem;

/// A reward for reaching a number of points.
struct Milestone {
  std::string key;
  int target = 0;
  RewardStruct reward;
};

/// How far the player has come along a row of milestones.
struct TrackState {
  bool IsClaimed(const Milestone& milestone) const { return Split(claimed, ',').Contains(milestone.key); }
  /// The first that is reached and not claimed.
  std::optional<Milestone> NextClaimable() const;
  /// What to store once that one is claimed too.
  std::string ClaimedWith(const Milestone& milestone) const { return claimed + "," + milestone.key; }

  List<Milestone> milestones;
  int score = 0;
  /// Keys, each after a ",".
  std::string claimed;
};

/// One milestone on a track. Without a reward cell it shows whatever picture its layout gives it.
class GrowthScore final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitItem(const Milestone& milestone);
  void SetIsGet(bool isClaimed) { maskImg->SetActive(isClaimed); }

 private:
  Ref<Text> num;
  Ref<Node> maskImg;
  Ref<RewardItem> reward;
};

/// A bar of points with its milestones placed along it, and one button that claims the next.
class ScoreTrack final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Show(const TrackState& state);

 private:
  Ref<Text> proTxt;
  Ref<Image> slider;
  /// Grey while there is nothing to claim, and the claim button.
  Ref<Node> btn1, btn2;
  List<Ref<GrowthScore>> growthScores;
};

}  // namespace game
