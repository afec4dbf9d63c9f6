/*
 * Passes clicks on to onClick while the button is interactable, greys the first image found when
 * it is not, and fits an auto-sized button without a graphic to its children.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Running.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::Bind(Binder& bind) {
  BIND_PROPERTIES(interactable);
  BIND_SIGNALS(onClick);
}

void Button::OnCreated() {
  if (!interactable) SetInteractable(false);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick();
}

void Button::Arrange() {
  Node& own = GetNode();
  if (!own.IsAutoSized(0) && !own.IsAutoSized(1)) return;
  if (std::ranges::any_of(own.Components(), [](const auto& each) { return CachedCast<Graphic>(*each); })) return;
  Vec2 largest(0);
  // Width and height are taken separately: children of 100 by 20 and 60 by 50 give 100 by 50.
  for (const auto& child : own.OwnedChildren()) {
    if (TakesPartInLayout(*child)) largest = glm::max(largest, RigidSize(*child));
  }
  own.FitContent(largest);
}

void Button::SetInteractable(bool value) {
  interactable = value;
  if (const auto image = GetNode().GetInChildren<Image>()) image->SetGrey(!value);
}

}  // namespace engine
