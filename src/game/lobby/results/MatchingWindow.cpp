/*
 * Runs a timed wait and a countdown, then loads the battle scene. OnOpen picks the length of the
 * wait and starts Match, which checks the network after each second and gives up when it is gone.
 */
#include "engine/ui/ClipPlayer.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/ActivityTables.h"

namespace game {

/// Looks for opponents for a few seconds, counts down from three and starts the match.
class MatchingWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;

 private:
  static constexpr int kCountdown = 3;

  Routine Match(int wait);
  bool CloseIfOffline();

  Ref<ClipPlayer> anim;
  Ref<Text> timeText, numText;
};

REGISTER_WINDOW(MatchingWindow);

void MatchingWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(anim, timeText, numText);
}

void MatchingWindow::OnOpen() {
  timeText->SetText("0:00");
  anim->Play("start", true);
  const auto row = DataActivityConfig::Row("A");
  // The wait is drawn between the two table values; a draw of 7 shows 0:01 to 0:07.
  StartRoutine(Match(Random::Int(row.Int(ActivityConfigType::MatchTime1), row.Int(ActivityConfigType::MatchTime2))));
}

Routine MatchingWindow::Match(int wait) {
  for (int elapsed = 1; elapsed <= wait; ++elapsed) {
    co_await Seconds(1);
    timeText->SetText(Format("0:{0:00}", elapsed));
    if (CloseIfOffline()) co_return;
  }
  anim->Play("playgame", true);
  numText->SetText(Str(kCountdown));
  // The 3 is already on screen, so the loop shows 2, 1 and 0, and the scene changes right after 0.
  for (int left = kCountdown - 1; left >= 0; --left) {
    co_await Seconds(1);
    numText->SetText(Str(left));
    if (CloseIfOffline()) co_return;
  }
  GameEntry::ChangeScene(ApplicationManager::GameScene);
}

// True means the window has been told to close, so Match must stop there or it would still change
// scene.
bool MatchingWindow::CloseIfOffline() {
  if (GetDevice().networkReachable) return false;
  UIManager::OpenTip("网络异常");
  OnClickClose();
  return true;
}

}  // namespace game
