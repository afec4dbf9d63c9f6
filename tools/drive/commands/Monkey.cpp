/*
 * Plays the game with random taps, drags and waits, and reports what that reached. RunMonkey
 * alternates between observing and acting: it notes the open windows, lets MonkeyWatch check, then
 * has the Monkey act once and collects the handlers that ran. The Monkey and its watch are shared
 * through Global, so a second run continues the same random stream and use counts.
 */
#include "drive/Finger.h"
#include "drive/MonkeyWatch.h"
#include "drive/Sight.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Running.h"

namespace drive {
namespace {

constexpr int kTapPercent = 76;
constexpr int kDragPercent = 12;
constexpr float kLongestWait = 2;
constexpr float kDragSeconds = 0.3F;
/// Long enough never to count as a tap.
constexpr float kShortestDrag = 60, kLongestDrag = 360;

/// Plays at random, from a stream of its own so that the game's draws are those of the seed.
class Monkey {
 public:
  void Act(Driver& driver) {
    const int roll = random.Int(0, 100);
    // The rolls run from 0 to 99: below 76 is a tap, 76 to 87 a drag, and 88 to 99 neither. A tap
    // or drag that finds no target also ends in the wait below.
    const bool hasActed =
        roll < kTapPercent ? TapSomething(driver) : roll < kTapPercent + kDragPercent && DragSomething(driver);
    if (!hasActed) driver.RunSeconds(random.Float(0, kLongestWait));
  }

 private:
  struct Target {
    std::string name;
    Vec2 point;
  };

  template <class Listener>
  static List<Target> Targets() {
    List<Target> targets;
    for (const Sighting& each : LookAtUi()) {
      if (!Running<Listener>(*each.node) || Registry::Get().forbiddenHandlers.Contains(each.Handler())) continue;
      const auto point = each.TapPoint();
      if (point) targets.push_back({each.Handler().empty() ? each.node->Path() : each.Handler(), *point});
    }
    return targets;
  }

  /// Of two at random, the one used less: this spreads the taps over more of the game.
  Vec2 Pick(const List<Target>& targets) {
    const Target& first = targets[random.Int(0, targets.Count())];
    const Target& second = targets[random.Int(0, targets.Count())];
    // A name not used before enters the map as 0, and a tie goes to the first. With 3 uses against
    // 1, the second is chosen. Callers must pass a list that isn't empty.
    const Target& chosen = uses[second.name] < uses[first.name] ? second : first;
    ++uses[chosen.name];
    return chosen.point;
  }

  bool TapSomething(Driver& driver) {
    if (InputField::Editing()) {
      InputQueue::CommitText(Str(random.Int(0, 100)));
      driver.RunFrames();
    }
    // Collected after the typing and its frames, so that the points fit the interface as it is
    // now.
    const auto targets = Targets<PressListener>();
    if (!targets.empty()) Tap(driver, Pick(targets));
    return !targets.empty();
  }

  bool DragSomething(Driver& driver) {
    const auto targets = Targets<DragListener>();
    if (targets.empty()) return false;
    const Vec2 from = Pick(targets);
    const float angle = random.Float(0, 2 * kPi), length = random.Float(kShortestDrag, kLongestDrag);
    Drag(driver, from, from + Vec2(std::cos(angle), std::sin(angle)) * length, kDragSeconds);
    return true;
  }

  RandomStream random{GetDevice().seed};
  std::map<std::string, int> uses;
};

void AddNew(List<std::string>& known, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!known.Contains(name)) known.push_back(name);
  }
}

Json RunMonkey(Driver& driver, Arguments& arguments) {
  List<std::string> windows, handlers;
  // Drops the handlers that ran before this command, so that they aren't credited to the monkey.
  TakeHandlersRun();
  for (int left = arguments.Int();; --left) {
    if (driver.HasQuit()) Fail("The monkey quit the game, after " + Join(handlers, ", "));
    for (const auto source : Registry::Get().windowSources) AddNew(windows, source());
    MonkeyWatch& watch = Global<MonkeyWatch>();
    watch.Check();
    // Tested after the observation, so the outcome of the last act is covered too: 3 acts come
    // with 4 checks.
    if (left <= 0) {
      return Json::Object({{"windows", windows}, {"handlers", handlers}, {"longestStay", watch.LongestStay()}});
    }
    Global<Monkey>().Act(driver);
    AddNew(handlers, TakeHandlersRun());
  }
}

}  // namespace

DRIVE_COMMAND("monkey", RunMonkey);

}  // namespace drive
