/*
 * Finds and tracks seats on a car, from numbered points in its model. Each side has a single row,
 * while the centre row is stacked in layers that grow on demand, so a search always ends with a
 * seat. `InitPoints` must come first. Finding a seat does not reserve it: the caller marks it with
 * `SetSeatDown` and frees it with `SetEmptySeat`.
 */
#include "game/battle/teams/CarPoints.h"

namespace game {
namespace {

constexpr int kLayersAtATime = 3;

// Counts from 0 and stops at the first gap: with `left0`, `left1` and `left3`, only two are found.
List<Ref<Node>> NumberedChildren(const Node& model, std::string_view prefix) {
  List<Ref<Node>> points;
  while (const Ref<Node> point = model.Find(Str(prefix, points.Count()))) points.push_back(point);
  return points;
}

}  // namespace

REGISTER_COMPONENT(CarPoints);

void CarPoints::InitPoints(const Node& model) {
  leftPoints = NumberedChildren(model, "left");
  rightPoints = NumberedChildren(model, "right");
  centerPoints = NumberedChildren(model, "center");
  // Without a centre point, `GetCenterEmptySeat` would add empty layers for ever.
  if (centerPoints.empty()) Fail(model.Name() + " has no centre seat");
  leftSeats.assign(leftPoints.size(), Seat::Free);
  rightSeats.assign(rightPoints.size(), Seat::Free);
  centerSeats.clear();
  AddLayers();
}

// The lowest centre layer fills first, then the asked side, then higher centre layers. A full left
// side does not spill over to the right.
SeatInfo CarPoints::GetEmptySeat(SeatDirection side) {
  if (const auto seat = FirstFree(SeatDirection::Center, 0)) return *seat;
  if (const auto seat = FirstFree(side == SeatDirection::Left ? side : SeatDirection::Right, 0)) return *seat;
  return GetCenterEmptySeat();
}

SeatInfo CarPoints::GetSeatInfo(SeatDirection direction, int index, int layer) const {
  const auto& points = direction == SeatDirection::Left    ? leftPoints
                       : direction == SeatDirection::Right ? rightPoints
                                                           : centerPoints;
  // All centre layers share the same points; only `layer` tells their seats apart.
  return {.index = index, .layer = layer, .direction = direction, .transform = points[index]};
}

void CarPoints::SetSeatDown(const SeatInfo& seat) { Row(seat.direction, seat.layer)[seat.index] = Seat::Taken; }

void CarPoints::SetEmptySeat(const SeatInfo& seat) { Row(seat.direction, seat.layer)[seat.index] = Seat::Free; }

bool CarPoints::CheckSeatIsEmpty(SeatDirection direction, int index, int layer) {
  return Row(direction, layer)[index] == Seat::Free;
}

// The sides ignore `layer`; for the centre it must already exist.
List<CarPoints::Seat>& CarPoints::Row(SeatDirection direction, int layer) {
  if (direction == SeatDirection::Center) return centerSeats[layer];
  return direction == SeatDirection::Left ? leftSeats : rightSeats;
}

std::optional<SeatInfo> CarPoints::FirstFree(SeatDirection direction, int layer) {
  const int index = Row(direction, layer).IndexOf(Seat::Free);
  return index < 0 ? std::nullopt : std::optional(GetSeatInfo(direction, index, layer));
}

SeatInfo CarPoints::GetCenterEmptySeat() {
  // Searching from the bottom refills lower seats that were freed.
  for (int layer = 0;; ++layer) {
    if (layer == centerSeats.Count()) AddLayers();
    if (const auto seat = FirstFree(SeatDirection::Center, layer)) return *seat;
  }
}

void CarPoints::AddLayers() {
  // Existing layers keep their occupants; only the new ones start free.
  centerSeats.resize(centerSeats.size() + kLayersAtATime, List<Seat>(centerPoints.size(), Seat::Free));
}

}  // namespace game
