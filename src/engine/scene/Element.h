#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An element of an XML asset that knows where it was written.
struct Element {
  struct Attribute {
    std::string name, value;
  };

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<std::shared_ptr<const Element>> children;
  std::string file;
  int line = 0;

  /// The attribute's value, or null.
  const std::string* Find(std::string_view name) const;
  std::string Get(std::string_view name, const std::string& fallback = {}) const;
  /// Fails when the attribute is absent.
  const std::string& Require(std::string_view name) const;
  void Set(std::string_view name, std::string value);
  /// Throws "file:line: reason".
  [[noreturn]] void Fail(const std::string& reason) const;

  static std::shared_ptr<const Element> Parse(const std::string& xml, const std::string& file);
  /// The root of assets/<path>.xml as it is written; null when there is no such file.
  static std::shared_ptr<const Element> Load(const std::string& path);
};

}  // namespace engine
