#pragma once

#include <map>
#include <string>

#include "engine/scene/Binder.h"

namespace engine {

/// The values of `$name` in an asset.
using Variables = std::map<std::string, std::string, std::less<>>;
/// Fails at `element` for a name without a value.
std::string Substitute(const Element& element, std::string_view text, const Variables& variables);

/// Reads an element's attributes as values, failing with file and line on a bad or unknown one.
class AttributeReader {
 public:
  explicit AttributeReader(const Element& source, const Variables& variables = {});

  bool Has(std::string_view name) const { return unread.contains(name); }
  /// Each attribute can be taken once.
  template <class T>
  T Take(std::string_view name, T value) {
    const auto found = unread.find(name);
    if (found == unread.end()) return value;
    try {
      ReadValue(found->second, value);
    } catch (const std::exception& error) {
      Fail(Str("bad ", name, "=\"", found->second, "\": ", error.what()));
    }
    unread.erase(found);
    return value;
  }
  template <class T>
  T Require(std::string_view name) {
    if (!Has(name)) Fail(Str("<", element.tag, "> needs ", name));
    return Take(name, T{});
  }
  template <class T>
  T TakeWithin(std::string_view name, T fallback, std::type_identity_t<T> least, std::type_identity_t<T> most) {
    const T value = Take(name, fallback);
    if (!(value >= least && value <= most)) Fail(Str(name, " must be from ", least, " to ", most));
    return value;
  }
  /// "x y | x y | ...", at least so many.
  List<Vec2> RequirePoints(int least);
  Variables TakeRest() { return std::exchange(unread, {}); }
  /// Fails when an attribute was not taken.
  void Finish() const;
  [[noreturn]] void Fail(const std::string& reason) const { element.Fail(reason); }
  const std::string& Tag() const { return element.tag; }

 private:
  const Element& element;
  Variables unread;
};

}  // namespace engine
