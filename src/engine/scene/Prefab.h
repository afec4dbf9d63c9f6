#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

struct Element;

/// A template from which nodes are made: a layout file, or a `<Template>` inside one.
class Prefab {
 public:
  Prefab() = default;
  explicit Prefab(std::shared_ptr<const Element> element) : root(std::move(element)) {}

  /// The layout assets/<path>.xml; null, and reported, when it is missing.
  static Prefab Load(const std::string& path);
  /// A layout from text, for tests.
  static Prefab FromText(const std::string& xml);

  explicit operator bool() const { return root != nullptr; }
  /// A new copy at its authored local pose. Its creation hooks have run when this returns.
  Ref<Node> Instantiate(const Ref<Node>& parent = {}) const;
  /// The same, giving the copy's first `T`.
  template <class T>
  Ref<T> Instantiate(const Ref<Node>& parent) const {
    return Instantiate(parent)->GetInChildren<T>();
  }

 private:
  std::shared_ptr<const Element> root;
};

/// A copy of the layout at `path`, named like its file; throws when there is none.
Ref<Node> Instantiate(const std::string& path, const Ref<Node>& parent = {});

/// Makes the first `count` children of `parent` shown cells, adding copies of `cell` as needed, and hides the rest.
List<Ref<Node>> ShowCells(AnyNode parent, const Prefab& cell, int count);

/// The same, calling `fill(cell, index)` with each cell's `T`.
template <class T>
void FillCells(AnyNode parent, const Prefab& cell, int count, auto&& fill) {
  const auto cells = ShowCells(parent, cell, count);
  for (int index = 0; index < cells.Count(); ++index) fill(*cells[index]->GetInChildren<T>(), index);
}

}  // namespace engine
