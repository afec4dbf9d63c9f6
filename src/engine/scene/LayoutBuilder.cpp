/*
 * Turns a resolved element tree into nodes and components and wires them together. `AddEntry`
 * walks the tree, makes a node with its components for an element that is neither a template nor
 * data, and records them in `entries`. Only when all entries exist does `BuildAll` bind fields and
 * signals, since a qualified name may point to an entry built later. A last pass checks that the
 * required fields and handlers were used. The `isUsed` marks live in the binders, so a builder
 * serves one build.
 */
#include "engine/scene/LayoutBuilder.h"

#include <set>

#include "engine/core/Error.h"
#include "engine/scene/NodeAttributes.h"

namespace engine {
namespace {

// A set, so a handler that runs often is listed once, and the list comes out sorted.
struct HandlersRun {
  std::set<std::string> names;
};

template <class Slot>
Slot* Named(std::vector<Slot>& slots, std::string_view name) {
  const auto found = std::ranges::find(slots, name, &Slot::name);
  return found != slots.end() ? &*found : nullptr;
}

std::string NodeName(const Element& element) {
  if (const std::string* name = element.Find("name")) return *name;
  // The tag comes last, so there is a candidate even without a field or class. With
  // field="Shop.title" the node is called "title".
  const auto candidates = Words(element.Get("field") + " " + element.Get("class") + " " + element.tag);
  return Split(candidates[0], '.').back();
}

/// Gives an error the element's file and line, unless it has a place already.
template <class Step>
void At(const Element& element, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    // Such a message has the place of an inner element already, which is more exact than this one.
    if (Contains(error.what(), ".xml:")) throw;
    element.Fail(error.what());
  }
}

}  // namespace

std::vector<std::string> TakeHandlersRun() {
  const auto names = std::exchange(Global<HandlersRun>().names, {});
  return {names.begin(), names.end()};
}

LayoutBuilder::Result LayoutBuilder::Build(const Element& root, Node& parent) {
  // A template makes no node, so `Build` would have no root to return.
  if (root.tag == "Template") root.Fail("A layout can't be a template");
  auto components = LayoutBuilder().BuildAll({&root}, parent);
  return {*parent.children.back(), std::move(components)};
}

List<Ref<Component>> LayoutBuilder::BuildScene(const Element& scene, Node& sceneRoot) {
  if (scene.tag != "Scene") scene.Fail("A scene's root is <Scene>");
  std::vector<const Element*> tops;
  tops.reserve(scene.children.size());
  for (const auto& child : scene.children) tops.push_back(child.get());
  return LayoutBuilder().BuildAll(tops, sceneRoot);
}

List<Ref<Component>> LayoutBuilder::BuildAll(const std::vector<const Element*>& tops, Node& parent) {
  const std::size_t childrenBefore = parent.children.size();
  try {
    for (const Element* top : tops) AddEntry(*top, nullptr, parent);
    for (Entry& entry : entries) {
      for (const auto& name : Words(entry.element->Get("field"))) BindField(entry, name);
      At(*entry.element, [&] { BindSignals(entry); });
    }
    for (const Entry& entry : entries) CheckAllUsed(entry);
  } catch (...) {
    // New nodes are added at the end, so cutting the list back removes just those of the failed
    // build.
    parent.children.resize(childrenBefore);
    throw;
  }
  List<Ref<Component>> components;
  for (const Entry& entry : entries) {
    for (const Part& part : entry.parts) components.push_back(part.component);
  }
  return components;
}

void LayoutBuilder::AddEntry(const Element& element, Entry* outer, Node& parent) {
  // A deque keeps its elements in place when it grows at the end, so `entry` and the `outer`
  // pointers stay valid while children are added.
  Entry& entry = entries.emplace_back(Entry{&element, outer});
  // The entry stays without node and parts; `BindField` later turns its child into a prefab.
  if (element.tag == "Template") return;
  entry.node = &parent.AddChild(NodeName(element));
  At(element, [&] {
    ApplyNodeAttributes(element, *entry.node);
    AddParts(entry);
    for (const auto& attribute : element.attributes) SetProperty(entry, attribute);
  });
  for (const auto& child : element.children) {
    if (!OfferData(entry, *child)) AddEntry(*child, &entry, *entry.node);
  }
}

void LayoutBuilder::AddParts(Entry& entry) {
  const Element& element = *entry.element;
  // A Button element with class="A B" gets the components Button, A and B in this order, while the
  // tag Node adds none.
  for (auto& name : Words((element.tag == "Node" ? "" : element.tag) + " " + element.Get("class"))) {
    auto made = ComponentRegistry::Create(name);
    if (!made) Fail("There is no component or widget \"" + name + "\"");
    Component& component = entry.node->Attach(std::move(made));
    component.SetRunOrder(ParseInt(element.Get("order", "0")));
    component.SetEnabled(ParseBool(element.Get("enabled", "true")));
    component.Bind(entry.parts.emplace_back(Part{&component, std::move(name)}).binder);
  }
}

