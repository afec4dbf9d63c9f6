#pragma once

#include "game/Game.h"

namespace game {

/// One draw against a chance per mille.
inline bool Roll(float perMille) { return static_cast<float>(Random::Int(0, 1000)) < perMille; }

template <class T>
List<T> RandomSort(const List<T>& items) {
  List<T> sorted;
  for (const T& item : items) sorted.insert(sorted.begin() + Random::Int(0, sorted.Count() + 1), item);
  return sorted;
}

/// Lets something happen at most once in a while, by game time.
class Throttle {
 public:
  /// When it is, the wait starts again.
  bool IsDue(float seconds) {
    if (Time::Now() - lastTime < seconds) return false;
    Restart();
    return true;
  }
  void Restart() { lastTime = Time::Now(); }

 private:
  float lastTime = 0;
};

}  // namespace game
