/*
 * Plays clips on numbered channels by posing nodes at a time that grows each frame. Play puts a
 * fresh Playback on a channel; Step adds the scaled delta and Advance poses the clip, sends the
 * events that are due and calls Finish at the end. Skins are clips too, but are only posed at time
 * 0. Callbacks can change the channels at any point, so Advance checks with IsCurrent before it
 * goes on.
 */
#include "engine/ui/ClipPlayer.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/UiClip.h"

namespace engine {

REGISTER_COMPONENT(ClipPlayer);

/// Steps every running player in the animation phase.
struct ClipPlayers {
  ClipPlayers() {
    AtPhase(Phase::Animation, [this] {
      std::erase_if(created, [](const auto& player) { return !player; });
      // A callback may create or destroy players, so the loop walks a snapshot and tests each
      // reference again.
      for (const auto& player : created.Snapshot()) {
        if (player && player->IsRunning()) Guard("Clip: ", [&] { player->Step(); });
      }
    });
  }

  List<Ref<ClipPlayer>> created;
};

namespace {

using Clips = std::map<std::string, std::shared_ptr<UiClip>>;

void Define(Clips& clips, const Element& element) {
  const auto clip = std::make_shared<UiClip>(element);
  // A repeated name is not inserted, and counts as an error in the element.
  if (!clips.emplace(clip->name, clip).second) element.Fail("\"" + clip->name + "\" is defined twice");
}

const std::shared_ptr<UiClip>& Named(const Clips& clips, const std::string& name, const Node& owner) {
  if (!clips.contains(name)) Fail(owner.Path() + " has no clip or skin \"" + name + "\"");
  return clips.at(name);
}

}  // namespace

void ClipPlayer::Bind(Binder& bind) {
  BIND_PROPERTIES(autoplay, loop, skin, speed, unscaled, whenDone);
  BIND_SIGNALS(onComplete, onEvent);
  bind.Data("Clip", [this](const Element& element) { Define(clips, element); });
  bind.Data("Skin", [this](const Element& element) { Define(skins, element); });
}

void ClipPlayer::OnCreated() {
  Global<ClipPlayers>().created.push_back(this);
  AttachClips();
  if (!skin.empty()) SetSkin(skin);
}

// All at once and before any pose, so that each sees the nodes where the layout put them.
void ClipPlayer::AttachClips() {
  for (const Clips* group : {&clips, &skins}) {
    for (const auto& [name, clip] : *group) clip->Attach(GetNode());
  }
}

void ClipPlayer::OnEnabled() {
  if (!autoplay.empty() && !IsPlaying()) Play(autoplay, loop);
}

void ClipPlayer::OnDisabled() {
  // Takes the clip off channel 0, so enabling the node starts autoplay from the beginning. Without
  // autoplay, a clip keeps its place.
  if (!autoplay.empty()) Stop();
}

void ClipPlayer::Play(const std::string& name, bool looping, int channel) {
  const auto clip = Named(clips, name, GetNode());
  AttachClips();
  // A new object even for the same clip, as IsCurrent tells playbacks apart by address.
  channels[channel] = std::make_shared<Playback>(Playback{.clip = clip, .channel = channel, .isLooping = looping});
  clip->Pose(0);
}

float ClipPlayer::LengthOf(const std::string& name) const { return Named(clips, name, GetNode())->length; }

std::string ClipPlayer::Current(int channel) const {
  return channels.contains(channel) ? channels.at(channel)->clip->name : "";
}

bool ClipPlayer::IsPlaying(int channel) const { return channels.contains(channel) && !channels.at(channel)->hasEnded; }

void ClipPlayer::SetSkin(const std::string& name) {
  AttachClips();
  Named(skins, name, GetNode())->Pose(0);
  skin = name;
}

void ClipPlayer::Step() {
  // A negative speed counts as 0, so clips do not run backwards.
  const float seconds = std::max(speed * (unscaled ? Time::UnscaledDelta() : Time::Delta()), 0.0F);
  // The copy keeps each playback alive while callbacks replace or stop it. Channels come in
  // ascending order, so higher ones pose last and win.
  for (const auto snapshot = channels; const auto& [channel, playback] : snapshot) {
    if (playback->hasEnded) continue;
    playback->time += seconds;
    Advance(*playback);
  }
}

// Any callback may replace the clip, which then says nothing more.
void ClipPlayer::Advance(Playback& playback) {
  const UiClip& clip = *playback.clip;
  // A looping clip of length 1 at time 2.5 reaches its end twice here, sending its events each
  // time, and stays at 0.5 with the events up to there sent.
  while (IsCurrent(playback) && !playback.hasEnded) {
    clip.Pose(std::min(playback.time, clip.length));
    if (clip.events.HasIndex(playback.nextEvent) && clip.events[playback.nextEvent].time <= playback.time) {
      // The index moves on before the signal is sent, so a failing listener does not get the same
      // event again.
      Guard("Clip event: ", [&] { onEvent(clip.events[playback.nextEvent++].name); });
    } else if (playback.time >= clip.length) {
      Finish(playback);
    } else {
      return;
    }
  }
}

void ClipPlayer::Finish(Playback& playback) {
  // A looping clip without length must end as well, or Advance would never leave its loop.
  playback.hasEnded = !playback.isLooping || playback.clip->length <= 0;
  playback.time -= playback.clip->length;
  playback.nextEvent = 0;
  Guard("Clip end: ", [&] { onComplete(playback.clip->name); });
  // If a listener has started another clip on this channel or stopped it, the node is left as it
  // is.
  if (playback.isLooping || !IsCurrent(playback)) return;
  if (whenDone == WhenDone::Hide) SetActive(false);
  if (whenDone == WhenDone::Destroy) GetNode().Destroy();
}

bool ClipPlayer::IsCurrent(const Playback& playback) const {
  return channels.contains(playback.channel) && channels.at(playback.channel).get() == &playback;
}

}  // namespace engine