void LayoutBuilder::SetProperty(Entry& entry, const Element::Attribute& attribute) {
  if (IsNodeAttribute(attribute.name)) return;
  bool isKnown = false;
  for (Part& part : entry.parts) {
    // Each part that has the property gets the value. A signal only counts as known here;
    // `BindSignals` connects it once the handlers' entries exist.
    const auto* property = Named(part.binder.properties, attribute.name);
    if (property != nullptr) property->read(attribute.value, property->value);
    isKnown = isKnown || property != nullptr || Named(part.binder.signals, attribute.name) != nullptr;
  }
  if (!isKnown) Fail("No component here has \"" + attribute.name + "\"");
}

bool LayoutBuilder::OfferData(Entry& entry, const Element& child) {
  bool isData = false;
  for (Part& part : entry.parts) {
    const auto* data = Named(part.binder.data, child.tag);
    if (data != nullptr) At(child, [&] { data->read(child); });
    isData = isData || data != nullptr;
  }
  return isData;
}

template <class Slot>
std::pair<LayoutBuilder::Part*, Slot*> LayoutBuilder::FindSlot(Entry& from, const std::string& name,
                                                               std::vector<Slot> Binder::* slots) {
  const auto pieces = Split(name, '.');
  const bool isQualified = pieces.Count() > 1;
  std::vector<Entry*> candidates;
  // The nearest entry comes first, then the ones around it. A qualified name such as "Shop.title"
  // may after that match in the whole layout, in the order the entries were added.
  for (Entry* entry = &from; entry != nullptr; entry = entry->outer) candidates.push_back(entry);
  if (isQualified) std::ranges::transform(entries, std::back_inserter(candidates), [](Entry& entry) { return &entry; });
  for (Entry* entry : candidates) {
    for (Part& part : entry->parts) {
      if (isQualified && part.className != pieces.front()) continue;
      if (Slot* slot = Named(part.binder.*slots, pieces.back())) return {&part, slot};
    }
  }
  from.element->Fail("No class here or above binds \"" + name + "\"");
}

void LayoutBuilder::BindField(Entry& entry, const std::string& name) {
  const Element& element = *entry.element;
  const auto [part, field] = FindSlot(entry, name, &Binder::fields);
  const std::string described = Str("The field ", part->className, ".", field->name);
  if (std::exchange(field->isUsed, true) && !field->isList) element.Fail(described + " is given twice");
  const Prefab prefab(entry.node == nullptr ? element.children.front() : nullptr);
  // `assign` gives false when the reference stays empty, as for a component type that the node
  // doesn't have.
  if (!field->assign({entry.node, &prefab}, field->field)) element.Fail(described + " is of another type");
}

void LayoutBuilder::BindSignals(Entry& entry) {
  for (Part& part : entry.parts) {
    for (auto& signal : part.binder.signals) {
      for (const auto& call : Split(entry.element->Get(signal.name), ';')) {
        if (!Trim(call).empty()) Connect(entry, part, signal, Trim(call));
      }
    }
  }
}

void LayoutBuilder::Connect(Entry& entry, Part& part, Binder::SignalSlot& signal, std::string_view call) {
  // "OnClickTab(2)" loses its ")" and splits into "OnClickTab" and "2", so the handler gets 2.
  // Without parentheses `written` is empty and the control's own value is passed.
  const auto pieces = Split(Replace(call, ")", ""), '(');
  const auto written = pieces.Count() > 1 ? std::optional(HandlerArgument(ParseDouble(pieces[1]))) : std::nullopt;
  const auto [owner, handler] = FindSlot(entry, pieces[0], &Binder::handlers);
  const std::string name = Str(owner->className, ".", handler->name);
  handler->isUsed = true;
  if (part.component->HandlerName().empty()) part.component->SetHandlerName(name);
  // The call is copied into the connection, because the binders end with the builder.
  signal.connect(owner->component->Weak([name, written, run = handler->call](const HandlerArgument& argument) {
    Global<HandlersRun>().names.insert(name);
    Guard(name + ": ", [&] { run(written.value_or(argument)); });
  }));
}

void LayoutBuilder::CheckAllUsed(const Entry& entry) {
  for (const Part& part : entry.parts) {
    List<std::string_view> unused;
    const auto collect = [&unused](const auto& slots) {
      for (const auto& slot : slots) {
        if (!slot.isUsed && !slot.isOptional) unused.push_back(slot.name);
      }
    };
    // Properties and signals may stay unused; fields and handlers may not, unless they are
    // optional.
    collect(part.binder.fields);
    collect(part.binder.handlers);
    if (!unused.empty()) entry.element->Fail(Str("Nothing is bound to ", part.className, "'s ", Join(unused, ", ")));
  }
}

}  // namespace engine
