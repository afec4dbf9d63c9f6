#pragma once

#include "engine/ui/TextLayout.h"

namespace engine {

/// The characters of a text, each styled by the tags around it and not yet placed. What is no tag stays as text.
std::vector<PlacedGlyph> ReadMarkup(std::string_view text, const TextStyle& style);

}  // namespace engine
