#pragma once

#include "game/Game.h"

namespace game {

/// What a platform's video player offers. Times are in seconds, and it keeps them within the video itself.
class VideoPlayer : public Component {
 public:
  enum class State { Stopped, Playing, Paused };

  virtual State GetState() const = 0;
  virtual void SetState(State state) = 0;
  virtual double Length() const = 0;
  virtual double Position() const = 0;
  virtual void Seek(double position) = 0;
  virtual void SetSpeed(float speed) = 0;

  Event<> onEndReached;
};

/// The controls of one video player.
class Video final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnFirstRun() override;

  void CloseVideo();
  void StartVideo();
  void PauseVideo();
  void PlaySpeed(float speed) { videoPlayer->SetSpeed(speed); }
  void Next();
  void Last();

  Ref<VideoPlayer> videoPlayer;
  /// Runs when the video ends or is closed.
  Action playEndCallback;

 private:
  void EndReached() const;
};

}  // namespace game
