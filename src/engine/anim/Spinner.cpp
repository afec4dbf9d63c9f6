/*
 * Animates a node from its authored pose, working out each value from the time since it was last
 * enabled. Nothing is added up from frame to frame, so errors don't build up and enabling starts
 * over. Properties without a curve or spin are left to other code.
 */
#include "engine/anim/Spinner.h"

#include "engine/core/Time.h"
#include "engine/render/Emitter.h"
#include "engine/render/Model.h"
#include "engine/scene/Binder.h"

namespace engine {

REGISTER_COMPONENT(Spinner);

void Spinner::Bind(Binder& bind) { BIND_PROPERTIES(spin, period, loop, sizes, moves, alphas, travel); }

void Spinner::OnCreated() {
  restPosition = GetNode().LocalPosition();
  restRotation = GetNode().LocalRotation();
  restScale = GetNode().LocalScale();
}

void Spinner::OnEnabled() {
  time = 0;
  // Sets the starting pose at once, without waiting for the next `OnFrame`.
  Apply();
}

void Spinner::OnFrame() {
  time += Time::Delta();
  Apply();
}

void Spinner::Apply() {
  Node& node = GetNode();
  // A period of zero or less keeps the curves at their start; `spin` goes on regardless.
  const float laps = period > 0 ? time / period : 0;
  // After 2.25 laps a looping curve is at 0.25.
  const float t = loop ? laps - std::floor(laps) : laps;
  if (spin != Vec3(0)) node.SetLocalRotation(restRotation * FromEuler(spin * time));
  if (!sizes.empty()) node.SetLocalScale(restScale * SampleEvenly(sizes, t, 1));
  if (!moves.empty()) node.SetLocalPosition(restPosition + travel * SampleEvenly(moves, t, 0));
  if (auto* model = alphas.empty() ? nullptr : node.Peek<Model>()) model->SetAlpha(SampleEvenly(alphas, t, 1));
}

}  // namespace engine
