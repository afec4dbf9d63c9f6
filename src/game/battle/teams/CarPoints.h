#pragma once

#include "game/Game.h"

namespace game {

NAMED_ENUM(SeatDirection, Left, Right, Center);

/// One seat of a vehicle. Members of a team on foot have a centre seat without a point.
struct SeatInfo {
  SeatDirection direction = SeatDirection::Center;
  int index = 0;
  /// Only centre seats stack.
  int layer = 0;
  Ref<Node> transform;
};

/// A vehicle's seats: a row on each side, and layers without end in the middle.
class CarPoints final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitPoints();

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
