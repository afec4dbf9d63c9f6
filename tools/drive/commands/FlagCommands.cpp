// How the flags of a battle read where they meet, frame by frame.

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/ui/Running.h"
#include "engine/ui/Screen.h"
#include "game/battle/match/GameView.h"
#include "game/battle/teams/FlageImage.h"

namespace drive {
namespace {

/// A text under this share of cover still reads; above the second it is gone rather than garbled.
constexpr float kReadable = 0.1F, kGone = 0.9F;
/// Below this opacity what lies beneath shows through and mixes with what lies on top.
constexpr float kSolid = 0.99F;
constexpr int kSamplesAcross = 16, kSamplesDown = 4;

/// Something that the HUD draws: its place on the screen, its place in the drawing order, and the flag it belongs to.
struct Drawn {
  Rect rect;
  std::tuple<int, int, int> order;
  int flag = -1;
  float alpha = 1;
  bool isTaunt = false, isTimerOrBanner = false;
};

/// A name or a power figure, where its letters stand.
struct Reading {
  Rect rect;
  std::tuple<int, int, int> order;
  int flag;
};

int FlagOf(const Node& node, const List<Ref<FlageImage>>& flags) {
  for (int index = 0; index < flags.Count(); ++index) {
    if (node.IsUnder(flags[index]->GetNode()) || &node == &flags[index]->GetNode()) return index;
  }
  return -1;
}

float AlphaOf(const Node& node, const Graphic& graphic) {
  float alpha = graphic.Alpha();
  if (const auto* group = Running<AlphaGroup>(node)) alpha *= group->Alpha();
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (const auto* group = Running<AlphaGroup>(*above)) alpha *= group->Alpha();
  }
  return alpha;
}

/// The canvas's sort order or that of the nearest override, and where that layer began in the walk.
std::optional<std::pair<int, int>> OwnLayer(const Node& node, const std::map<const Node*, int>& walked) {
  if (const auto* sorting = Running<SortOverride>(node)) return std::pair{sorting->sortOrder, walked.at(&node)};
  if (const auto* canvas = Running<Canvas>(node)) return std::pair{canvas->sortOrder, walked.at(&node)};
  return std::nullopt;
}

std::pair<int, int> LayerOf(const Node& node, const std::map<const Node*, int>& walked) {
  if (const auto layer = OwnLayer(node, walked)) return *layer;
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (const auto layer = OwnLayer(*above, walked)) return *layer;
  }
  return {0, 0};
}

/// The letters' own box, which may be smaller than the text's rectangle.
Rect LettersOf(const Sighting& seen, Text& text) {
  const Vec2 size = seen.node->Size(), pixels = seen.rect.Size();
  if (size.x <= 0 || size.y <= 0) return seen.rect;
  const Vec2 letters = glm::min(text.PreferredSize() * pixels / size, pixels);
  const Vec2 middle = seen.rect.Center();
  return {middle - letters / 2.0F, middle + letters / 2.0F};
}

/// What the HUD draws, and the names and figures on its flags.
struct Frame {
  List<Drawn> drawn;
  List<Reading> readings;
};

/// What a walk of the HUD knows besides each node: where each layer began, and the parts that cover in a way of their
/// own. The banner is the HUD's one toast, found as the walk reaches it.
struct Walk {
  const GameView& view;
  std::map<const Node*, int> walked;
  List<Ref<Node>> bubbles;
  Ref<Node> timer, banner;
  Sprite rim{"Kit/outline"}, toast{"Kit/toast"};
};

bool IsIn(const Node& node, const Ref<Node>& part) { return part && (&node == part.Get() || node.IsUnder(*part)); }

void NoteReading(const Sighting& each, Text& text, const Reading& reading, Frame& frame) {
  const std::string& name = each.node->Name();
  if ((name == "nameText" || name == "rankText") && !text.GetText().empty()) frame.readings.push_back(reading);
}

