/*
 * A button that shows the chosen option and opens a list to pick another. Opening instantiates the
 * list under the button's canvas, where Show fills one row for each option and places the panel.
 * Choosing a row closes the list and goes through SetValue, which clamps the index, updates the
 * caption and signals a change.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

/// The open list of a dropdown, on a cover that closes it.
class DropdownList final : public Component {
 public:
  static constexpr const char* kLayout = "UI/Common/DropdownList";

  void Bind(Binder& bind) override {
    BIND_FIELDS(view, row);
    BIND_HANDLERS(Close);
  }

  void Show(Dropdown& dropdown) {
    FillCells<Button>(view->Content(), row, dropdown.Options().Count(), [&](Button& button, int index) {
      button.GetNode().GetInChildren<Text>()->SetText(dropdown.Options()[index]);
      button.GetNode().SetName(Str("Option", index));
      button.onClick.Add([this, index, owner = Ref(dropdown)] {
        Close();
        owner->SetValue(index);
      });
    });
    PlaceBeside(dropdown.GetNode());
    view->ScrollTo(view->Content()->Child(dropdown.Value()));
  }

  void Close() { GetNode().Destroy(); }

 private:
  /// Below the button, or above it where there is more room.
  void PlaceBeside(const Node& button) {
    // The sizes read below must be up to date, so layout runs now rather than at the end of the
    // frame.
    RebuildLayout(*this);
    const Vec2 low(GetNode().ToLocal(button.ToWorld(Vec3(button.LocalRect().min, 0))));
    const Vec2 high(GetNode().ToLocal(button.ToWorld(Vec3(button.LocalRect().max, 0))));
    const float below = low.y - GetNode().LocalRect().min.y, above = GetNode().LocalRect().max.y - high.y;
    Node& panel = view->GetNode();
    // With a panel of 400, content of 600, 250 below and 700 above, the height is 400 and the list
    // goes above. Content of 200 would fit below.
    const float height = std::min({panel.Size().y, view->Content()->Size().y, std::max(below, above)});
    panel.SetSize({high.x - low.x, height});
    panel.SetLocalPosition({(low.x + high.x) / 2, height <= below ? low.y - height / 2 : high.y + height / 2, 0});
  }

  Ref<ScrollView> view;
  Prefab row;
};

}  // namespace

REGISTER_COMPONENT(Dropdown);
REGISTER_COMPONENT(DropdownList);

void Dropdown::Bind(Binder& bind) {
  Button::Bind(bind);
  BIND_PROPERTIES(options, value);
  BIND_SIGNALS(onValueChanged);
}

void Dropdown::OnCreated() {
  Button::OnCreated();
  Show();
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  if (IsInteractable() && !popup && !options.empty()) Open();
  Button::OnPointerClick(event);
}

void Dropdown::SetValue(int index) {
  // Compared after Show has clamped the value: with three options and value 2, index 7 becomes 2
  // again and sends no signal.
  const int before = std::exchange(value, index);
  Show();
  if (value != before) onValueChanged(value);
}

void Dropdown::SetOptions(List<std::string> newOptions) {
  options = std::move(newOptions);
  // The rows of an open list belong to the old options. Show may then clamp the value, without a
  // signal.
  Close();
  Show();
}

void Dropdown::Open() {
  popup = Instantiate(DropdownList::kLayout, GetNode().GetInParent<Canvas>()->GetNode());
  popup->Get<DropdownList>()->Show(*this);
}

void Dropdown::Close() {
  if (popup) popup->Destroy();
}

void Dropdown::Show() {
  // Without options the upper bound stays at 0 instead of -1, so the value is 0 and the caption
  // empty.
  value = Clamp(value, 0, std::max(options.Count() - 1, 0));
  if (const auto caption = GetNode().GetInChildren<Text>()) caption->SetText(options.empty() ? "" : options[value]);
}

}  // namespace engine
