/*
 * Expands layout files into plain element trees: includes, widgets, local definitions, repeats,
 * slots, conditions, parameters and styles are worked out before anything is built. `Find` gets
 * the written tree from a cache, `Resolve` treats its root as a call, and `ExpandCall`,
 * `ExpandChildren` and `Expand` then call each other down the tree. A `Scope` carries parameters,
 * definitions, the slot and the depth. It is copied where a level changes it, so changes don't
 * reach the caller, but the slot's children are shared through a pointer and the first slot takes
 * them all.
 */
#include "engine/scene/LayoutLibrary.h"

#include <algorithm>
#include <utility>

#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr int kMostDepth = 32;
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

/// Replaces each "$name" and "${name}" that is a parameter.
std::string Substitute(std::string_view text, const std::map<std::string, std::string>& parameters) {
  std::string result;
  for (auto dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    const std::size_t braces = text.starts_with('{') ? 1 : 0;
    const auto end = std::min(text.find_first_not_of(kNameCharacters, braces), text.size());
    const auto parameter = parameters.find(std::string(text.substr(braces, end - braces)));
    result += parameter != parameters.end() ? parameter->second : "$";
    // "${n}px" with n = 4: the name ends at 2, so end + braces = 3 characters go and "px" is left,
    // giving "4px". An unknown name gets its "$" back and the rest stays in the text.
    if (parameter != parameters.end()) text.remove_prefix(std::min(end + braces, text.size()));
  }
  return result += text;
}

std::string Take(Element& element, std::string_view name) {
  std::string value = element.Get(name);
  std::erase_if(element.attributes, [name](const auto& attribute) { return attribute.name == name; });
  return value;
}

bool IsTrue(const std::string& value) { return !value.empty() && value != "false"; }

/// Fills in the parameters; false when the element's condition drops it.
bool ApplyParameters(Element& element, const std::map<std::string, std::string>& parameters) {
  // Looked up before the erasing below: if="$x" with an empty x is removed there, and without this
  // flag the element would count as unconditional and stay.
  const bool hasCondition = element.Find("if") != nullptr;
  std::erase_if(element.attributes, [&parameters](const Element::Attribute& attribute) {
    // A value that its parameters leave blank counts as not given, so a style or the called
    // element's own value can take its place.
    return Contains(attribute.value, "$") && Trim(Substitute(attribute.value, parameters)).empty();
  });
  for (auto& attribute : element.attributes) attribute.value = Substitute(attribute.value, parameters);
  const bool wanted = IsTrue(Take(element, "if")) || !hasCondition;
  return !IsTrue(Take(element, "unless")) && wanted;
}

/// The caller's attributes replace the root's, but their fields and classes add up.
void Override(Element& root, const Element::Attribute& given) {
  const bool addsUp = (given.name == "field" || given.name == "class") && root.Find(given.name) != nullptr;
  // The caller's words go first: field="b" on a root with field="a" gives "b a".
  root.Set(given.name, addsUp ? given.value + " " + root.Get(given.name) : given.value);
}

}  // namespace

LayoutLibrary::LayoutLibrary() {
  if (const auto file = Element::Load("Styles")) {
    for (const auto& style : file->children) styles[style->Require("name")] = style;
  }
}

LayoutLibrary::Tree LayoutLibrary::Find(const std::string& path) {
  if (const auto found = resolvedFiles.find(path); found != resolvedFiles.end()) return found->second;
  const Tree written = Written(path);
  if (!written) return nullptr;
  const auto root = Resolve(*written);
  root->Set("name", Split(path, '/').back());
  return resolvedFiles[path] = root;
}

std::shared_ptr<Element> LayoutLibrary::Resolve(const Element& root) {
  return ExpandCall({.file = root.file, .line = root.line}, root, {}, false);
}

LayoutLibrary::Tree LayoutLibrary::Written(const std::string& path) {
  const auto found = writtenFiles.find(path);
  // A missing file is stored as null too, so a tag without a widget file is looked for once.
  return found != writtenFiles.end() ? found->second : writtenFiles[path] = Element::Load(path);
}

void LayoutLibrary::ApplyStyles(Element& element) const {
  auto names = Words(Take(element, "style"));
  // Attributes are filled in only where absent, so the last style is applied first to win. The
  // element's own attributes beat them all.
  std::ranges::reverse(names);
  for (const auto& name : names) {
    const auto style = styles.find(name);
    if (style == styles.end()) element.Fail("There is no style \"" + name + "\"");
    for (const auto& attribute : style->second->attributes) {
      if (attribute.name != "name" && element.Find(attribute.name) == nullptr) element.attributes.push_back(attribute);
    }
    // A style may build on others.
    ApplyStyles(element);
  }
}

