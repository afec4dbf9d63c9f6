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

namespace {

/// Room between the prizes of two stops, in layout units.
constexpr float kPrizeGap = 24;

/// Each stop's place along the bar, from 0 to 1: where its points lie, moved apart where the prizes would touch.
List<float> PlacesOf(const List<Milestone>& milestones, float least) {
  const float length = static_cast<float>(milestones.back().target);
  List<float> places;
  for (const Milestone& milestone : milestones) {
    const float place = Clamp01(static_cast<float>(milestone.target) / length);
    places.push_back(places.empty() ? place : std::max(place, places.back() + least));
  }
  places.back() = std::min(places.back(), 1.0F);
  for (int index = places.Count() - 2; index >= 0; --index) {
    places[index] = std::min(places[index], places[index + 1] - least);
  }
  return places;
}

/// How much of the bar to fill, so that it reaches each stop as its points are reached.
float FillOf(const TrackState& state, const List<float>& places) {
  float fromPlace = 0;
  int fromTarget = 0;
  for (int index = 0; index < places.Count(); ++index) {
    const int target = state.milestones[index].target;
    if (state.score < target) {
      const float along = static_cast<float>(state.score - fromTarget) / static_cast<float>(target - fromTarget);
      return fromPlace + (places[index] - fromPlace) * Clamp01(along);
    }
    fromPlace = places[index];
    fromTarget = target;
  }
  return 1;
}

}  // namespace

void ScoreTrack::Bind(Binder& bind) { BIND_FIELDS(proTxt, slider, btn1, btn2, growthScores); }

void ScoreTrack::Show(const TrackState& state) {
  ShowProgress(slider, proTxt, state.score, state.milestones.back().target);
  const Node& first = growthScores[0]->GetNode();
  const List<float> places = PlacesOf(state.milestones, (first.Size().x + kPrizeGap) / first.Parent()->Size().x);
  slider->SetFill(FillOf(state, places));
  for (int index = 0; index < state.milestones.Count(); ++index) {
    const Milestone& milestone = state.milestones[index];
    GrowthScore& cell = *growthScores[index];
    cell.InitItem(milestone);
    cell.SetIsGet(state.IsClaimed(milestone));
    cell.GetNode().SetAnchors({places[index], 0.5F}, {places[index], 0.5F});
  }
  ShowOnly({btn1, btn2}, state.NextClaimable() ? 1 : 0);
}

}  // namespace game
