#pragma once

#include "game/Game.h"

namespace game {

/// `MS` shows hours only when there are some.
NAMED_ENUM(ClockStyle, HMS, MS);

/// Redraws the text on its node at once, and then each second while it is shown. A new source replaces the last.
class CountdownLabel final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnFrame() override;

  // `onTimeUp` runs once, never inside these calls, and the label then stops at zero.
  /// Without `onTimeUp` it counts on through the later periods. While there is no such cooldown the text stays.
  void CountCooldown(const std::string& name, Action onTimeUp = {});
  void CountSeconds(std::function<int()> secondsLeft, Action onTimeUp = {});
  /// For a text that is no plain clock; `pattern` is not applied.
  void Show(std::function<std::string()> text);
  void Stop();

  /// "{0}" stands for the clock.
  std::string pattern = "{0}";
  ClockStyle clock = ClockStyle::HMS;
  /// After the first drawing, stands still while the server's time is unknown.
  bool needsServerTime = false;

 private:
  using Seconds = std::function<std::optional<int>()>;

  void Count(const Seconds& secondsLeft, Action onTimeUp);
  void Start(Action drawStep);
  void SetText(std::string text);

  Action draw, timeUpAction;
  bool isUp = false;
  std::optional<std::int64_t> drawnAt;
};

}  // namespace game
