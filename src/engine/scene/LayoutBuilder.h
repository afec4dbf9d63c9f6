#pragma once

#include <deque>
#include <string>

#include "engine/scene/Binder.h"

namespace engine {

/// Makes the nodes and components of a resolved layout and binds them. It runs no hooks.
class LayoutBuilder {
 public:
  struct Result {
    Ref<Node> root;
    List<Ref<Component>> components;
  };

  /// A mistake in the layout throws, and leaves nothing behind.
  static Result Build(const Element& root, Node& parent);
  static List<Ref<Component>> BuildScene(const Element& scene, Node& sceneRoot);

 private:
  struct Part {
    Component* component;
    std::string className;
    Binder binder;
  };
  struct Entry {
    const Element* element;
    Entry* outer;
    Node* node = nullptr;
    std::vector<Part> parts;
  };

  List<Ref<Component>> BuildAll(const std::vector<const Element*>& tops, Node& parent);
  void AddEntry(const Element& element, Entry* outer, Node& parent);
  static void AddParts(Entry& entry);
  static void SetProperty(Entry& entry, const Element::Attribute& attribute);
  static bool OfferData(Entry& entry, const Element& child);
  void BindField(Entry& entry, const std::string& name);
  void BindSignals(Entry& entry);
  void Connect(Entry& entry, Part& part, Binder::SignalSlot& signal, std::string_view call);
  static void CheckAllUsed(const Entry& entry);

  /// The nearest part that has `name`, which may be qualified by a class, in that list of its binder.
  template <class Slot>
  std::pair<Part*, Slot*> FindSlot(Entry& from, const std::string& name, std::vector<Slot> Binder::* slots);

  std::deque<Entry> entries;
};

}  // namespace engine