LayoutLibrary::Trees LayoutLibrary::ExpandChildren(const Element& parent, Scope scope) {
  Trees children;
  for (const auto& child : parent.children) {
    if (child->tag == "Define") {
      // `scope` is this call's own copy, so later siblings and what they contain see the
      // definition, but not earlier ones or the parent.
      scope.definitions[child->Require("name")] = child;
    } else if (child->tag == "Slot") {
      if (scope.slot != nullptr) std::ranges::move(std::exchange(*scope.slot, {}), std::back_inserter(children));
    } else {
      Resolved expanded;
      Expand(*child, scope, expanded);
      children.insert(children.end(), expanded.begin(), expanded.end());
    }
  }
  return children;
}

void LayoutLibrary::Expand(const Element& written, const Scope& scope, Resolved& out) {
  Element element = written;
  if (!ApplyParameters(element, scope.parameters)) return;
  ApplyStyles(element);
  if (element.tag == "Repeat") return ExpandRepeat(element, scope, out);
  // Inside the Button widget a Button tag means the plain element, or the widget would call
  // itself.
  const bool mayCall = element.tag != scope.widget;
  if (element.tag == "Include") {
    out.push_back(ExpandInclude(std::move(element), scope));
  } else if (element.tag == "Template") {
    out.push_back(ExpandTemplate(std::move(element), scope));
  } else if (const auto local = scope.definitions.find(element.tag); mayCall && local != scope.definitions.end()) {
    out.push_back(ExpandCall(std::move(element), *local->second, scope, true));
  } else if (const Tree widget = mayCall ? Written("Widgets/" + element.tag) : nullptr) {
    out.push_back(ExpandCall(std::move(element), *widget, scope, false));
  } else {
    element.children = ExpandChildren(written, scope);
    out.push_back(std::make_shared<Element>(std::move(element)));
  }
}

void LayoutLibrary::ExpandRepeat(const Element& repeat, Scope scope, Resolved& out) {
  const auto count = TryParseInt(repeat.Require("count"));
  if (!count) repeat.Fail("The count is not a whole number");
  // With count="3", i runs through 0, 1, 2 and n through 1, 2, 3. An inner repeat hides the outer
  // one's values.
  for (int index = 0; index < *count; ++index) {
    scope.parameters["i"] = Str(index);
    scope.parameters["n"] = Str(index + 1);
    for (const auto& child : ExpandChildren(repeat, scope)) out.push_back(std::make_shared<Element>(*child));
  }
}

std::shared_ptr<Element> LayoutLibrary::ExpandCall(Element call, const Element& definition, const Scope& outer,
                                                   bool isLocal) {
  if (outer.depth > kMostDepth) call.Fail("This includes itself");
  // The call's children are expanded in the caller's scope, so they see its parameters and not the
  // definition's.
  Trees slot = ExpandChildren(call, outer);
  // A local definition also sees what the place of the call sees; a file starts with a fresh
  // scope.
  Scope inner = isLocal ? outer : Scope();
  inner.widget = call.tag;
  inner.slot = &slot;
  inner.depth = outer.depth + 1;

  const bool hasParameters = isLocal || definition.tag == "Widget";
  for (const auto& [name, fallback] : hasParameters ? definition.attributes : std::vector<Element::Attribute>()) {
    // Taking a parameter off the call keeps it from being set on the root below, where the
    // remaining attributes go.
    if (name != "name") inner.parameters[name] = call.Find(name) != nullptr ? Take(call, name) : fallback;
  }
  // A file without parameters is wrapped in a parent, so that its root element itself passes
  // through `Expand`, with its styles and conditions.
  const Trees body =
      ExpandChildren(hasParameters ? definition : Element{.children = {std::make_shared<Element>(definition)}}, inner);
  if (body.size() != 1) definition.Fail("This must give exactly one element");

  auto root = std::make_shared<Element>(*body.front());
  for (const auto& attribute : call.attributes) Override(*root, attribute);
  // Children that no slot took go to the end of the root.
  root->children.insert(root->children.end(), slot.begin(), slot.end());
  // Mistakes are likelier in the call than in what it calls.
  root->file = call.file;
  root->line = call.line;
  return root;
}

std::shared_ptr<Element> LayoutLibrary::ExpandInclude(Element include, const Scope& scope) {
  const std::string path = include.Require("src");
  const Tree file = Written(Take(include, "src"));
  if (!file) include.Fail("There is no layout " + path);
  include.tag.clear();
  return ExpandCall(std::move(include), *file, scope, false);
}

std::shared_ptr<Element> LayoutLibrary::ExpandTemplate(Element element, const Scope& scope) {
  Element result{.tag = "Template",
                 .attributes = {{"field", element.Require("field")}},
                 .file = element.file,
                 .line = element.line};
  // The field stays on the template; left here, an include would set it on its root as well.
  Take(element, "field");
  result.children =
      element.Find("src") != nullptr ? Trees{ExpandInclude(element, scope)} : ExpandChildren(element, scope);
  if (result.children.size() != 1) element.Fail("A template holds exactly one element");
  return std::make_shared<Element>(std::move(result));
}

}  // namespace engine
