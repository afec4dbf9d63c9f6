#include "engine/tween/Tween.h"

namespace engine {
namespace {

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(t * t); }

/// Pulls back by a tenth before it sets off.
float Back(float t) {
  constexpr float kPull = 1.70158F;
  return t * t * ((kPull + 1) * t - kPull);
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
float InOut(Curve in, float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

/// A fall and three hops, each a quarter as high as the one before.
float Bounce(float t) {
  const float x = t * 2.75F;
  if (x < 1) return x * x;
  const float reach = x < 2 ? 0.5F : x < 2.5F ? 0.25F : 0.125F;
  const float top = 3 - 3 * reach;
  return 1 - Quad(reach) + Quad(x - top);
}

float Elastic(float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3); }

}  // namespace

float Eased(Ease ease, float t) {
  if (!(t > 0) || t >= 1) return Clamp01(t);
  if (ease == Ease::Linear) return t;
  if (ease == Ease::OutBounce) return Bounce(t);
  if (ease == Ease::OutElastic) return Elastic(t);
  // The rest come in threes: in, out, and both.
  constexpr Curve kCurves[] = {Sine, Quad, Cubic, Quart, Back};
  const int index = ValueOf(ease) - ValueOf(Ease::InSine);
  const Curve curve = kCurves[index / 3];
  return index % 3 == 0 ? curve(t) : index % 3 == 1 ? Out(curve, t) : InOut(curve, t);
}

}  // namespace engine
