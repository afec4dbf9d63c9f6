/*
 * Splits an amount among tokens and runs one Fly routine for each, which waits its turn, pops the
 * token up, and chains a sink and a flight to the counter. Landing bounces the counter, destroys
 * the token and reports its share to onLanding. CoinEffect builds the common part of a flight from
 * its bound nodes and passes landings on to CallBack, while its two subclasses set the origin and
 * the timing.
 */
#include "game/player/rewards/TokenFlight.h"

#include "engine/audio/Audio.h"

namespace game {
namespace {

constexpr float kSecondsBetweenTokens = 0.08F;
constexpr float kFadeSeconds = 0.04F, kGrowSeconds = 0.4F;
constexpr float kSinkDepth = 0.6F, kSinkSeconds = 0.6F, kSinkSecondsPerIndex = 0.04F;
constexpr float kFlyingSpeed = 9;

/// One token of a flight of `count`.
struct Token {
  int index, count, share;
  Vec3 start;
};

/// One of the spots, off by fewer than `jitter` hundredths.
float NearOneOf(const List<float>& spots, int jitter) {
  // Each spot is equally likely. Seven spots draw from 0 up to 6999, and 6999 / 1000 gives the
  // last index, 6; this relies on Random::Int leaving out its upper bound.
  const float spot = spots[Random::Int(0, spots.Count() * 1000) / 1000];
  // The difference of two draws favours small shifts: a jitter of 5 gives -0.04 to 0.04, most
  // often near 0.
  const int more = Random::Int(0, jitter), less = Random::Int(0, jitter);
  return spot + static_cast<float>(more - less) / 100;
}

Vec3 DrawOffset(TokenFlight::Scatter scatter) {
  if (scatter == TokenFlight::Scatter::None) return Vec3(0);
  if (scatter == TokenFlight::Scatter::Line) return {NearOneOf({-1, -0.5F, -0.1F, 0, 0.1F, 0.5F, 1}, 5), 0, 0};
  return {NearOneOf({-0.4F, -0.25F, -0.1F, 0, 0.1F, 0.25F, 0.4F}, 5), NearOneOf({-0.1F, -0.06F, -0.02F}, 2), 0};
}

Ref<Node> PopUp(const TokenFlight& flight, Vec3 start) {
  Audio::Play("ui_coin_out");
  const Ref<Node> node = flight.token.Instantiate(flight.parent);
  node->SetPosition(start);
  node->SetLocalScale(0);
  node->Get<Image>()->SetAlpha(0);
  tween::Fade(node->Get<Image>(), 1, kFadeSeconds);
  tween::Scale(node, 1, kGrowSeconds);
  return node;
}

void Land(const TokenFlight& flight, Token token, const Ref<Node>& node) {
  if (flight.target) TokenFlight::PlayScale(flight.target->Parent());
  node->Destroy();
  Audio::Play("ui_coin_reward");
  if (flight.onLanding) flight.onLanding(token.share, token.index == token.count - 1);
}

Routine Fly(Ref<Component> owner, TokenFlight flight, Token token) {
  // The first token waits 0.08 seconds and the tenth 0.8, so they appear one by one.
  co_await Seconds(kSecondsBetweenTokens * static_cast<float>(token.index + 1));
  const Ref<Node> node = PopUp(flight, token.start);
  // Read after the wait, so a token heads for where the counter is when it pops up.
  const Vec3 goal = flight.target->Position();
  const float hover = flight.hoverSeconds + flight.hoverSecondsPerToken * static_cast<float>(token.count);
  const float sinking = kSinkSeconds + kSinkSecondsPerIndex * static_cast<float>(token.index);
  // The sink starts after the hover, and the flight below after both. In a FlyCoins flight of ten,
  // the last token hovers 0.3 seconds, sinks for 0.96 and sets off at 1.26.
  tween::Move(node, token.start - kSinkDepth * kUp, sinking).SetDelay(hover);
  // Without a fixed time the speed is constant: a distance of 4.5 takes half a second.
  tween::Move(node, goal, flight.flySeconds.value_or(Distance(token.start, goal) / kFlyingSpeed))
      .SetEase(Ease::InCubic)
      .SetDelay(hover + sinking)
      .OnComplete(owner->Weak([flight, token, node] { Land(flight, token, node); }));
}

}  // namespace

void TokenFlight::Launch(Component& owner, int amount, int tokens) const {
  if (amount < 1) return;
  const int share = Divide(amount, tokens);
  for (int index = 0; index < tokens; ++index) {
    // Makes the shares add up to the amount: 25 over ten tokens is 2 for each of the first nine
    // and 7 for the last.
    const int carried = index == tokens - 1 ? amount - share * index : share;
    owner.StartRoutine(Fly(owner, *this, {index, tokens, carried, origin + DrawOffset(scatter)}));
  }
}

void TokenFlight::LandAll(AnyNode parent) {
  // Landing still reports each share. Tokens that have yet to pop up are not children and are not
  // reached.
  for (const Ref<Node>& token : parent->Children()) tween::Complete(token);
}

void TokenFlight::PlayScale(AnyNode counter) {
  // Each delay is the sum of the times before it, so the four steps follow one another and end at
  // scale 1 after 0.11 seconds.
  tween::Scale(counter, 0.8F, 0.02F);
  tween::Scale(counter, 1.04F, 0.02F).SetDelay(0.02F);
  tween::Scale(counter, 0.92F, 0.02F).SetDelay(0.04F);
  tween::Scale(counter, 1, 0.05F).SetDelay(0.06F);
}

REGISTER_COMPONENT(FlyCoins);
REGISTER_COMPONENT(CoinsAnimation);

void CoinEffect::PlayComplete() {
  if (fxParent) TokenFlight::LandAll(fxParent);
}

TokenFlight CoinEffect::Flight() {
  // A copy runs, as the callback may set the next one.
  const auto report = [this](int share, bool isLast) {
    if (const TokenFlight::Landing callback = CallBack) callback(share, isLast);
  };
  return {.token = goldPrefab, .parent = fxParent, .target = goldIcon, .onLanding = report};
}

void FlyCoins::AddCoin(int amount) {
  TokenFlight flight = Flight();
  flight.origin = fxParent->Position();
  flight.hoverSeconds = 0;
  flight.hoverSecondsPerToken = 0.03F;
  flight.Launch(*this, amount);
}

void CoinsAnimation::AddCoin(int amount, int tokens) {
  TokenFlight flight = Flight();
  flight.origin = beginPos + kUp;
  flight.scatter = TokenFlight::Scatter::Line;
  flight.hoverSeconds = 0.5F;
  flight.hoverSecondsPerToken = 0.1F;
  flight.flySeconds = 0.8F;
  flight.Launch(*this, amount, tokens);
}

}  // namespace game
