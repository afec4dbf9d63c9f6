#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Element.h"

namespace engine {

/// Reads layout files once, and resolves their styles, widgets, includes and repeats into plain elements.
class LayoutLibrary {
 public:
  using Tree = std::shared_ptr<const Element>;

  LayoutLibrary();

  /// The resolved layout at that resource path, named like its file; null when there is none.
  Tree Find(const std::string& path);
  std::shared_ptr<Element> Resolve(const Element& root);

 private:
  using Trees = std::vector<Tree>;
  using Resolved = std::vector<std::shared_ptr<Element>>;

  /// What the elements at one place can refer to.
  struct Scope {
    std::map<std::string, std::string> parameters;
    std::map<std::string, Tree> definitions;
    /// Inside a widget, its own tag means the component of that name.
    std::string widget;
    /// The children of the call, until a `<Slot/>` takes them.
    Trees* slot = nullptr;
    int depth = 0;
  };

  Tree Written(const std::string& path);
  void ApplyStyles(Element& element) const;
  Trees ExpandChildren(const Element& parent, Scope scope);
  void Expand(const Element& written, const Scope& scope, Resolved& out);
  void ExpandRepeat(const Element& repeat, Scope scope, Resolved& out);
  std::shared_ptr<Element> ExpandCall(Element call, const Element& definition, const Scope& outer, bool isLocal);
  std::shared_ptr<Element> ExpandInclude(Element include, const Scope& scope);
  std::shared_ptr<Element> ExpandTemplate(Element element, const Scope& scope);

  std::map<std::string, Tree> styles, writtenFiles, resolvedFiles;
};

}  // namespace engine
