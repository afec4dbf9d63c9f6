/*
 * Turns pointer events into a press that shrinks the button, springs it back and then calls
 * onClick. GameEntry::isButtonDown is shared by all buttons and lets one press through at a time;
 * isCallBack remembers that this button's press was accepted, and isPointDown that it is held. A
 * press sets all three, the release starts the spring, and the click that follows frees the shared
 * flag. Breathing buttons pulse between presses, on the ButtonScale event and after a release.
 */
#include "game/shell/widgets/ButtonAnimation.h"

#include "engine/audio/Audio.h"
#include "engine/ui/ClipPlayer.h"
#include "game/shell/GameEntry.h"

namespace game {
namespace {

constexpr float kPressedScale = 0.9F;
constexpr float kPressTime = 0.1F;
// The two halves of the breathing pulse, in seconds.
constexpr float scaleTime1 = 0.5F;
constexpr float scaleTime2 = 0.7F;

}  // namespace

REGISTER_COMPONENT(ButtonAnimation);

void ButtonAnimation::Bind(Binder& bind) {
  Button::Bind(bind);
  BIND_PROPERTIES(btntype, btnstate);
  // Named apart from the fields of the windows around it, which an inner field would hide.
  bind.Field("buttonGlow", glowImg, Binder::Need::Optional);
  bind.Field("buttonClips", Animation, Binder::Need::Optional);
}

void ButtonAnimation::OnCreated() {
  Button::OnCreated();
  scaleListener = EventBus::Add(GameEventEnum::ButtonScale, Weak([this](const EventArgs&) { ReceviceButtonScale(); }));
}

// A button that is hidden while held never hears its release.
void ButtonAnimation::OnDisabled() {
  // Only the button that is held may clear the shared flag; any other one being hidden would free
  // a press that is not its own.
  if (!std::exchange(isPointDown, false)) return;
  GameEntry::isButtonDown = isCallBack = false;
  ScaleTo(1, kPressTime);
}

void ButtonAnimation::OnDestroyed() { EventBus::Remove(scaleListener); }

// A repeated press during a hold or a spring back is ignored and leaves isCallBack alone. A press
// while another button is down, or on a disabled one, clears it, so that its click does nothing.
void ButtonAnimation::OnPointerDown(const PointerEvent&) {
  if (IsNomal() && (isPointDown || release.IsActive())) return;
  isCallBack = IsNomal() && !GameEntry::isButtonDown;
  if (!isCallBack) return;
  GameEntry::isButtonDown = isPointDown = true;
  tween::Kill(this);
  ScaleTo(kPressedScale, kPressTime);
}

void ButtonAnimation::OnPointerUp(const PointerEvent&) {
  const bool wasHeld = std::exchange(isPointDown, false);
  // A button disabled during the hold gives up its action and frees the shared flag here, because
  // OnPointerClick returns early for it.
  if (!IsNomal()) {
    isCallBack = false;
    if (!wasHeld) return;
    GameEntry::isButtonDown = false;
  }
  ScaleTo(1, UpBtnTime).OnComplete([this] {
    // Put off by a step, since ButtonPingpong does not scale while `release` is active, and that
    // runs just as long as this tween.
    if (btntype == BtnType::BREATHE) After(0, [this] { ButtonPingpong(); });
  });
  release = tween::LocalRotate(this, Vec3(0), UpBtnTime).SetUnscaled();
}

void ButtonAnimation::OnPointerExit(const PointerEvent&) { (IsNomal() ? GameEntry::isButtonDown : isCallBack) = false; }

void ButtonAnimation::OnPointerClick(const PointerEvent&) {
  // Taken and cleared at once, so that one press acts once.
  const bool acts = std::exchange(isCallBack, false);
  if (!IsNomal()) return;
  Audio::Play("button");
  if (acts) {
    // Another tap may have closed the window while this one sprang back.
    ScaleTo(1, UpBtnTime).OnComplete([this] {
      if (IsRunning()) onClick();
    });
  }
  GameEntry::isButtonDown = false;
}

// Without clips nothing changes, not even the type, and a repeated type is ignored even with
// another animName. A given name wins over the type; without one, STATIC plays "stand" and the
// other types leave the clip as it is.
void ButtonAnimation::SetType(BtnType type, const std::string& animName) {
  if (!Animation || std::exchange(btntype, type) == type) return;
  const bool breathes = type == BtnType::BREATHE;
  UpBtnTime = breathes ? 0.03F : 0.045F;
  if (glowImg) glowImg->SetActive(breathes);
  if (breathes) ScaleTo(1, 0.01F);
  if (breathes && glowImg) tween::Fade(glowImg, 0, 0.01F);
  if (!animName.empty()) {
    Animation->Play(animName, true);
  } else if (type == BtnType::STATIC) {
    Animation->Play("stand");
  }
}

void ButtonAnimation::ReceviceButtonScale() {
  if (btntype == BtnType::STATIC) return;
  if (glowImg) glowImg->SetActive(true);
  if (IsNomal()) ButtonPingpong();
}

// One pulse of 1.2 seconds, not a loop: growth for 0.5, then shrinking for 0.7, delayed until the
// first half is over. The glow runs even during a press, but the scale is left to the press.
void ButtonAnimation::ButtonPingpong() {
  if (glowImg) {
    tween::Fade(glowImg, 1, scaleTime1).SetEase(Ease::InSine);
    tween::Fade(glowImg, 0, scaleTime2).SetDelay(scaleTime1).SetEase(Ease::OutQuad);
  }
  if (isPointDown || release.IsActive()) return;
  ScaleTo(1.04F, scaleTime1).SetEase(Ease::InSine);
  ScaleTo(0.97F, scaleTime2).SetDelay(scaleTime1).SetEase(Ease::OutQuad);
}

Tween ButtonAnimation::ScaleTo(float scale, float seconds) {
  return tween::Scale(this, {scale, scale, 1}, seconds).SetUnscaled();
}

}  // namespace game
