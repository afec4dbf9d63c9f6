/*
 * Finds or parses layout templates and turns them into nodes. The layout builder finishes a copy
 * before the world runs its components' hooks, so a hook finds the whole copy in place.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/Error.h"
#include "engine/scene/LayoutBuilder.h"
#include "engine/scene/LayoutLibrary.h"
#include "engine/scene/World.h"

namespace engine {

Prefab Prefab::Load(const std::string& path) {
  Prefab prefab(Global<LayoutLibrary>().Find(path));
  if (!prefab) Faults::ReportMissing("layout", path);
  return prefab;
}

Prefab Prefab::FromText(const std::string& xml) {
  return Prefab(Global<LayoutLibrary>().Resolve(*Element::Parse(xml, "text.xml")));
}

Ref<Node> Prefab::Instantiate(const Ref<Node>& parent) const {
  if (!root) Fail("Can't copy a null template");
  const auto built = LayoutBuilder::Build(*root, parent ? *parent : Scenes::Root());
  Global<World>().Create(built.components);
  return built.root;
}

Ref<Node> Instantiate(const std::string& path, const Ref<Node>& parent) {
  const Prefab prefab(Global<LayoutLibrary>().Find(path));
  if (!prefab) Fail("There is no layout " + path);
  return prefab.Instantiate(parent);
}

// With five children and a count of 3, nothing is made, the last two are hidden and three are
// returned. A negative count hides all and returns an empty list.
List<Ref<Node>> ShowCells(AnyNode parent, const Prefab& cell, int count) {
  while (parent->ChildCount() < count) cell.Instantiate(*parent);
  auto cells = parent->Children();
  for (int index = 0; index < cells.Count(); ++index) cells[index]->SetActive(index < count);
  cells.resize(std::max(count, 0));
  return cells;
}

}  // namespace engine
