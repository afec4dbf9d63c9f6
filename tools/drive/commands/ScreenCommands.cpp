// What there is to see.

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Running.h"

namespace drive {
namespace {

constexpr float kEdgeTolerancePixels = 1;

// Gives x, y, width and height in whole pixels. The corner pairs min.x with max.y because the
// interface's y grows upwards, and FlipY turns its upper edge into the top one.
Json WindowRect(const Rect& rect) {
  const Vec2 corner = FlipY({rect.min.x, rect.max.y}), size = rect.Size();
  return Json::Array({RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)});
}

Json Describe(const Sighting& seen) {
  Json entry = Json::Object({{"path", seen.node->Path()}, {"rect", WindowRect(seen.rect)}});
  if (auto* text = Running<Text>(*seen.node)) entry.Set("text", text->ShownText());
  const std::string handler = seen.Handler();
  if (!handler.empty()) entry.Set("handler", handler);
  // Only nodes that could be tapped get this entry, so its absence means "not a control" and false
  // means "can't be reached now".
  if (!handler.empty() || Running<PressListener>(*seen.node)) entry.Set("reachable", seen.TapPoint().has_value());
  return entry;
}

Json Tree(Driver&, Arguments&) {
  Json tree = Json::Array();
  for (const Sighting& each : LookAtUi()) {
    if (each.IsVisible()) tree.Add(Describe(each));
  }
  return tree;
}

Json Texts(Driver&, Arguments& arguments) {
  const std::string name = arguments.Rest();
  const auto roots = name.empty() ? List<Sighting>() : FindControls(name);
  if (!name.empty() && roots.empty()) Fail(name + " is absent");
  Json texts = Json::Array();
  for (const Sighting& each : LookAtUi()) {
    auto* text = Running<Text>(*each.node);
    // An empty list of roots can only mean that no name was given, since an absent name has failed
    // above. Otherwise a text under any control of that name counts.
    const bool isWanted = roots.empty() || std::ranges::any_of(roots, [&](const Sighting& root) {
                            return each.node->IsUnder(*root.node);
                          });
    if (text != nullptr && isWanted && each.IsVisible() && !text->GetText().empty()) texts.Add(text->ShownText());
  }
  return texts;
}

bool LeavesScreen(const Sighting& seen) {
  // The screen is widened by 1 pixel on each side, so an edge at -0.5 from rounding is accepted
  // and one at -2 is reported.
  const Rect screen{Vec2(-kEdgeTolerancePixels), GetDevice().screenSize + kEdgeTolerancePixels};
  // Masked nodes are exempt, since content such as the rows of a scrolled list may well lie beyond
  // the screen.
  return !seen.isMasked && !(screen.Contains(seen.rect.min) && screen.Contains(seen.rect.max));
}

Json Lint(Driver&, Arguments&) {
  Json problems = Json::Array();
  // Empty and fully transparent texts are skipped. The two tests are independent, so one text can
  // be listed twice, once for each problem.
  for (const Sighting& each : LookAtUi()) {
    auto* text = Running<Text>(*each.node);
    if (text == nullptr || text->GetText().empty() || text->Alpha() <= 0) continue;
    if (text->IsCramped()) problems.Add(Describe(each).Set("problem", "cramped"));
    if (LeavesScreen(each)) problems.Add(Describe(each).Set("problem", "off screen"));
  }
  return problems;
}

Json Shot(Driver& driver, Arguments& arguments) {
  if (arguments.IsEmpty()) Fail("A file name is missing");
  // The layout is brought up to date first, so that the picture includes changes made since the
  // last frame.
  for (const auto& canvas : Canvas::All()) RebuildLayout(canvas);
  driver.GetRenderer().DrawFrame();
  driver.GetRenderer().SavePng(arguments.Rest());
  return {};
}

Json Render(Driver& driver, Arguments& arguments) {
  const bool on = arguments.Switch();
  // Called for its effect alone: the renderer is obtained before drawing is switched on, and not
  // asked for when it is switched off.
  if (on) driver.GetRenderer();
  driver.drawsEveryFrame = on;
  return {};
}

Json Stats(Driver& driver, Arguments&) { return driver.stats.Take(); }

}  // namespace

DRIVE_COMMAND("tree", Tree);
DRIVE_COMMAND("texts", Texts);
DRIVE_COMMAND("lint", Lint);
DRIVE_COMMAND("shot", Shot);
DRIVE_COMMAND("render", Render);
DRIVE_COMMAND("stats", Stats);

}  // namespace drive