void Note(const Sighting& each, int index, Walk& walk, Frame& frame) {
  auto* graphic = Running<Graphic>(*each.node);
  const float alpha = graphic != nullptr ? AlphaOf(*each.node, *graphic) : 0;
  if (alpha <= 0) return;
  const auto [sortOrder, layer] = LayerOf(*each.node, walk.walked);
  const std::tuple order{sortOrder, layer, index};
  const int flag = FlagOf(*each.node, walk.view.flags);
  auto* text = dynamic_cast<Text*>(graphic);
  auto* image = dynamic_cast<Image*>(graphic);
  const Rect rect = text != nullptr ? LettersOf(each, *text) : each.rect;
  if (text != nullptr && flag >= 0) NoteReading(each, *text, {rect, order, flag}, frame);
  if (image != nullptr && image->GetSprite() == walk.toast) walk.banner = each.node;
  // A frame's rim draws nothing over the middle of what it frames.
  if (image != nullptr && image->GetSprite() == walk.rim) return;
  const bool isTaunt = flag >= 0 && IsIn(*each.node, walk.bubbles[flag]);
  frame.drawn.push_back(
      {rect, order, flag, alpha, isTaunt, IsIn(*each.node, walk.timer) || IsIn(*each.node, walk.banner)});
}

Frame LookAtHud(const GameView& view) {
  const List<Sighting> seen = LookAtUi();
  Walk walk{view};
  for (int index = 0; index < seen.Count(); ++index) walk.walked[seen[index].node.Get()] = index;
  for (const Ref<FlageImage>& flag : view.flags) walk.bubbles.push_back(flag->GetNode().FindDeep("talkObj"));
  walk.timer = view.rectCanvas->FindDeep("timer");
  Frame frame;
  for (int index = 0; index < seen.Count(); ++index) {
    if (seen[index].node->IsUnder(*view.rectCanvas) && seen[index].IsVisible()) Note(seen[index], index, walk, frame);
  }
  return frame;
}

/// How a reading fares under what is drawn over it.
struct Cover {
  float byFlags = 0, byHud = 0;
  bool isMixed = false, byTaunt = false, byTimerOrBanner = false;
};

Cover CoverOf(const Reading& reading, const Frame& frame) {
  Cover cover;
  int byFlags = 0, byHud = 0;
  for (int across = 0; across < kSamplesAcross; ++across) {
    for (int down = 0; down < kSamplesDown; ++down) {
      const Vec2 share{(static_cast<float>(across) + 0.5F) / kSamplesAcross,
                       (static_cast<float>(down) + 0.5F) / kSamplesDown};
      const Vec2 point = reading.rect.min + reading.rect.Size() * share;
      bool flagged = false, hud = false;
      for (const Drawn& over : frame.drawn) {
        if (over.order <= reading.order || over.flag == reading.flag || !over.rect.Contains(point)) continue;
        (over.flag >= 0 ? flagged : hud) = true;
        if (over.flag >= 0 && over.alpha < kSolid) cover.isMixed = true;
        if (over.isTaunt) cover.byTaunt = true;
        if (over.isTimerOrBanner) cover.byTimerOrBanner = true;
      }
      byFlags += flagged ? 1 : 0;
      byHud += hud ? 1 : 0;
    }
  }
  constexpr float kSamples = kSamplesAcross * kSamplesDown;
  return {static_cast<float>(byFlags) / kSamples, static_cast<float>(byHud) / kSamples, cover.isMixed, cover.byTaunt,
          cover.byTimerOrBanner};
}

bool FlagsOverlap(const Frame& frame) {
  for (const Drawn& a : frame.drawn) {
    for (const Drawn& b : frame.drawn) {
      if (a.flag >= 0 && b.flag > a.flag && a.rect.Overlaps(b.rect)) return true;
    }
  }
  return false;
}

/// What one frame does to its names and figures: whether any is so.
struct Verdict {
  bool hides = false, garbles = false, mixes = false, hud = false, timerOrBanner = false, taunt = false;
  bool cuts = false, player = false;
};

