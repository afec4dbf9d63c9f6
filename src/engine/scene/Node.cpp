/*
 * Builds and reshapes the tree of nodes that makes up a scene. A parent owns its children through
 * unique pointers, and a child has only a plain pointer upwards, so a move takes the owning
 * pointer out of one list, puts it into another and then changes the child's parent. Activity,
 * rectangle and world matrix depend on the ancestors; they are cached in the node and must be
 * refreshed after such a change. Components affected by a change of activity are handed to the
 * World to sync.
 */
#include "engine/scene/Node.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/Element.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Goes depth first and tests a child before its descendants; the root itself is not tested. With
// `activeOnly`, an inactive child hides its whole subtree.
Ref<Node> FindBelow(const Node& root, std::string_view name, bool activeOnly) {
  for (const auto& child : root.OwnedChildren()) {
    if (activeOnly && !child->IsActive()) continue;
    if (child->Name() == name) return *child;
    if (auto found = FindBelow(*child, name, activeOnly)) return found;
  }
  return {};
}

struct LayerNames {
  LayerNames() {
    if (const auto file = Element::Load("Layers")) {
      for (const auto& layer : file->children) indices[layer->Require("name")] = ParseInt(layer->Require("index"));
    }
  }

  // This initializer runs before the constructor's body, so "Default" exists even without a file,
  // and the file can give it another index. `std::less<>` allows the lookup by string view.
  std::map<std::string, int, std::less<>> indices{{"Default", 0}};
};

}  // namespace

Node::~Node() { Expire(); }

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
  return (parent ? *parent : Scenes::Root()).AddChild(std::move(name));
}

Ref<Node> Node::FindAnywhere(std::string_view name) {
  const auto found = FindBelow(Scenes::Root(), name, true);
  return found ? found : FindBelow(Scenes::PersistentRoot(), name, true);
}

// Parent() is null just below a hidden root, which keeps the root's name out: "Play" in "Menu"
// gives "Menu/Play".
std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Node::SetActive(bool active) {
  if (std::exchange(isActive, active) != active) RefreshActivity();
}

// The whole subtree has its new state before the first hook runs.
void Node::RefreshActivity() {
  List<Ref<Component>> affected;
  MarkActivity(affected);
  for (const auto& component : affected) Global<World>().Sync(*component);
}

void Node::MarkActivity(List<Ref<Component>>& affected) {
  const bool active = isActive && (parent == nullptr || parent->isActiveInHierarchy);
  // Descendants depend on this result and their own flags, so an unchanged result ends the walk.
  // Switching on the parent of a node that is itself switched off changes nothing below that node.
  if (std::exchange(isActiveInHierarchy, active) == active) return;
  for (const auto& component : components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(*component);
  }
  for (const auto& child : children) child->MarkActivity(affected);
}

void Node::Destroy(float delay) { Global<World>().Doom(*this, delay); }

void Node::DestroyChildren() {
  // Children() gives a copy, because MoveUnder erases from the list that a direct loop would be
  // walking.
  for (const auto& child : Children()) {
    child->MoveUnder(Global<World>().Limbo(), Keep::LocalPose);
    child->Destroy();
  }
}

void Node::KeepAcrossScenes() { MoveUnder(Scenes::PersistentRoot(), Keep::WorldPose); }

// The hidden roots are the only nodes without a parent.
Ref<Node> Node::Parent() const { return parent != nullptr && parent->parent != nullptr ? parent : nullptr; }

void Node::SetParent(const Ref<Node>& newParent, Keep keep) {
  MoveUnder(newParent ? *newParent : Scenes::Root(), keep);
}

void Node::MoveUnder(Node& newParent, Keep keep) {
  if (&newParent == parent) return;
  if (newParent.IsUnder(*this)) Fail("Can't put " + Path() + " under itself");
  // The world pose has to be read while the old parent still applies.
  const Vec3 worldPosition = Position();
  const Quat worldRotation = Rotation();
  const Vec3 worldScale = WorldScale();
  newParent.children.push_back(Detach());
  parent = &newParent;
  // SetPosition subtracts the anchor offset, so that must fit the new parent's rectangle first.
  RefreshRect();
  MarkWorldStale();
  // Under a parent that is scaled to nothing, no local pose gives the old one.
  const Vec3 parentScale = parent->WorldScale();
  if (keep == Keep::WorldPose && parentScale.x * parentScale.y * parentScale.z != 0) {
    SetPosition(worldPosition);
    // SetRotation drops the remembered Euler angles, so it is skipped when the move turned
    // nothing.
    if (Rotation() != worldRotation) SetRotation(worldRotation);
    // A world scale of 2 under a parent of scale 4 needs a local scale of 0.5.
    SetLocalScale(worldScale / parentScale);
  }
  RefreshActivity();
}

// Leaves `parent` as it was. The caller must put the result into a list again, or the node is
// deleted with it.
std::unique_ptr<Node> Node::Detach() {
  const auto slot = parent->children.begin() + SiblingIndex();
  auto self = std::move(*slot);
  parent->children.erase(slot);
  return self;
}

Node& Node::AddChild(std::string childName) {
  Node& child = *children.emplace_back(new Node);
  child.name = std::move(childName);
  child.parent = this;
  child.isActiveInHierarchy = isActiveInHierarchy;
  child.RefreshRect();
  return child;
}

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) Fail(Str(Path(), " has no child ", index));
  return *children[index];
}

List<Ref<Node>> Node::Children() const {
  List<Ref<Node>> all;
  for (const auto& child : children) all.push_back(*child);
  return all;
}

Ref<Node> Node::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children) {
    // The whole path is compared first, so a child whose own name contains a slash can match.
    // Otherwise "a/b/c" looks for "b/c" in each child named "a" until one has it.
    if (child->name == path) return *child;
    if (slash == std::string_view::npos || child->name != path.substr(0, slash)) continue;
    if (auto found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<Node> Node::FindDeep(std::string_view wanted) const { return FindBelow(*this, wanted, false); }

bool Node::IsUnder(const Node& ancestor) const {
  return this == &ancestor || (parent != nullptr && parent->IsUnder(ancestor));
}

int Node::SiblingIndex() const {
  if (parent == nullptr) Fail("A scene's root has no siblings");
  return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                          parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  auto self = Detach();
  // The count no longer includes this node: of three children two are left, so an index of 5
  // becomes 2, the end.
  parent->children.insert(parent->children.begin() + Clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Component& Node::Add(std::unique_ptr<Component> component) {
  // Attach only stores the component and sets its node; the World hears of it in the next step.
  Component& added = Attach(std::move(component));
  Global<World>().Create({added});
  return added;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->node = this;
  return *components.emplace_back(std::move(component));
}

void Node::Visit(const std::function<void(const Node&)>& visitor) const {
  // The visitor must not add or remove children, since the loop walks the live list.
  visitor(*this);
  for (const auto& child : children) child->Visit(visitor);
}

int Layers::Named(std::string_view name) {
  const auto& indices = Global<LayerNames>().indices;
  const auto found = indices.find(name);
  if (found == indices.end()) Fail(Str("There is no layer ", name));
  return found->second;
}

}  // namespace engine
