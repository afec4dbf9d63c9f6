/*
 * Plays a chest opening as a chain driven by animation clips. The drop clip's end starts the first
 * opening clip, that clip's light event deals a card, and the card's routine starts the next clip
 * once it has come to rest. After the last card EndPlay offers a replay or closing. cardsOwed
 * counts the cards that are paid for but not yet turned over, so closing at any moment can still
 * grant the rest. playEnd and isShowEnd together admit clicks only between the end of the deal and
 * the clearing of the table.
 */
#include "game/shop/draws/TreasureChestWindow.h"

#include "engine/ui/ClipPlayer.h"
#include "game/heroes/draws/CardFlip.h"
#include "game/lobby/LevelScene.h"
#include "game/services/ads/ADManager.h"
#include "game/shop/Products.h"
#include "game/shop/draws/ChestCard.h"

namespace game {
namespace {

struct Chest {
  const char *title, *model, *icon;
  int price;
  std::optional<UserDataKey> replayItem;
  /// Without one, the replay costs its price in diamonds.
  std::optional<ADType> replayAd;
};
// Indexed by the value of ChestTyep, so the order must follow that enum.
const List<Chest> kChests = {
    {"木质宝箱", "muzhibaoxiang", "Art/Chests/wood_closed", 50, {}, ADType::ADChest1Replay},
    {"黄金宝箱", "huangjinbaoxiang", "UI/LuckyDrawWindow/dzp_bx_2", 100, UserDataKey::GoldBox, ADType::ADChest2Replay},
    {"紫耀石宝箱", "shenmibaoxiang", "UI/LuckyDrawWindow/dzp_bx_3", 200, UserDataKey::VioletBox, {}}};

/// A card swings aside, comes to rest, and may then be nudged towards the middle.
struct Deal {
  const char* clip;
  float swingX, restX, settleSeconds, nudgedX;
};
const List<Deal> kDeals = {
    {"open", 120, -220, 0.1F, -210}, {"open2", -10, 0, 0.06F, 0}, {"open3", -120, 220, 0.1F, 210}};

const Vec3 kChestPlace{0, -62, 0}, kCardStart{0, 80, 0};
constexpr float kCardTop = 650, kCardTopScale = 1.3F, kCardRestY = 610, kNudgeSeconds = 0.05F;
constexpr float kShrinkSeconds = 0.08F, kShrinkAllSeconds = 0.52F, kClosingPause = 0.2F;
constexpr float kHurry = 1.6F;

const Chest& ChestOf(ChestTyep type) { return kChests[ValueOf(type)]; }

void Fly(Node& card, const Deal& deal) {
  card.SetLocalScale(0);
  card.SetLocalPosition(kCardStart);
  tween::Scale(card, kCardTopScale, CardFlip::kStep);
  tween::LocalMoveY(card, kCardTop, CardFlip::kStep);
  CardFlip::Turn(card);
  tween::LocalMoveX(card, deal.swingX, CardFlip::kSwingSeconds).SetDelay(CardFlip::kFaceTime);
  tween::LocalMove(card, {deal.restX, kCardRestY, 0}, deal.settleSeconds).SetDelay(CardFlip::kSettleTime);
  tween::Scale(card, 1, deal.settleSeconds).SetDelay(CardFlip::kSettleTime);
}

Tween Shrink(AnyNode node, int turn) {
  return tween::Scale(node, 0, kShrinkSeconds).SetDelay(kShrinkSeconds * static_cast<float>(turn));
}

}  // namespace

REGISTER_WINDOW(TreasureChestWindow);

void TreasureChestWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(root, buyBtn, closeBtn, itemBtn, itemNumText, btnText, titleText, boxIcon);
  BIND_HANDLERS(OnClickBuyChest, OnClickOpenItemBoxChest, OnClickCloseChest, OnClickWindow);
}

void TreasureChestWindow::OnOpen() {
  isShowEnd = false;
  Instance = this;
}

void TreasureChestWindow::OnClose() {
  // The hurry changes the global time scale, which would otherwise stay in force after the window
  // has gone.
  Time::SetScale(1);
  ClearTable();
  Settle();
}

void TreasureChestWindow::Settle() {
  while (cardsOwed > 0) ChestPrize::Draw(chestType, ChestPrize::kCards - cardsOwed--).Grant();
}

void TreasureChestWindow::ClearTable() {
  root->DestroyChildren();
  cards.clear();
}

void TreasureChestWindow::InitTreasureChest(ChestTyep type, bool /*isADEnd*/) {
  const Chest& chest = ChestOf(type);
  chestType = type;
  cardsOwed = ChestPrize::kCards;
  playEnd = false;
  titleText->SetText(chest.title);
  btnText->SetText(Str(chest.price));
  boxIcon->SetSprite(chest.icon);
  // ShowEnd shrinks the buttons to nothing, so a replay has to stop those tweens and restore the
  // scale.
  for (const Ref<Node>& button : Buttons()) {
    tween::Kill(button);
    button->SetActive(false);
    button->SetLocalScale(1);
  }

  treasureChest = Instantiate(Str("UI/TreasureChestWindow/", chest.model), root)->Get<ClipPlayer>();
  treasureChest->GetNode().SetLocalPosition(kChestPlace);
  treasureChest->onComplete.Add([this](const std::string& clip) {
    if (clip == "diaoluo") treasureChest->Play(kDeals.front().clip);
  });
  treasureChest->onEvent.Add([this](const std::string& name) { OnChestEvent(name); });
  treasureChest->Play("diaoluo");
  Audio::Play("ui_box");
}

