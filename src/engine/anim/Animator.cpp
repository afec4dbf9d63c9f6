/*
 * Moves the clips of a model forward in time and turns the current moment into part transforms. In
 * the animation phase `Animators` has the animators on its roster advance; `Advance` moves the
 * clock, fires due events and goes on to a following clip, while `Pose` only reads the outcome.
 * `clip` and `fadingClip` point into the clips of `model`, so they hold only as long as it does.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/render/ModelData.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

constexpr float kBlendSeconds = 0.1F;
/// A frame longer than this many clips drops the rest of its time.
constexpr int kMostClipsAFrame = 8;

PartPose Blend(const PartPose& from, const PartPose& to, float t) {
  return {Lerp(from.offset, to.offset, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
}

}  // namespace

/// Steps every running animator.
struct Animators {
  Animators() {
    AtPhase(Phase::Animation, [this] {
      const float seconds = Time::Delta();
      roster.ForEach([seconds](Animator& animator) { animator.Advance(seconds * animator.speed); });
    });
  }

  Roster<Animator> roster;
};

REGISTER_COMPONENT(Animator);

void Animator::Bind(Binder& bind) {
  BIND_PROPERTIES(start, speed);
  BIND_SIGNALS(onEvent);
}

void Animator::OnEnabled() { Global<Animators>().roster.Join(*this); }

void Animator::OnDisabled() {
  if (!GetNode().IsActiveInHierarchy()) Restart();
}

void Animator::Trigger(std::string_view name) {
  if (const Clip* wanted = model ? model->FindClip(name) : nullptr) Play(*wanted);
}

float Animator::ClipLength(std::string_view name) const {
  const Clip* wanted = model ? model->FindClip(name) : nullptr;
  return wanted != nullptr ? wanted->length : 0;
}

std::string_view Animator::ClipName() const { return clip != nullptr ? clip->name : std::string_view(); }

void Animator::Restart() {
  const auto* holder = GetNode().Peek<ModelHolder>();
  model = holder != nullptr ? holder->GetModel() : nullptr;
  clip = fadingClip = nullptr;
  // Counts even when there is nothing to play, so that `FireDueEvents` stops before it touches a
  // null clip.
  ++playCount;
  if (!model || model->clips.empty()) return;
  const Clip* chosen = model->FindClip(start);
  Play(chosen != nullptr ? *chosen : model->clips[0]);
}

void Animator::Play(const Clip& next) {
  // A clip that was replaced before its first frame never showed, so the blend still starts from the one before.
  if (time > 0 || fadingClip == nullptr) {
    fadingClip = clip;
    fadingTime = time;
  }
  fadeLeft = fadingClip != nullptr ? kBlendSeconds : 0;
  clip = &next;
  time = 0;
  nextEvent = 0;
  ++playCount;
}

void Animator::Advance(float seconds) {
  if (clip == nullptr || !(seconds > 0)) return;
  time += seconds;
  fadeLeft -= seconds;
  // In a loop of 0.5 s, a step from 0.45 to 0.65 fires what is left of this lap, then starts the
  // next at 0.15 and fires what is due by then.
  for (int lap = 0; lap < kMostClipsAFrame; ++lap) {
    if (!FireDueEvents() || time < clip->length) return;
    const float excess = time - clip->length;
    // `Play` keeps `time` as the pose to fade from, so it must stand at the clip's end and not
    // past it.
    time = clip->length;
    if (!clip->loops && clip->next < 0) return;
    if (!clip->loops) Play(model->clips[clip->next]);
    nextEvent = 0;
    time = excess;
  }
  time = 0;
}

/// False once a listener has changed the clip or stopped the animator.
bool Animator::FireDueEvents() {
  // The count also changes when a listener starts the same clip again, which comparing clips would
  // miss.
  const unsigned playing = playCount;
  while (nextEvent < clip->events.size() && clip->events[nextEvent].time <= time) {
    Guard("Clip event: ", [this] { onEvent(clip->events[nextEvent++].name); });
    if (playCount != playing || !IsRunning()) return false;
  }
  return true;
}

void Animator::Pose(std::span<Mat4> parts) const {
  if (clip == nullptr) return;
  for (int index = 0; index < std::min(model->parts.Count(), static_cast<int>(parts.size())); ++index) {
    const ModelPart& part = model->parts[index];
    PartPose pose = clip->PoseOf(index, time);
    // The old clip stands still at `fadingTime`; its weight falls from 1 to 0, so 0.025 s before
    // the end it is a quarter.
    if (fadeLeft > 0) pose = Blend(pose, fadingClip->PoseOf(index, fadingTime), fadeLeft / kBlendSeconds);
    Mat4 local = Compose(part.pivot + pose.offset, pose.rotation, pose.scale);
    // Takes the turned and scaled pivot off again, so that the part turns about its pivot and not
    // about the model's origin.
    local[3] -= local * Vec4(part.pivot, 0);
    // Reads the parent's finished matrix, so a parent must come before its children in `parts`.
    parts[index] = part.parent < 0 ? local : parts[part.parent] * local;
  }
}

}  // namespace engine
