#pragma once

#include "engine/scene/Element.h"
#include "engine/scene/Node.h"

namespace engine {

bool IsNodeAttribute(std::string_view name);
/// Gives a new node the element's tag, layer, pose and rectangle.
void ApplyNodeAttributes(const Element& element, Node& node);

}  // namespace engine
