// The finger and the keys.

#include "drive/Finger.h"
#include "drive/Sight.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Running.h"
#include "engine/ui/ScrollView.h"

namespace drive {
namespace {

// Braces evaluate from left to right, so the first number read is x and the second y; function
// call parentheses would not promise that order.
Vec2 ReadPair(Arguments& arguments) { return {arguments.Float(), arguments.Float()}; }

bool IsReachable(const Sighting& control) { return control.TapPoint().has_value(); }

/// Several windows may hold a node of one name: without a number, a path means the one that can be reached.
Sighting Choose(const std::string& name, std::optional<int> index) {
  const auto found = FindControls(name);
  // Without a number this checks index 0, so it fails just when nothing of that name was found.
  if (!found.HasIndex(index.value_or(0))) Fail(Str(name, " is absent: ", found.Count(), " visible"));
  // A number picks that match as it is. Without one, a first match whose handler equals the name
  // is taken even if it can't be reached.
  if (index || found.front().Handler() == name) return found[index.value_or(0)];
  const auto reachable = std::ranges::find_if(found, IsReachable);
  // With none reachable the first is still returned, so that TapCommand can say why the tap is
  // impossible.
  return reachable != found.end() ? *reachable : found.front();
}

Sighting LookAgain(const Sighting& control) {
  for (const Sighting& each : LookAtUi()) {
    if (each.node == control.node) return each;
  }
  Fail("The control went away while it was scrolled to");
}

// From the innermost view outwards and no further than needed, so that a list does not shift the page around it.
Sighting ScrollIntoView(Driver& driver, Sighting control) {
  for (auto above = control.node->Parent(); above; above = above->Parent()) {
    if (control.uncut.Contains(control.rect.Center())) break;
    auto* view = Running<ScrollView>(*above);
    if (view == nullptr || !control.node->IsUnder(*view->Content())) continue;
    view->ScrollTo(control.node);
    driver.RunFrames();
    // A Sighting holds the rectangles as they were when it was taken, so the same node is looked
    // up afresh before the next test.
    control = LookAgain(control);
  }
  return control;
}

// The order matters: the hit test at the center of the uncut part tells something only once input
// is on and that center is in view.
std::string WhyUnreachable(const Sighting& control) {
  if (!Input::IsEnabled()) return "input is off";
  if (!control.uncut.Contains(control.uncut.Center())) return "it is out of view";
  const auto hits = HitTest(control.uncut.Center());
  return hits.empty() ? "it takes no taps" : "it is covered by " + hits.front()->Path();
}

Json TapCommand(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  // A leading number is an x only if another argument follows: "tap 100 200" taps a point, while
  // "tap 100" looks for a control named 100.
  if (const auto x = TryParseFloat(name); x && !arguments.IsEmpty()) {
    Tap(driver, FlipY({*x, arguments.Float()}));
    return {};
  }
  const auto index = arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Int());
  const Sighting control = ScrollIntoView(driver, Choose(name, index));
  const auto point = control.TapPoint();
  if (!point) Fail("Can't tap " + name + ": " + WhyUnreachable(control));
  Tap(driver, *point);
  return {};
}

bool CanTap(const std::string& name) { return std::ranges::any_of(FindControls(name), IsReachable); }

Json DragCommand(Driver& driver, Arguments& arguments) {
  const Vec2 from = FlipY(ReadPair(arguments)), to = FlipY(ReadPair(arguments));
  Drag(driver, from, to, arguments.Float());
  return {};
}

Json Wheel(Driver& driver, Arguments& arguments) {
  const Vec2 point = FlipY(ReadPair(arguments));
  TurnWheel(driver, point, arguments.Int());
  return {};
}

Json Stick(Driver&, Arguments& arguments) {
  // The pair is passed on as read, without the FlipY that the points of the other commands go
  // through.
  Joystick::Hold(ReadPair(arguments));
  return {};
}

void FocusFirstField() {
  for (const Sighting& each : LookAtUi()) {
    auto* field = Running<InputField>(*each.node);
    if (field != nullptr && field->interactable && IsReachable(each)) return field->StartEditing();
  }
  Fail("There is no input field to type into");
}

Json Type(Driver& driver, Arguments& arguments) {
  // A field already being edited keeps the focus and gets the text; otherwise the first reachable,
  // interactable one is opened, and the command fails if there is none.
  if (!InputField::Editing()) FocusFirstField();
  InputQueue::CommitText(arguments.Rest());
  driver.RunFrames();
  return {};
}

Json PressKey(Driver& driver, Arguments& arguments) {
  KeyCode key{};
  ReadValue(arguments.Word(), key);
  // A count of zero or less presses nothing, and a key that quits the game ends the loop early.
  // Frames run after each press, before the next is queued.
  for (int times = arguments.IsEmpty() ? 1 : arguments.Int(); times > 0 && !driver.HasQuit(); --times) {
    InputQueue::PressKey(key);
    InputQueue::ReleaseKey(key);
    driver.RunFrames();
  }
  return {};
}

}  // namespace

DRIVE_COMMAND("tap", TapCommand);
DRIVE_UNTIL("control", CanTap);
DRIVE_COMMAND("drag", DragCommand);
DRIVE_COMMAND("wheel", Wheel);
DRIVE_COMMAND("stick", Stick);
DRIVE_COMMAND("type", Type);
DRIVE_COMMAND("key", PressKey);

}  // namespace drive
