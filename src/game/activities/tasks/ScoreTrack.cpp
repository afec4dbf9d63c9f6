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

/// Room kept between two neighbouring prizes, in layout units.
constexpr float kPrizeGap = 12;
/// Crowded prizes are drawn no smaller than this share of their size.
constexpr float kLeastPrizeScale = 0.6F;

/// Where each stop lies along the bar, from 0 to 1: as far along as its points are of the last stop's.
List<float> PlacesOf(const List<Milestone>& milestones) {
  const int length = milestones.back().target;
  List<float> places;
  for (const Milestone& milestone : milestones) {
    places.push_back(length > 0 ? Clamp01(static_cast<float>(milestone.target) / static_cast<float>(length)) : 1);
  }
  return places;
}

/// One size for every prize of the track, just small enough that no two neighbours touch.
float PrizeScaleOf(const List<float>& places, float barWidth, float prizeWidth) {
  float scale = 1;
  for (int index = 1; index < places.Count(); ++index) {
    scale = std::min(scale, ((places[index] - places[index - 1]) * barWidth - kPrizeGap) / prizeWidth);
  }
  return std::max(scale, kLeastPrizeScale);
}

}  // namespace

void ScoreTrack::Bind(Binder& bind) { BIND_FIELDS(proTxt, slider, btn1, btn2, growthScores); }

void ScoreTrack::Show(const TrackState& state) {
  ShowProgress(slider, proTxt, state.score, state.milestones.back().target);
  const Node& first = growthScores[0]->GetNode();
  const List<float> places = PlacesOf(state.milestones);
  const float prizeScale = PrizeScaleOf(places, first.Parent()->Size().x, first.Find("prize")->Size().x);
  for (int index = 0; index < state.milestones.Count(); ++index) {
    const Milestone& milestone = state.milestones[index];
    GrowthScore& cell = *growthScores[index];
    cell.InitItem(milestone);
    cell.SetIsGet(state.IsClaimed(milestone));
    cell.GetNode().SetAnchors({places[index], 0.5F}, {places[index], 0.5F});
    cell.GetNode().Find("prize")->SetLocalScale(prizeScale);
  }
  ShowOnly({btn1, btn2}, state.NextClaimable() ? 1 : 0);
}

}  // namespace game
