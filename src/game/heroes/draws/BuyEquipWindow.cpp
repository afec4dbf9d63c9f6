/*
 * Plays the opening of an equipment chest and grants what comes out. The chest's clips drive the
 * flow: the drop leads to the opening clip, whose event starts the routine for one card or for
 * ten. Ten cards are drawn and granted before the chest falls, a single one at the moment its face
 * shows. Settle finishes a draw once, whether the routine ends, the window closes, the app quits
 * or another draw begins.
 */
#include "game/heroes/draws/BuyEquipWindow.h"

#include "engine/ui/ClipPlayer.h"
#include "game/heroes/draws/CardFlip.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/ads/ADType.h"
#include "game/shell/GameEntry.h"
#include "game/tables/EquipmentTables.h"

namespace game {
namespace {

constexpr float kChestScale = 0.8F;
constexpr float kSheetTime = 1.3F;

// The single card's way: out of the chest, up, aside and to its rest.
const Vec3 kCardStart{0, 100, 0};
constexpr float kCardTop = 550;
constexpr float kCardTopScale = 1.5F;
constexpr float kCardSwing = -10;
const Vec3 kCardRest{0, 520, 0};
constexpr float kCardRestScale = 1.3F;

void Fly(const Ref<Node>& card) {
  card->SetLocalScale(0);
  card->SetLocalPosition(kCardStart);
  tween::Scale(card, kCardTopScale, CardFlip::kStep);
  tween::LocalMoveY(card, kCardTop, CardFlip::kStep);
  CardFlip::Turn(card);
  tween::LocalMoveX(card, kCardSwing, CardFlip::kSwingSeconds).SetDelay(CardFlip::kFaceTime);
  tween::LocalMove(card, kCardRest, CardFlip::kSettleSeconds).SetDelay(CardFlip::kSettleTime);
  tween::Scale(card, kCardRestScale, CardFlip::kSettleSeconds).SetDelay(CardFlip::kSettleTime);
}

void ShowSide(const Ref<Node>& card, bool isFace) {
  card->Get<Image>()->SetSprite(isFace ? "UI/TreasureChestWindow/card_2" : "UI/TreasureChestWindow/card_1");
  card->Find("equipBg")->SetActive(isFace);
}

}  // namespace

REGISTER_COMPONENT(BuyEquipItem);
REGISTER_WINDOW(BuyEquipWindow);

void BuyEquipItem::Bind(Binder& bind) { BIND_FIELDS(equipBg, equipIcon, equipName); }

void BuyEquipItem::InitCard(const DrawnCard& card) {
  GameEntry::SetEquipIconAndBg(Str("A", card.id), equipBg, equipIcon);
  equipName->SetText(Str(DataConfigEquip::Row(card.id)[ConfigEquipType::Item], "x", card.count));
}

void BuyEquipWindow::Bind(Binder& bind) {
  DrawWindow::Bind(bind);
  BIND_FIELDS(root, tenSheet, equipItems, fanpailizi);
  BIND_HANDLERS(OnClickVideoBtn);
}

void BuyEquipWindow::OnOpen() {
  odds.Prepare();
  for (const auto& anchor : fanpailizi) {
    // An anchor that still has its effect from an earlier opening gets no second one.
    if (anchor->ChildCount() == 0) Instantiate(CardFlip::kSparkle, anchor);
  }
}

void BuyEquipWindow::InitTreasureChest(ChestTyep type) {
  // Settling comes first because it reads curType, which BeginDraw overwrites: a single draw cut
  // short by a ten-draw must still be granted and counted as one.
  Settle();
  StopAllRoutines();
  BeginDraw(type);
  tenSheet->SetActive(false);
  root->DestroyChildren();
  singleCard.reset();
  owesSingleCard = !IsTen();
  isSettled = false;
  if (IsTen()) InitCard10();
  DropChest();
}

void BuyEquipWindow::InitCard10() {
  const List<DrawnCard> cards = odds.DrawTen(curType);
  for (int cell = 0; cell < cards.Count(); ++cell) {
    equipItems[cell]->InitCard(cards[cell]);
    EquipData::Instance().AddEquip(cards[cell].id, cards[cell].count, OutputWay::Default);
  }
}

void BuyEquipWindow::DropChest() {
  const bool isViolet = IsTen() || curType == ChestTyep::BuyEquip3;
  const auto chest =
      Instantiate(Str("UI/TreasureChestWindow/", isViolet ? "shenmibaoxiang" : "huangjinbaoxiang"), root);
  chest->SetLocalScale(kChestScale);
  treasureChest = chest->Get<ClipPlayer>();
  treasureChest->onComplete.Add([this](const std::string& clip) {
    if (clip == "diaoluo") treasureChest->Play("open");
  });
  treasureChest->onEvent.Add([this](const std::string& name) { OnChestEvent(name); });
  treasureChest->Play("diaoluo");
  Audio::Play("ui_box");
}

void BuyEquipWindow::OnChestEvent(const std::string& name) {
  if (name != "light_star") return;
  CardFlip::ChestLight(root);
  Audio::Play("ui_card_out");
  // The same event in another clip brings the light and the sound but no card.
  if (treasureChest->Current() == "open") StartRoutine(IsTen() ? PlayCard10() : PlayCard1());
}

Routine BuyEquipWindow::PlayCard1() {
  const auto card = Instantiate("UI/BuyEquipWindow/equipCard", root);
  Fly(card);
  // Reveal fails without a card, so the draw is made before the reveal is scheduled.
  singleCard = odds.Draw(curType);
  ShowSide(card, false);
  After(CardFlip::kFaceTime, [this, card] { Reveal(card); });
  co_await Seconds(CardFlip::kEndTime);
  CardFlip::Sparkle(card);
  ShowResultButtons(true);
  Settle();
}

Routine BuyEquipWindow::PlayCard10() {
  tenSheet->SetActive(true);
  co_await Seconds(kSheetTime);
  ShowResultButtons(true);
  Settle();
}

void BuyEquipWindow::Reveal(const Ref<Node>& card) {
  if (!singleCard) Fail("No card has been drawn");
  ShowSide(card, true);
  card->Get<BuyEquipItem>()->InitCard(*singleCard);
  Audio::Play("ui_card_fly");
  GrantSingleCard();
}

// The flag is cleared on entry, so Reveal and Settle can both call this and the card is added
// once. When the window closes before the chest has opened, the card is drawn here.
void BuyEquipWindow::GrantSingleCard() {
  if (!std::exchange(owesSingleCard, false)) return;
  if (!singleCard) singleCard = odds.Draw(curType);
  const OutputWay way = curType == ChestTyep::BuyEquip1 ? OutputWay::ShopEquipBox1 : OutputWay::ShopEquipBox2;
  EquipData::Instance().AddEquip(singleCard->id, singleCard->count, way);
}

void BuyEquipWindow::Settle() {
  if (std::exchange(isSettled, true)) return;
  GrantSingleCard();
  // DrawTen has already used up the purchase odds after its first card; a single draw does so
  // here.
  if (!IsTen()) odds.ResetProbability();
  CountForMerge(IsTen() ? DrawOdds::kTen : 1);
}

void BuyEquipWindow::OnClickVideoBtn() { CloseForVideo(saved::LeftChestBoxAdCount(), ADType::ADChestBox); }

}  // namespace game