void TreasureChestWindow::OnChestEvent(const std::string& name) {
  if (name != "light_star") return;
  CardFlip::ChestLight(root);
  for (int index = 0; index < kDeals.Count(); ++index) {
    // All three opening clips raise the same event, so the clip now playing tells which card is
    // due.
    if (treasureChest->Current() != kDeals[index].clip) continue;
    StartRoutine(DealCard(index));
    Audio::Play("ui_card_out");
  }
}

Routine TreasureChestWindow::DealCard(int index) {
  const Deal& deal = kDeals[index];
  const bool isLast = index + 1 == kDeals.Count();
  // A tap hurries the play only until the next card is dealt.
  if (index > 0) Time::SetScale(1);
  if (isLast) fx_baoxiang_lizi = Instantiate("FX/Chest/vfx_baoxiang_lizi", root);
  const Ref<Node> card = Instantiate("UI/TreasureChestWindow/TreasureChestCard", treasureChest->GetNode());
  cards.push_back(card->Get<TreasuretChesCard>());
  Fly(*card, deal);
  // The prize is drawn now but handed over when the face shows. cards[index] is valid because
  // cards are added in deal order, one per clip.
  After(CardFlip::kFaceTime, [this, index, prize = ChestPrize::Draw(chestType, index)] {
    --cardsOwed;
    cards[index]->InitCard(prize);
    Audio::Play("ui_card_fly");
  });

  co_await Seconds(CardFlip::kSettleTime + deal.settleSeconds);
  // The outer cards move 10 units inwards, from -220 to -210 and from 220 to 210; the middle one
  // has equal values and skips this.
  if (deal.nudgedX != deal.restX) {
    tween::LocalMoveX(card, deal.nudgedX, kNudgeSeconds);
    co_await Seconds(kNudgeSeconds);
  }
  CardFlip::Sparkle(card);
  isLast ? EndPlay() : treasureChest->Play(kDeals[index + 1].clip);
}

void TreasureChestWindow::EndPlay() {
  Time::SetScale(1);
  playEnd = true;
  const Chest& chest = ChestOf(chestType);
  const int items = chest.replayItem ? UserData::GetItemNum(*chest.replayItem) : 0;
  closeBtn->SetActive(true);
  itemBtn->SetActive(items > 0);
  itemNumText->SetText(Str(" ", items));
  // Buying with diamonds is offered only when no matching chest item is held and the chest has no
  // replay ad.
  buyBtn->SetActive(items < 1 && !chest.replayAd);
}

void TreasureChestWindow::OnClickBuyChest() {
  if (!AwaitsChoice()) return;
  const Chest& chest = ChestOf(chestType);
  if (chest.replayAd) {
    ADManager::Instance().ShowRewardVideoAD(*chest.replayAd);
    return;
  }
  buyBtn->SetActive(false);
  if (!CheckDiamonds(chest.price)) return;
  UserData::DelDiamond(chest.price);
  if (LevelScene::Instance) LevelScene::Instance->RefreshUserDiamond();
  ChestReplay(chestType);
}

void TreasureChestWindow::OnClickOpenItemBoxChest() {
  if (!AwaitsChoice()) return;
  itemBtn->SetActive(false);
  const std::optional<UserDataKey> item = ChestOf(chestType).replayItem;
  if (!item || UserData::GetItemNum(*item) < 1) return;
  UserData::DelItemNum(*item, 1);
  ChestReplay(chestType);
}

void TreasureChestWindow::ChestReplay(ChestTyep type) {
  // A video may end after the window was closed, or while the table is already being cleared.
  if (!IsOpen() || !AwaitsChoice()) return;
  chestType = type;
  // The new cards are owed from the moment of payment, so closing during the clearing still grants
  // them. InitTreasureChest later sets the same number again and adds nothing.
  cardsOwed = ChestPrize::kCards;
  StartRoutine(ShowEnd(true));
}

void TreasureChestWindow::OnClickCloseChest() {
  if (AwaitsChoice()) StartRoutine(ShowEnd(false));
}

void TreasureChestWindow::OnClickWindow() {
  if (!playEnd && !isShowEnd) Time::SetScale(kHurry);
}

Routine TreasureChestWindow::ShowEnd(bool isBuy) {
  Audio::Play("ui_card_out");
  Time::SetScale(1);
  isShowEnd = true;
  for (const Ref<Node>& button : Buttons()) Shrink(button, 0);
  Tween lastCard;
  for (int index = 0; index < cards.Count(); ++index) lastCard = Shrink(cards[index], index + 1);
  lastCard.OnComplete([this] { fx_baoxiang_lizi->Destroy(); });
  // Turns are 0.08 seconds apart. With three cards the chest has turn 4, starting at 0.32 and
  // ending at 0.40, within the 0.52 seconds waited before the table is destroyed.
  Shrink(treasureChest, cards.Count() + 1);
  co_await Seconds(kShrinkAllSeconds);
  ClearTable();
  co_await Seconds(kClosingPause);
  isShowEnd = false;
  isBuy ? InitTreasureChest(chestType, true) : OnClickClose();
}

}  // namespace game
