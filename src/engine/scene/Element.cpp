/*
 * Parses XML into a tree of elements that remember their file and line, so that later steps can
 * report a mistake where it was written. `Load` reads a file and passes it to `Parse`, which
 * checks the syntax and lets a `Converter` copy the nodes. The tree owns its strings and doesn't
 * need the pugixml document afterwards.
 */
#include "engine/scene/Element.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

/// Turns a parsed document into elements, counting lines on the way.
class Converter {
 public:
  Converter(const std::string& text, const std::string& name) : xml(text), file(name) {}

  int LineAt(std::ptrdiff_t offset) {
    // Counting goes on from the last offset, so the text is scanned once at most. Offsets must
    // come in document order; a smaller one is clamped and gets the current line.
    offset = std::clamp<std::ptrdiff_t>(offset, counted, std::ssize(xml));
    line += static_cast<int>(std::count(xml.begin() + counted, xml.begin() + offset, '\n'));
    counted = offset;
    return line;
  }

  // The element's line is taken before its children are converted, which keeps the offsets rising.
  std::shared_ptr<const Element> Convert(pugi::xml_node source) {
    auto element =
        std::make_shared<Element>(Element{.tag = source.name(), .file = file, .line = LineAt(source.offset_debug())});
    for (const auto attribute : source.attributes()) {
      if (element->Find(attribute.name()) != nullptr) element->Fail(Str("\"", attribute.name(), "\" is given twice"));
      element->attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const auto child : source.children()) {
      // The default parse drops comments and blank text, so what is left here is text or CDATA.
      if (child.type() != pugi::node_element) element->Fail("Text belongs in an attribute");
      element->children.push_back(Convert(child));
    }
    return element;
  }

 private:
  const std::string& xml;
  const std::string& file;
  std::ptrdiff_t counted = 0;
  int line = 1;
};

}  // namespace

const std::string* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  // Points into `attributes`, so adding or erasing attributes can make it invalid.
  return found != attributes.end() ? &found->value : nullptr;
}

std::string Element::Get(std::string_view name, const std::string& fallback) const {
  const std::string* value = Find(name);
  return value != nullptr ? *value : fallback;
}

const std::string& Element::Require(std::string_view name) const {
  const std::string* value = Find(name);
  if (value == nullptr) Fail(Str("<", tag, "> needs \"", name, "\""));
  return *value;
}

void Element::Set(std::string_view name, std::string value) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found != attributes.end()) {
    found->value = std::move(value);
  } else {
    attributes.push_back({std::string(name), std::move(value)});
  }
}

void Element::Fail(const std::string& reason) const { engine::Fail(Str(file, ":", line, ": ", reason)); }

std::shared_ptr<const Element> Element::Parse(const std::string& xml, const std::string& file) {
  pugi::xml_document document;
  const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  Converter converter(xml, file);
  if (!result) engine::Fail(Str(file, ":", converter.LineAt(result.offset), ": ", result.description()));
  return converter.Convert(document.document_element());
}

std::shared_ptr<const Element> Element::Load(const std::string& path) {
  const auto xml = Resources::ReadFile(path + ".xml");
  // The ending matters: `At` in the layout builder knows a message that already has a place by its
  // ".xml:".
  return xml ? Parse(*xml, "assets/" + path + ".xml") : nullptr;
}

}  // namespace engine
