/*
 * Hands out copies of layouts and keeps the returned ones for later, stacked by path under one
 * persistent holder node. A ticket component on each copy names its stack and holds the pose that
 * a reuse restores. Taking pops a ticket, or builds a copy when none waits; returning hides the
 * copy or moves it away, then pushes its ticket. Delayed returns sit in a list that the Timers
 * phase checks.
 */
#include "engine/scene/Pools.h"

#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

const Vec3 kOutOfView{0, -10000, -10000};

/// Marks a node as a pool's, and remembers its authored pose.
struct PoolTicket final : Component {
  std::string path;
  Vec2 anchoredPosition;
  float depth = 0;
  Vec3 euler, scale;
  /// Counts the takes, so that a delayed return can't hit the next user.
  int use = 0;
  // Set while the copy lies in its stack, so that a second return can't push it twice.
  bool isWaiting = false;
};

void Notify(const Node& object, void (PoolObject::*hook)()) {
  if (auto* listener = object.Peek<PoolObject>()) Guard("Pool hook: ", [&] { (listener->*hook)(); });
}

bool HidesWhileWaiting(const Node& object) {
  const auto* listener = object.Peek<PoolObject>();
  return listener == nullptr || listener->hideWhileWaiting;
}

struct PoolStore {
  struct DelayedReturn {
    Ref<PoolTicket> ticket;
    int use;
    double due;
  };

  PoolStore() {
    AtPhase(Phase::Timers, [this] { ReturnDue(); });
  }

  Ref<Node> Holder() {
    if (!holder) holder = Node::Create("[Pools]", Scenes::PersistentRoot());
    return holder;
  }

  // The pose is read before OnCreate, so a later reuse restores what the copy had before that hook
  // could move it.
  static Ref<Node> Make(const std::string& path, const Ref<Node>& parent) {
    const auto object = Instantiate(path, parent);
    PoolTicket& ticket = *object->Add<PoolTicket>();
    ticket.path = path;
    ticket.anchoredPosition = object->AnchoredPosition();
    ticket.depth = object->LocalPosition().z;
    ticket.euler = object->LocalEuler();
    ticket.scale = object->LocalScale();
    Notify(*object, &PoolObject::OnCreate);
    return object;
  }

  // Gives the most recently returned copy, or null when none waits. Tickets on top whose copies
  // are gone are dropped on the way.
  Ref<Node> Reuse(const std::string& path, const Ref<Node>& parent) {
    auto& tickets = waiting[path];
    while (!tickets.empty() && !tickets.back()) tickets.pop_back();
    if (tickets.empty()) return {};
    PoolTicket& ticket = *tickets.back();
    tickets.pop_back();
    ticket.isWaiting = false;
    // Outdates the delayed returns queued for the previous user: one queued at use 0 no longer
    // matches once this makes it 1.
    ++ticket.use;
    Node& object = ticket.GetNode();
    object.SetParent(parent, Keep::LocalPose);
    object.SetLocalPosition({0, 0, ticket.depth});
    object.SetAnchoredPosition(ticket.anchoredPosition);
    object.SetLocalEuler(ticket.euler);
    object.SetLocalScale(ticket.scale);
    return object;
  }

  void ReturnDue() {
    const double now = Global<detail::FrameClock>().now;
    // The list is swapped out first, as a hook run by a return may queue another delayed return
    // during the loop.
    for (auto& pending : std::exchange(delayed, {})) {
      if (!pending.ticket || pending.ticket->use != pending.use) continue;
      pending.due <= now ? Pools::Return(pending.ticket->GetNode()) : delayed.push_back(std::move(pending));
    }
  }

  Ref<Node> holder;
  std::unordered_map<std::string, List<Ref<PoolTicket>>> waiting;
  std::vector<DelayedReturn> delayed;
};

}  // namespace

REGISTER_COMPONENT(PoolObject);

void PoolObject::Bind(Binder& bind) { BIND_PROPERTIES(hideWhileWaiting); }

Ref<Node> Pools::Take(const std::string& path, const Ref<Node>& parent) {
  auto object = Global<PoolStore>().Reuse(path, parent);
  if (!object) object = PoolStore::Make(path, parent);
  object->SetActive(true);
  Notify(*object, &PoolObject::OnFetch);
  return object;
}

void Pools::Return(const Ref<Node>& object) {
  if (!object) return;
  auto* ticket = object->Peek<PoolTicket>();
  if (ticket == nullptr) return object->Destroy();
  // Marked before the hook runs, so that a return from within OnRecycle does nothing.
  if (std::exchange(ticket->isWaiting, true)) return;
  const bool hides = HidesWhileWaiting(*object);
  hides ? object->SetActive(false) : object->SetPosition(kOutOfView);
  Notify(*object, &PoolObject::OnRecycle);
  auto& store = Global<PoolStore>();
  // Keeping the world pose leaves a copy that stays active at the out-of-view position set above.
  object->SetParent(store.Holder(), Keep::WorldPose);
  store.waiting[ticket->path].push_back(ticket);
}

void Pools::Return(const Ref<Node>& object, float delay) {
  if (!object) return;
  auto* ticket = object->Peek<PoolTicket>();
  if (ticket == nullptr) return object->Destroy(delay);
  Global<PoolStore>().delayed.push_back({ticket, ticket->use, Global<detail::FrameClock>().now + delay});
}

void Pools::Clear() {
  auto& store = Global<PoolStore>();
  store.waiting.clear();
  for (const auto& object : store.Holder()->Children()) Notify(*object, &PoolObject::OnObjectDestroy);
  store.Holder()->DestroyChildren();
}

}  // namespace engine
