/*
 * Redraws a label through one stored step, `draw`, which every source sets by way of Start.
 * OnFrame runs it when the timestamp changes, and the step itself notes in isUp whether the time
 * has run out. The action for that moment is called from OnFrame alone, after the drawing.
 */
#include "game/shell/widgets/CountdownLabel.h"

#include "game/battle/GameData.h"
#include "game/player/UserData.h"
#include "game/shell/CountDownTimerManager.h"

namespace game {

REGISTER_COMPONENT(CountdownLabel);

void CountdownLabel::Bind(Binder& bind) { BIND_PROPERTIES(pattern, clock, needsServerTime); }

void CountdownLabel::OnFrame() {
  // Tested before drawnAt is updated, so the first frame with a known server time draws at once.
  if (!draw || (needsServerTime && !GameData::Instance().initGameTime)) return;
  const std::int64_t now = UserData::GetTimeStamp();
  if (std::exchange(drawnAt, now) == now) return;
  // Copies, as either may give the label a new source.
  const Action drawStep = draw;
  drawStep();
  if (!isUp || !timeUpAction) return;
  const Action finish = timeUpAction;
  // Stop comes before the call, so that the action runs once and a new source that it sets is not
  // wiped.
  Stop();
  finish();
}

void CountdownLabel::CountCooldown(const std::string& name, Action onTimeUp) {
  // `stops` is noted now, as onTimeUp is moved away below. With an action, a cooldown that is up
  // reads as 0 and ends the count.
  const auto secondsLeft = [name, stops = static_cast<bool>(onTimeUp)]() -> std::optional<int> {
    const auto cooldown = CountDownTimerManager::Instance().GetCountDownTimer(name);
    if (!cooldown) return std::nullopt;
    return stops && cooldown->IsTimeUp() ? 0 : cooldown->GetCurrentTime();
  };
  Count(secondsLeft, std::move(onTimeUp));
}

void CountdownLabel::CountSeconds(std::function<int()> secondsLeft, Action onTimeUp) {
  Count(std::move(secondsLeft), std::move(onTimeUp));
}

void CountdownLabel::Show(std::function<std::string()> text) {
  Stop();
  Start([this, text = std::move(text)] { SetText(text()); });
}

void CountdownLabel::Stop() {
  draw = timeUpAction = nullptr;
  isUp = false;
  drawnAt.reset();
}

// A missing value keeps the old text and is not taken as time up. A value of -3 is shown as 0 and
// does count as up.
void CountdownLabel::Count(const Seconds& secondsLeft, Action onTimeUp) {
  Stop();
  timeUpAction = std::move(onTimeUp);
  Start([this, secondsLeft] {
    const auto left = secondsLeft();
    isUp = left && *left <= 0;
    if (!left) return;
    const int shown = std::max(*left, 0);
    SetText(Format(pattern, clock == ClockStyle::MS ? ClockTextMS(shown) : ClockTextHMS(shown)));
  });
}

void CountdownLabel::Start(Action drawStep) {
  draw = drawStep;
  drawStep();
}

void CountdownLabel::SetText(std::string text) { GetNode().Get<Text>()->SetText(std::move(text)); }

}  // namespace game
