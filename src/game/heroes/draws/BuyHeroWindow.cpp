/*
 * Deals one or ten hero cards from a bag and turns them over. The fragments are granted while the
 * cards are dealt, so closing the window early costs no cards; the turning is show, and decides
 * when the result buttons appear. Delayed steps of a draw are kept in drawSteps, and clearing the
 * table stops them before the next deal. A single card turns by itself, while ten wait for the
 * player's clicks or the flip-all button.
 */
#include "game/heroes/draws/BuyHeroWindow.h"

#include "engine/audio/Audio.h"
#include "engine/ui/ClipPlayer.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/VideoRewardWindow.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/HeroTables.h"

namespace game {
namespace {

constexpr float kSingleFlipDelay = 1.3F;
constexpr float kFlipAllButtonDelay = 1.2F;
constexpr float kTenCardsDelay = 1.5F;
constexpr float kFlipAllGap = 0.01F;
constexpr float kResultDelay = 1.4F;
constexpr float kGuideDelay = 3;
/// The slots from the top row down.
constexpr int kFlipOrder[] = {4, 5, 6, 0, 1, 2, 3, 7, 8, 9};

const Saved<bool> kGuided{"Guid", "isGuidClickCardBag"};

}  // namespace

REGISTER_COMPONENT(BuyHeroCardItem);
REGISTER_WINDOW(BuyHeroWindow);

void BuyHeroCardItem::Bind(Binder& bind) {
  BIND_FIELDS(heroIcon, heroName, animator);
  BIND_HANDLERS(OnClickCardBg);
}

void BuyHeroCardItem::InitHero(const DrawnCard& card, int index) {
  m_isClick = false;
  m_index = index;
  heroName->SetText(Str(DataHeroConfig::Row(card.id)[HeroConfigType::Name], " x", card.count));
  heroIcon->SetSprite(GameEntry::GetDebrisIcon(ProfessionOf(card.id)));
  SetEnabledBtn(false);
}

// Flip-all can be pressed from 1.2 s, but the cards are enabled at 1.5 s. The test of m_isClick
// keeps cards already turned by then from being enabled again.
void BuyHeroCardItem::SetEnabledBtn(bool isActive) { GetNode().Get<Button>()->SetEnabled(isActive && !m_isClick); }

void BuyHeroCardItem::OnClickCardBg() {
  // Flip-all also clicks cards that the player has turned already; they return here, without a
  // second sound or callback.
  if (std::exchange(m_isClick, true)) return;
  animator->Play("fanpai");
  BuyHeroWindow::Instance->OnClickCardBgCallback(m_index);
  SetEnabledBtn(false);
  Audio::Play("ui_card_out");
}

void BuyHeroCardItem::PlayChuxianAni() {
  animator->Play("chuxian");
  Audio::Play("ui_card_fly");
}

void BuyHeroCardItem::SetSpeed(float speed) { animator->speed = speed; }

void BuyHeroWindow::Bind(Binder& bind) {
  DrawWindow::Bind(bind);
  BIND_FIELDS(cardObj, centreSlot, tenGroup, tenSlots, fanpaiBtn, doubleBtn, guidMask);
  BIND_HANDLERS(OnClickFanpaiBtn, OnClickVideoBtn, OnClickDoubleVideoBtn);
}

void BuyHeroWindow::OnCreated() {
  DrawWindow::OnCreated();
  Instance = this;
}

void BuyHeroWindow::OnOpen() {
  odds.Prepare();
  isRapidClick = false;
  guidMask->SetActive(false);
  // This timer is not in drawSteps, so a repeated draw does not stop it. A single card that turns
  // sooner sets kGuided, and the mask then stays hidden.
  After(kGuideDelay, [this] {
    guidMask->SetActive(!kGuided.Get());
    kGuided.Set(true);
  });
}

void BuyHeroWindow::InitCardBag(ChestTyep chestType, OutputWay outway) {
  using enum ChestTyep;
  m_outway = outway;
  // Deal picks the card's back by curType, so BeginDraw has to set it before the dealing.
  BeginDraw(chestType);
  Audio::Play("ui_box");
  ClearTable();
  if (chestType == CardBag2) DealTen();
  if (chestType == CardBag1 || chestType == CardBag3 || chestType == CardBagAD) DealOne();
}

void BuyHeroWindow::DrawAgain() {
  isRapidClick = true;
  InitCardBag(curType, m_outway);
}

void BuyHeroWindow::ClearTable() {
  // A step left running would reach for cards that are removed below, as FlipAll does by index.
  for (RoutineHandle& step : std::exchange(drawSteps, {})) step.Stop();
  for (const auto& node : {tenGroup, fanpaiBtn, doubleBtn}) node->SetActive(false);
  centreSlot->DestroyChildren();
  for (const auto& slot : tenSlots) slot->DestroyChildren();
  clickState.clear();
  heroCardItem.clear();
}

Ref<BuyHeroCardItem> BuyHeroWindow::Deal(const DrawnCard& card, const Ref<Node>& slot, int index) {
  const auto back = cardObj[card.quality - 1].Instantiate(slot)->Find("Mian/kaipai");
  back->Get<Image>()->SetSprite(Str("UI/BuyHeroWindow/kapai_bg", curType == ChestTyep::CardBag1 ? 1 : 2));
  const auto item = back->Get<BuyHeroCardItem>();
  item->InitHero(card, index);
  UserData::AddHeroDebris(ProfessionOf(card.id), card.count, m_outway);
  return item;
}

void BuyHeroWindow::DealOne() {
  lastSingleCard = odds.Draw(curType);
  const auto card = Deal(lastSingleCard, centreSlot, 1);
  if (isRapidClick) {
    card->OnClickCardBg();
  } else {
    card->PlayChuxianAni();
    Later(kSingleFlipDelay, [card] { card->OnClickCardBg(); });
  }
  // The purchase odds apply to the card just drawn, so they are used up after it; DrawTen does
  // this itself.
  odds.ResetProbability();
  CountForMerge(1);
}

void BuyHeroWindow::DealTen() {
  for (const DrawnCard& card : odds.DrawTen(curType)) {
    const int index = heroCardItem.Count();
    heroCardItem.push_back(Deal(card, tenSlots[index], index));
  }
  Later(kTenCardsDelay, [this] {
    for (const auto& card : heroCardItem) card->SetEnabledBtn(true);
  });
  tenGroup->SetActive(true);
  Later(kFlipAllButtonDelay, [this] { fanpaiBtn->SetActive(true); });
  CountForMerge(DrawOdds::kTen);
}

void BuyHeroWindow::OnClickCardBgCallback(int index) {
  if (curType == ChestTyep::CardBag2) {
    clickState.insert(index);
    // The set holds distinct slots, so the ninth card still returns here and the tenth goes on to
    // schedule the buttons.
    if (std::ssize(clickState) < DrawOdds::kTen) return;
  } else {
    guidMask->SetActive(false);
    kGuided.Set(true);
  }
  // BeginDraw has hidden both buttons, so a visible one means that the result is already showing.
  if (!buyBtn->IsActive() && !itemBtn->IsActive()) Later(kResultDelay, [this] { RefreshBtn(); });
}

Routine BuyHeroWindow::FlipAll() {
  fanpaiBtn->SetActive(false);
  for (const int slot : kFlipOrder) {
    heroCardItem[slot]->OnClickCardBg();
    co_await Seconds(kFlipAllGap);
  }
}

void BuyHeroWindow::RefreshBtn() {
  Audio::Play("ui_card_end");
  fanpaiBtn->SetActive(false);
  // A draw made with OutputWay::ZhanHun ends with the close button and no offer of another.
  ShowResultButtons(m_outway != OutputWay::ZhanHun);
}

void BuyHeroWindow::OnClickVideoBtn() { CloseForVideo(saved::LeftCardBagAdCount(), ADType::ADCardBag); }

void BuyHeroWindow::OnClickDoubleVideoBtn() { ADManager::Instance().ShowRewardVideoAD(ADType::ADDoubleHeroReward); }

// The player has the card once already, and the popup grants what it shows.
void BuyHeroWindow::DoubleVideoCallback() {
  if (IsOpen()) OnClickClose();
  const auto popup = UIManager::OpenOrGet<VideoRewardWindow>();
  // The id has lost its key's leading letter, so it is put back: 12 becomes A12.
  popup->InitView(RewardType::Hero, Str("A", lastSingleCard.id), Str(lastSingleCard.count), OutputWay::ZhanHunDouble);
  popup->SetConfirmBtnEnable(true);
}

}  // namespace game
