#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Binder;
class Node;

/// Behaviour on a node. Each hook runs in a guard; the per-frame ones run only while `IsRunning`.
class Component : public Object {
 public:
  /// Names the fields, properties, handlers and events that a layout may use.
  virtual void Bind(Binder&) {}

  /// Once, when the whole layout is built and bound, also under an inactive node.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, in the first frame in which it runs, before its first step.
  virtual void OnFirstRun() {}
  // An override of these three never calls this class's own, which takes the component off that step's list.
  virtual void OnPhysicsStep() { hasPhysicsStep = false; }
  virtual void OnFrame() { hasFrameStep = false; }
  virtual void OnLateFrame() { hasLateStep = false; }
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  Node& GetNode() const { return *node; }
  /// Shows or hides the node.
  void SetActive(bool active);
  bool IsActive() const;

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy.
  bool IsRunning() const { return isRunning; }
  /// Removes this component from its node at the end of the frame.
  void DestroyComponent();

  /// Runs the routine up to its first wait. It dies when the node is deactivated, and never starts on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEpoch; }
  /// A routine that waits scaled seconds and then runs `action`, which may capture `this`.
  RoutineHandle After(float seconds, Action action);
  /// Runs `action` after `delay` and then every `interval`, also while hidden, until stopped or destroyed.
  RoutineHandle Repeat(float delay, float interval, Action action);

  /// "Class.Operation" of the handler that this control runs; the layout sets it, for the driver.
  const std::string& HandlerName() const { return handlerName; }
  void SetHandlerName(std::string name) { handlerName = std::move(name); }
  /// First-run hooks that are due together run from low to high.
  void SetRunOrder(int order) { runOrder = order; }

 private:
  friend class Node;
  friend class World;
  friend struct RoutineRun;

  Node* node = nullptr;
  std::string handlerName;
  int runOrder = 0;
  int routineEpoch = 0;
  bool isEnabled = true, isCreated = false, isRunning = false, hasStarted = false, isDestroyed = false;
  bool hasPhysicsStep = true, hasFrameStep = true, hasLateStep = true;
};

/// The component classes that layouts can name.
struct ComponentRegistry {
  using Factory = std::unique_ptr<Component> (*)();

  static bool Register(const char* name, const std::type_info& type, Factory factory);
  /// Null for an unknown name.
  static std::unique_ptr<Component> Create(const std::string& name);
  static bool Has(const std::string& name);
  static std::vector<std::string> Names();
  /// The class's name, registered or not.
  static std::string NameOf(const std::type_info& type);
};

}  // namespace engine

/// In the class's .cpp file: lets layouts name it, as a tag or in `class`.
#define REGISTER_COMPONENT(Class)                          \
  ENGINE_AT_STARTUP(::engine::ComponentRegistry::Register( \
      #Class, typeid(Class), []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Class>(); }))
