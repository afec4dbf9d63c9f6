/*
 * Drives one video player with buttons for closing, pausing, resuming and jumping. The natural end
 * and CloseVideo both lead to EndReached, which runs playEndCallback if one is set.
 */
#include "game/services/media/Video.h"

namespace game {
namespace {

using State = VideoPlayer::State;
constexpr double kSkipSeconds = 10;

}  // namespace

REGISTER_COMPONENT(Video);

void Video::Bind(Binder& bind) {
  BIND_FIELDS(videoPlayer);
  BIND_HANDLERS(CloseVideo, StartVideo, PauseVideo, Next, Last);
}

void Video::OnFirstRun() {
  videoPlayer->onEndReached.Add(Weak([this] { EndReached(); }));
  Logger::Info(Str("video totaltime ", videoPlayer->Length()));
}

void Video::EndReached() const {
  if (playEndCallback) playEndCallback();
}

void Video::CloseVideo() {
  videoPlayer->SetState(State::Stopped);
  EndReached();
}

void Video::StartVideo() {
  // Resumes only a paused video; a stopped one stays stopped.
  if (videoPlayer->GetState() == State::Paused) videoPlayer->SetState(State::Playing);
}

void Video::PauseVideo() {
  if (videoPlayer->GetState() == State::Playing) videoPlayer->SetState(State::Paused);
}

void Video::Next() { videoPlayer->Seek(videoPlayer->Position() + kSkipSeconds); }
// At 4 seconds this asks for -6, which the player itself brings back into the video.
void Video::Last() { videoPlayer->Seek(videoPlayer->Position() - kSkipSeconds); }

}  // namespace game