/// Counts of frames, and of names and figures, over a stretch of play.
struct Tally {
  int frames = 0, overlapping = 0, hiding = 0, garbling = 0, obscuring = 0, mixing = 0, underHud = 0,
      underTimerOrBanner = 0;
  int underTaunt = 0, cut = 0, playerCovered = 0, readings = 0, hidden = 0, garbled = 0, coveredAThird = 0;

  void Judge(const Reading& reading, const Frame& frame, Verdict& verdict) {
    const Cover cover = CoverOf(reading, frame);
    const Rect screen{Vec2(-1), GetDevice().screenSize + 1.0F};
    const bool isGone = cover.byFlags >= kGone && !cover.isMixed;
    const bool isGarbled = cover.byFlags >= kReadable && !isGone;
    ++readings;
    hidden += isGone ? 1 : 0;
    garbled += isGarbled ? 1 : 0;
    coveredAThird += cover.byFlags > 0.3F ? 1 : 0;
    verdict.hides |= isGone;
    verdict.garbles |= isGarbled;
    verdict.mixes |= cover.isMixed;
    verdict.hud |= cover.byHud >= kReadable;
    verdict.timerOrBanner |= cover.byTimerOrBanner;
    verdict.taunt |= cover.byTaunt;
    verdict.cuts |= !(screen.Contains(reading.rect.min) && screen.Contains(reading.rect.max));
    verdict.player |= reading.flag == 0 && cover.byFlags + cover.byHud >= kReadable;
  }

  void Add(const Frame& frame) {
    Verdict verdict;
    for (const Reading& reading : frame.readings) Judge(reading, frame, verdict);
    const bool overlaps = FlagsOverlap(frame);
    ++frames;
    overlapping += overlaps ? 1 : 0;
    hiding += overlaps && verdict.hides ? 1 : 0;
    garbling += overlaps && verdict.garbles ? 1 : 0;
    obscuring += overlaps && (verdict.hides || verdict.garbles) ? 1 : 0;
    mixing += verdict.mixes ? 1 : 0;
    underHud += verdict.hud ? 1 : 0;
    underTimerOrBanner += verdict.timerOrBanner ? 1 : 0;
    underTaunt += verdict.taunt ? 1 : 0;
    cut += verdict.cuts ? 1 : 0;
    playerCovered += verdict.player ? 1 : 0;
  }

  Json ToJson() const {
    return Json::Object({{"frames", frames},
                         {"overlapping", overlapping},
                         {"hiding", hiding},
                         {"garbling", garbling},
                         {"obscuring", obscuring},
                         {"mixing", mixing},
                         {"underHud", underHud},
                         {"underTimerOrBanner", underTimerOrBanner},
                         {"underTaunt", underTaunt},
                         {"cut", cut},
                         {"playerCovered", playerCovered},
                         {"readings", readings},
                         {"hidden", hidden},
                         {"garbled", garbled},
                         {"coveredAThird", coveredAThird}});
  }
};

/// `flag-cover S` plays S seconds and counts, frame by frame: frames where flags overlap; of those, frames where a
/// name or power figure is wholly hidden by another flag, or partly covered or seen through one (garbled); frames
/// where one is seen through another flag (mixing), lies under the timer, the banner or a control, under another
/// flag's taunt, or leaves the screen; and frames where anything covers the player's own (team 1's).
Json FlagCover(Driver& driver, Arguments& arguments) {
  const float seconds = arguments.Float();
  arguments.ExpectEnd();
  if (!GameView::Instance) Fail("There is no battle");
  Tally tally;
  const float end = Time::UnscaledNow() + seconds;
  while (Time::UnscaledNow() < end && GameView::Instance && GameView::Instance->GetNode().IsActiveInHierarchy()) {
    driver.RunFrames(1);
    if (GameView::Instance && GameView::Instance->GetNode().IsActiveInHierarchy())
      tally.Add(LookAtHud(*GameView::Instance));
  }
  return tally.ToJson();
}

}  // namespace

DRIVE_COMMAND("flag-cover", FlagCover);

}  // namespace drive
