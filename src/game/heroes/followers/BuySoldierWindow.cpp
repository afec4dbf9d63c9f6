/*
 * Runs a card pick with one second chance. Opening the window lays out fresh face-down cards; a
 * pressed card plays its turn and then reports to the window through Instance, which locks the
 * cards and brings in the buttons. The video button greys the first card and frees the others for
 * another turn. Whether oldCard is set tells the first turn from the second.
 */
#include "game/heroes/followers/BuySoldierWindow.h"

#include "engine/audio/Audio.h"
#include "game/heroes/draws/CardFlip.h"
#include "game/shell/widgets/ButtonAnimation.h"

namespace game {
namespace {

// Three cards stand 220 apart, and the lower two are centred on the gaps between them, at -110 and
// 110.
const List<Vec3> kCardPlaces = {{-220, 0, 0}, {0, 0, 0}, {220, 0, 0}, {-110, -270, 0}, {110, -270, 0}};
constexpr float kLiftedScale = 1.2F;
constexpr float kSparkleDelay = 0.05F;
constexpr float kButtonGrowTime = 0.3F;

void Grow(const Ref<Node>& button) {
  button->SetActive(true);
  button->SetLocalScale(0);
  tween::Scale(button, 1, kButtonGrowTime);
}

}  // namespace

REGISTER_COMPONENT(BuySoldierCard);
REGISTER_WINDOW(BuySoldierWindow);

void BuySoldierCard::Bind(Binder& bind) {
  BIND_FIELDS(gameInfo, gameGrey, bgImg);
  BIND_PROPERTIES(bgSprite);
  BIND_HANDLERS(OnClickOpenCard);
}

void BuySoldierCard::OnCreated() {
  gameGrey->SetActive(false);
  gameInfo->SetActive(false);
  bgImg->SetSprite(bgSprite[0]);
}

// The lift, the flip, the change of face and the settling are all started at once and timed by
// CardFlip's constants; the routine itself waits just for the end before it reports.
Routine BuySoldierCard::Turn() {
  tween::Scale(this, kLiftedScale, CardFlip::kStep);
  CardFlip::Turn(this);
  After(CardFlip::kFaceTime, [this] { ShowFace(); });
  tween::Scale(this, 1, CardFlip::kSettleSeconds).SetDelay(CardFlip::kSettleTime);
  co_await Seconds(CardFlip::kEndTime);
  BuySoldierWindow::Instance->OpenEnd(this);
  co_await Seconds(kSparkleDelay);
  CardFlip::Sparkle(this);
}

void BuySoldierCard::ShowFace() {
  bgImg->SetSprite(bgSprite[1]);
  gameInfo->SetActive(true);
  Audio::Play("ui_card_fly");
}

void BuySoldierCard::SetPressable(bool isPressable) {
  GetNode().Get<ButtonAnimation>()->ChangeStates(isPressable ? BtnState::Nomal : BtnState::Disabled);
}

void BuySoldierCard::GreyOut() {
  gameInfo->SetActive(false);
  gameGrey->SetActive(true);
}

void BuySoldierWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(buySoldierCardObj, soldierCardParent, videoBtn, rewardBtn, titleText);
  BIND_HANDLERS(OnClickVideo, OnClickReward);
}

void BuySoldierWindow::OnCreated() {
  UIWindowBase::OnCreated();
  Instance = this;
}

void BuySoldierWindow::OnOpen() {
  AskForCard("选择一张卡片");
  oldCard = {};
  // The nodes and the list are emptied together, so that card holds no card of an earlier opening.
  soldierCardParent->DestroyChildren();
  card.clear();
  for (const Vec3& place : kCardPlaces) {
    card.push_back(buySoldierCardObj.Instantiate<BuySoldierCard>(soldierCardParent));
    card.back()->GetNode().SetLocalPosition(place);
  }
}

// The first turn finds oldCard empty, remembers the card and offers the video. The second finds it
// set, so just the reward button grows and no third pick is offered.
void BuySoldierWindow::OpenEnd(const Ref<BuySoldierCard>& turned) {
  if (!oldCard) {
    oldCard = turned;
    Grow(videoBtn);
  }
  Grow(rewardBtn);
  for (const auto& each : card) each->SetPressable(false);
}

void BuySoldierWindow::VideoCallback() {
  AskForCard("重选一张卡片");
  if (oldCard) oldCard->GreyOut();
  for (const auto& each : card) each->SetPressable(each != oldCard);
}

void BuySoldierWindow::AskForCard(const std::string& title) {
  titleText->SetText(title);
  videoBtn->SetActive(false);
  rewardBtn->SetActive(false);
}

}  // namespace game
