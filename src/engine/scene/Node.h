#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// What stays the same when a node changes its parent.
enum class Keep { WorldPose, LocalPose };

/// An object of the scene graph, in the field or the UI. It owns its children and components.
class Node final : public Object {
 public:
  ~Node() override;

  /// An empty node under `parent`, or at the top of the scene.
  static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});
  /// The first active node of that name in the scene or among the persistent ones.
  static Ref<Node> FindAnywhere(std::string_view name);

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  /// The names from the top down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string newTag) { tag = std::move(newTag); }
  /// From 0 to 31; see `Layers`.
  int Layer() const { return layer; }
  void SetLayer(int newLayer) { layer = newLayer; }

  /// The node's own flag.
  bool IsActive() const { return isActive; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
  void SetActive(bool active);

  /// At the end of the frame, or of the one in which `delay` scaled seconds have passed.
  void Destroy(float delay = 0);
  /// Takes the children away at once, so that the node can be refilled, and destroys them.
  void DestroyChildren();
  /// Moves the node to the top of the persistent objects, which survive scene loads.
  void KeepAcrossScenes();

  // Hierarchy. Counts and indices include inactive children.
  Ref<Node> Parent() const;
  void SetParent(const Ref<Node>& newParent, Keep keep = Keep::WorldPose);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<Node> Child(int index) const;
  List<Ref<Node>> Children() const;
  /// A child by name, or a descendant by "a/b"; null when there is none.
  Ref<Node> Find(std::string_view path) const;
  /// The first descendant of that name at any depth.
  Ref<Node> FindDeep(std::string_view wanted) const;
  /// True for `ancestor` itself too.
  bool IsUnder(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Components. The searches give null when they find nothing, and look at inactive nodes too.
  template <class T>
  Ref<T> Add() {
    return static_cast<T&>(Add(std::make_unique<T>()));
  }
  Component& Add(std::unique_ptr<Component> component);
  template <class T>
  Ref<T> Get() const {
    return Peek<T>();
  }
  template <class T>
  Ref<T> GetOrAdd() {
    return Peek<T>() != nullptr ? Get<T>() : Add<T>();
  }
  /// This node first, then depth first.
  template <class T>
  Ref<T> GetInChildren() const {
    if (T* own = Peek<T>()) return own;
    for (const auto& child : children) {
      if (auto found = child->GetInChildren<T>()) return found;
    }
    return {};
  }
  template <class T>
  List<Ref<T>> GetAllInChildren() const {
    List<Ref<T>> found;
    Visit([&found](const Node& each) {
      for (const auto& component : each.components) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    });
    return found;
  }
  /// This node first, then upwards.
  template <class T>
  Ref<T> GetInParent() const {
    if (T* own = Peek<T>()) return own;
    return parent != nullptr ? parent->GetInParent<T>() : Ref<T>();
  }
  /// The first component that is a `T`, which may be any interface; for use within one call.
  template <class T>
  T* Peek() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // Pose.
  Vec3 LocalPosition() const { return position + Vec3(anchorOffset, 0); }
  void SetLocalPosition(Vec3 value);
  Quat LocalRotation() const { return rotation; }
  void SetLocalRotation(Quat value);
  Vec3 LocalEuler() const;
  void SetLocalEuler(Vec3 degrees);
  Vec3 LocalScale() const { return scale; }
  void SetLocalScale(Vec3 value);
  void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }
  /// Local position zero, no rotation, scale one.
  void ResetLocalPose();
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  void SetPosition(Vec3 value);
  Quat Rotation() const;
  void SetRotation(Quat value);
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  /// Does nothing when `target` is where the node is.
  void LookAt(Vec3 target, Vec3 up = kUp);
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  const Mat4& WorldMatrix() const {
    if (isWorldStale) UpdateWorldMatrix();
    return world;
  }

  // The rectangle, in design units, y up. Anchors are fractions of the parent's rectangle, the pivot of its own.
  Vec2 AnchoredPosition() const { return Vec2(position); }
  void SetAnchoredPosition(Vec2 value);
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value);
  /// The size less the span between the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);
  /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return AnchoredPosition() + sizeDelta * (1.0F - pivot); }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Makes the rectangle the parent's.
  void Stretch();
  Rect LocalRect() const { return {-size * pivot, size * (1.0F - pivot)}; }
  /// Whether the content decides the size along that axis (0 is x): so until a size or a stretch is given.
  bool IsAutoSized(int axis) const { return autoSized[axis]; }
  void SetAutoSized(int axis, bool value) { autoSized[axis] = value; }
  /// Takes the content's size along the axes that it decides.
  void FitContent(Vec2 contentSize);

  // For the engine's own walks, which change nothing in the hierarchy.
  const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  void Visit(const std::function<void(const Node&)>& visitor) const;

 private:
  friend class World;
  friend class Component;
  friend class LayoutBuilder;
  Node() = default;

  Node& AddChild(std::string childName);
  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void MoveUnder(Node& newParent, Keep keep);
  void RefreshActivity();
  void MarkActivity(List<Ref<Component>>& affected);
  void RefreshRect();
  void MarkWorldStale();
  void UpdateWorldMatrix() const;

  std::string name, tag;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  int layer = 0;
  bool isActive = true, isActiveInHierarchy = true;
  bool autoSized[2] = {true, true};

  Vec3 position{0}, scale{1};
  Quat rotation = kNoRotation;
  /// The angles last set, which a rotation alone can't give back beyond a quarter turn of pitch.
  Vec3 eulerHint{0};
  bool hasEulerHint = true;
  Vec2 anchorMin{0.5F}, anchorMax{0.5F}, pivot{0.5F}, sizeDelta{0}, size{0}, anchorOffset{0};
  mutable Mat4 world{1};
  mutable bool isWorldStale = true;
};

/// A parameter that takes a node, or any component for its node; it throws when given nothing.
class AnyNode {
 public:
  AnyNode(Node& given) : node(&given) {}
  AnyNode(const Component& component) : node(&component.GetNode()) {}
  template <class T>
  AnyNode(const Ref<T>& ref) : AnyNode(*ref) {}
  template <class T>
  AnyNode(T* pointer) : AnyNode(Ref<T>(pointer)) {}

  Node& operator*() const { return *node; }
  Node* operator->() const { return node; }

 private:
  Node* node;
};

/// The named layers of assets/Layers.xml.
struct Layers {
  /// Throws for an unknown name.
  static int Named(std::string_view name);
  static unsigned Mask(std::string_view name) { return 1U << Named(name); }
};

}  // namespace engine
