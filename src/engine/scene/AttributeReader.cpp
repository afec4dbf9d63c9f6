/*
 * Fills in the `$name` variables of an element's attributes and hands out the values by name. The
 * constructor copies them into `unread`, a successful `Take` removes its entry, and `Finish`,
 * called after the last take, reports a leftover as unknown.
 */
#include "engine/scene/AttributeReader.h"

#include <cctype>

namespace engine {

std::string Substitute(const Element& element, std::string_view text, const Variables& variables) {
  std::string result;
  for (auto sign = text.find('$'); sign != std::string_view::npos; sign = text.find('$')) {
    auto end = sign + 1;
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])) != 0) ++end;
    const auto found = variables.find(text.substr(sign + 1, end - sign - 1));
    if (found == variables.end()) element.Fail(Str(text.substr(sign, end - sign), " has no value"));
    result.append(text.substr(0, sign)).append(found->second);
    // Moves past the name, so a `$` inside an inserted value is not looked up again.
    text.remove_prefix(end);
  }
  return result.append(text);
}

AttributeReader::AttributeReader(const Element& source, const Variables& variables) : element(source) {
  // A name without a value fails here, before any take.
  for (const auto& [name, value] : element.attributes) unread[name] = Substitute(element, value, variables);
}

List<Vec2> AttributeReader::RequirePoints(int least) {
  auto points = Require<List<Vec2>>("points");
  if (points.Count() < least) Fail(Str("<", element.tag, "> needs at least ", least, " points"));
  return points;
}

void AttributeReader::Finish() const {
  if (!unread.empty()) Fail(Str("<", element.tag, "> has no attribute ", unread.begin()->first));
}

}  // namespace engine
