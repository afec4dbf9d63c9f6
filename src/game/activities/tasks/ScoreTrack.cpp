#include "game/activities/tasks/ScoreTrack.h"

#include "game/player/rewards/RewardItem.h"
#include "game/shell/widgets/ClaimRow.h"

namespace game {

REGISTER_COMPONENT(GrowthScore);
REGISTER_COMPONENT(ScoreTrack);

std::optional<Milestone> TrackState::NextClaimable() const {
  for (const Milestone& milestone : milestones) {
    if (score >= milestone.target && !IsClaimed(milestone)) return milestone;
  }
  return std::nullopt;
}

void GrowthScore::Bind(Binder& bind) {
  BIND_FIELDS(num, maskImg);
  BIND_OPTIONAL_FIELDS(reward);
}

void GrowthScore::InitItem(const Milestone& milestone) {
  num->SetText(Str(milestone.target));
  if (reward) reward->InitReward(milestone.reward);
}

void ScoreTrack::Bind(Binder& bind) { BIND_FIELDS(proTxt, slider, btn1, btn2, growthScores); }

void ScoreTrack::Show(const TrackState& state) {
  const int length = state.milestones.back().target;
  ShowProgress(slider, proTxt, state.score, length);
  for (int index = 0; index < state.milestones.Count(); ++index) {
    const Milestone& milestone = state.milestones[index];
    GrowthScore& cell = *growthScores[index];
    cell.InitItem(milestone);
    cell.SetIsGet(state.IsClaimed(milestone));
    const Vec2 place{Clamp01(static_cast<float>(milestone.target) / static_cast<float>(length)), 0.5F};
    cell.GetNode().SetAnchors(place, place);
  }
  ShowOnly({btn1, btn2}, state.NextClaimable() ? 1 : 0);
}

}  // namespace game
