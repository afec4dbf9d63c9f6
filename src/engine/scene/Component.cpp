/*
 * Keeps the table from component names to factories and the parts of `Component` that need the
 * node or the world. Registration fills the table at startup, and `LayoutBuilder` later creates
 * components from it by name.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <map>

#include "engine/scene/World.h"

namespace engine {
namespace {

std::map<std::string, ComponentRegistry::Factory>& Factories() {
  // Made on first use, because registrations in other source files may run before this file's own
  // statics are set up.
  static std::map<std::string, ComponentRegistry::Factory> factories;
  return factories;
}

}  // namespace

void Component::SetActive(bool active) { node->SetActive(active); }

bool Component::IsActive() const { return node->IsActive(); }

void Component::SetEnabled(bool enabled) {
  isEnabled = enabled;
  if (isCreated) Global<World>().Sync(*this);
}

void Component::DestroyComponent() { Global<World>().Doom(*this); }

bool ComponentRegistry::Register(const char* name, const std::type_info& /*type*/, Factory factory) {
  // A second class of the same name is not stored, and the result is false.
  return Factories().emplace(name, factory).second;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
  const auto found = Factories().find(name);
  return found != Factories().end() ? found->second() : nullptr;
}

bool ComponentRegistry::Has(const std::string& name) { return Factories().contains(name); }

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Factories()) names.push_back(name);
  return names;
}

std::string ComponentRegistry::NameOf(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Looks for the last scope before any template arguments: "a::Foo<b::Bar>" gives "Foo<b::Bar>".
  const auto scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
