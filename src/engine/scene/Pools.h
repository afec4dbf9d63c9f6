#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// Lets a pooled object hear what its pool does with it.
class PoolObject : public Component {
 public:
  void Bind(Binder& bind) override;

  // NOLINTNEXTLINE(bugprone-virtual-near-miss): not `OnCreated`; the pool calls this once, for a copy that it makes.
  virtual void OnCreate() {}
  virtual void OnFetch() {}
  virtual void OnRecycle() {}
  virtual void OnObjectDestroy() {}

  /// When false, the waiting object stays active and is moved out of view.
  bool hideWhileWaiting = true;
};

/// Reusable copies of layouts, by resource path. Their fields are not reset between uses.
struct Pools {
  /// An active copy under `parent`, at its authored local pose.
  static Ref<Node> Take(const std::string& path, const Ref<Node>& parent = {});
  /// Harmless for a destroyed or already returned object; one that came from no pool is destroyed.
  static void Return(const Ref<Node>& object);
  /// After scaled seconds, unless the object has been returned meanwhile.
  static void Return(const Ref<Node>& object, float delay);
  /// Destroys every waiting object.
  static void Clear();
};

}  // namespace engine
