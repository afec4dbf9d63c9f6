/*
 * Keeps a proxy for each registered collider, sorted by serial, beside columns of bounds and
 * layers that share its index. `placedCount` parts the proxies whose columns are current from
 * those still to be placed, and a query places the rest before it sweeps the columns and tests the
 * shapes that remain. Each step marks everything stale, settles the bodies, and then tells the
 * listeners who left, entered or stayed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cstring>

#include "engine/core/Error.h"
#include "engine/core/Time.h"

namespace engine {

TriggerListener::TriggerListener() { Global<PhysicsWorld>().Add(*this); }

PhysicsWorld::PhysicsWorld() {
  AtPhase(Phase::Physics, [] { Global<PhysicsWorld>().Step(); });
  AtPhase(Phase::Layout, [] { Global<PhysicsWorld>().MarkStale(); });
}

void PhysicsWorld::Add(Collider& collider) {
  // Serials only grow, so appending keeps the proxies sorted, as the search in `Update` and the
  // merge in `FindOccupants` require. A collider added again gets a new serial, which makes its
  // older proxy dead.
  collider.serial = ++lastSerial;
  proxies.push_back({collider, collider.serial});
}

void PhysicsWorld::Add(Body& body) {
  // A second entry would settle the body twice in a step.
  if (!bodies.Contains(&body)) bodies.emplace_back(body);
}

void PhysicsWorld::Update(const Collider& collider) {
  // Comes first because it may erase proxies and so shift the indices.
  PlacePending();
  const auto proxy = std::ranges::lower_bound(proxies, collider.serial, {}, &Proxy::serial);
  if (proxy != proxies.end() && proxy->serial == collider.serial) Place(proxy - proxies.begin());
}

std::span<const PhysicsWorld::Proxy* const> PhysicsWorld::Overlapping(const Footprint& area, LayerMask layers) {
  PlacePending();
  MarkCandidates(area.Bounds(), layers.bits);
  found.clear();
  const unsigned char* const first = isCandidate.data();
  const unsigned char* const end = first + isCandidate.size();
  for (const unsigned char* mark = first; mark != end; ++mark) {
    // Leaps over the run of zeros to the next mark, or to null when none is left. Neighboring
    // candidates are taken without the call.
    if (*mark == 0) mark = static_cast<const unsigned char*>(std::memchr(mark, 1, end - mark));
    if (mark == nullptr) break;
    const Proxy& proxy = proxies[mark - first];
    // A collider may have stopped since it was placed, so its serial is checked again.
    if (area.Overlaps(proxy.footprint) && IsLive(proxy)) found.push_back(&proxy);
  }
  return found;
}

void PhysicsWorld::PlacePending() {
  if (placedCount == proxies.size()) return;
  const auto pending = proxies.begin() + static_cast<std::ptrdiff_t>(placedCount);
  // Only the pending tail is cleared of dead proxies; those before it keep their index and with it
  // their columns. After `MarkStale` the tail is the whole list.
  proxies.erase(std::remove_if(pending, proxies.end(), std::not_fn(IsLive)), proxies.end());
  for (auto* column : {&minX, &minZ, &maxX, &maxZ}) column->resize(proxies.size());
  layerBits.resize(proxies.size());
  isCandidate.resize(proxies.size());
  for (; placedCount < proxies.size(); ++placedCount) Place(placedCount);
}

void PhysicsWorld::Place(std::size_t index) {
  Proxy& proxy = proxies[index];
  const Collider& collider = *proxy.collider;
  proxy.footprint = collider.GetFootprint();
  const Rect bounds = proxy.footprint.Bounds();
  minX[index] = bounds.min.x;
  minZ[index] = bounds.min.y;
  maxX[index] = bounds.max.x;
  maxZ[index] = bounds.max.y;
  // One bit for the layer, so that layer 3 becomes 8 and a single `&` tests it against a mask.
  layerBits[index] = 1U << collider.GetNode().Layer();
}

void PhysicsWorld::MarkCandidates(Rect area, unsigned layers) {
  // Plain pointers and no branches, so that the compiler tests several colliders at once.
  const float *west = minX.data(), *south = minZ.data(), *east = maxX.data(), *north = maxZ.data();
  const unsigned* layer = layerBits.data();
  // Bytes may alias any type, so without this promise the compiler would have to assume that
  // writing a mark changes the bounds.
  unsigned char* __restrict marks = isCandidate.data();
  for (std::size_t index = 0, count = isCandidate.size(); index < count; ++index) {
    // Comparisons include equality because touching counts. The result is exactly 0 or 1, and the
    // search in `Overlapping` looks for the 1.
    marks[index] = static_cast<int>((layer[index] & layers) != 0) & (west[index] <= area.max.x) &
                   (south[index] <= area.max.y) & (east[index] >= area.min.x) & (north[index] >= area.min.y);
  }
}

void PhysicsWorld::Step() {
  MarkStale();
  SettleBodies();
  std::erase_if(listeners, [](const auto& listener) { return !listener; });
  // Callbacks may add listeners, which begin at the next step.
  for (const auto& listener : listeners.Snapshot()) StepListener(listener);
}

void PhysicsWorld::SettleBodies() {
  std::erase_if(bodies, [](const auto& body) { return !body || !body->IsRunning(); });
  // Those that moved give way first, so that a standing body is never shoved.
  auto ordered = bodies.Snapshot();
  // Stable, so that within each group the bodies keep their order.
  std::ranges::stable_partition(ordered, [](const auto& body) { return body->HasMoved(); });
  for (const auto& body : ordered) body->Settle(*this);
  // Contacts are reported once all bodies have settled. A body may be gone by its turn, hence the
  // test.
  for (const auto& body : ordered) {
    if (body) body->ReportContacts();
  }
}

void PhysicsWorld::StepListener(const Ref<TriggerListener>& listener) {
  if (!listener) return;
  FindOccupants(*listener);
  const auto tell = [&listener](const Ref<Collider>& other, void (TriggerListener::*hook)(Collider&)) {
    // Checked before each call, since an earlier callback may have stopped or destroyed either
    // side.
    if (other && listener && listener->IsRunning()) Guard("Trigger error: ", [&] { ((*listener).*hook)(*other); });
  };
  // A collider that was disabled and enabled again during the callbacks has another serial and
  // counts as a new one.
  const auto isStillOn = [](const auto& each) { return each.collider && each.collider->serial == each.serial; };
  for (const auto& each : left) tell(each.collider, &TriggerListener::OnTriggerExit);
  for (const auto& each : entered) {
    if (isStillOn(each)) tell(each.collider, &TriggerListener::OnTriggerEnter);
  }
  // The base `OnTriggerStay` clears `hearsStay`, so a listener that doesn't override it costs one
  // call and then no more.
  for (std::size_t index = 0; listener && listener->hearsStay && index < listener->occupants.size(); ++index) {
    const auto& each = listener->occupants[index];
    if (isStillOn(each)) tell(each.collider, &TriggerListener::OnTriggerStay);
  }
}

void PhysicsWorld::FindOccupants(TriggerListener& listener) {
  entered.clear();
  left.clear();
  if (listener.IsRunning() && !listener.zone) listener.zone = listener.GetNode().GetInChildren<Collider>();
  // Zero stands for no zone, which can't clash with a collider in the world because serials start
  // at 1.
  const std::uint64_t zoneSerial = listener.IsRunning() && listener.zone ? listener.zone->serial : 0;
  auto& occupants = listener.occupants;
  // When the zone changes or stops, the occupants are forgotten without exits, and whatever is
  // inside the next zone enters anew.
  if (std::exchange(listener.zoneSerial, zoneSerial) != zoneSerial) occupants.clear();
  if (zoneSerial == 0) return;

  // Both lists are in the order of their serials.
  std::size_t kept = 0, next = 0;
  // Walks both sorted lists side by side. Occupants 2, 5, 7 against overlaps 5, 7, 9 put 2 in
  // `left`, move 5 and 7 to the front, and put 9 in `entered`.
  for (const Proxy* proxy : Overlapping(listener.zone->GetFootprint(), listener.zone->detects)) {
    while (next < occupants.size() && occupants[next].serial < proxy->serial) left.push_back(occupants[next++]);
    if (next < occupants.size() && occupants[next].serial == proxy->serial) {
      // Closes the gaps left by those who went; the test avoids moving an element onto itself.
      if (kept++ != next++) occupants[kept - 1] = std::move(occupants[next - 1]);
    } else if (&proxy->collider->GetNode() != &listener.zone->GetNode()) {
      entered.push_back({proxy->serial, proxy->collider});
    }
  }
  while (next < occupants.size()) left.push_back(occupants[next++]);
  occupants.resize(kept);
  if (entered.empty()) return;
  const auto newcomers = occupants.insert(occupants.end(), entered.begin(), entered.end());
  // Newcomers can have lower serials than those who stayed, so the two sorted runs are merged to
  // restore the order for the next step.
  std::ranges::inplace_merge(occupants, newcomers, {}, &TriggerListener::Occupant::serial);
}

}  // namespace engine
