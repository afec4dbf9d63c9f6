#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// The running components of one kind, in the order in which they joined. `T` has a `bool isOnRoster` for it.
template <class T>
class Roster {
 public:
  void Join(T& member) {
    if (member.isOnRoster) return;
    if (!isWalking && members.size() >= sweepAt) Sweep();
    member.isOnRoster = true;
    members.emplace_back(member);
  }

  /// `visit` may change the roster and must not throw; those who join meanwhile wait for the next walk.
  void ForEach(auto&& visit) {
    Sweep();
    isWalking = true;
    for (std::size_t index = 0, count = members.size(); index < count; ++index) {
      if (T* member = members[index].Get(); member != nullptr && member->IsRunning()) visit(*member);
    }
    isWalking = false;
  }

 private:
  static constexpr std::size_t kLeastSweep = 64;

  void Sweep() {
    std::erase_if(members, [](const Ref<T>& member) { return !member || !(member->isOnRoster = member->IsRunning()); });
    sweepAt = std::max(kLeastSweep, 2 * members.size());
  }

  std::vector<Ref<T>> members;
  std::size_t sweepAt = kLeastSweep;
  bool isWalking = false;
};

}  // namespace engine
