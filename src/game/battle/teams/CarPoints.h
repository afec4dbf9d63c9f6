#pragma once

#include "game/battle/teams/SeatInfo.h"

namespace game {

/// A vehicle's seats: a row on each side, and layers without end in the middle.
class CarPoints final : public Component {
 public:
  /// The seat points are the model's children "left0", "right0", "center0" and so on.
  void InitPoints(const Node& model);

  /// The lowest centre layer fills first, then the row on the side of arrival, then the higher layers.
  SeatInfo GetEmptySeat(SeatDirection side);
  SeatInfo GetSeatInfo(SeatDirection direction, int index, int layer) const;
  void SetSeatDown(const SeatInfo& seat);
  void SetEmptySeat(const SeatInfo& seat);
  bool CheckSeatIsEmpty(SeatDirection direction, int index, int layer);

 private:
  enum class Seat { Free, Taken };

  List<Seat>& Row(SeatDirection direction, int layer);
  std::optional<SeatInfo> FirstFree(SeatDirection direction, int layer);
  SeatInfo GetCenterEmptySeat();
  void AddLayers();

  List<Ref<Node>> leftPoints, rightPoints, centerPoints;
  List<Seat> leftSeats, rightSeats;
  List<List<Seat>> centerSeats;
};

}  // namespace game
