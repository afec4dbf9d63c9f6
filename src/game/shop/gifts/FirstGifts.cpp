/*
 * Runs two claim screens over one shared sequence of three daily slots. FreeGifts holds the
 * progress, so a slot taken in the first-recharge panel is also gone in Zhao Yun's window, and the
 * other way round, though each screen grants its own rewards. The panel unlocks with the purchase
 * of its product, the window with a total recharge above zero. A claim on either screen checks
 * that the slot is due, marks it taken, adds the reward and redraws.
 */
#include "game/lobby/LevelSceneManager.h"
#include "game/lobby/home/Main.h"
#include "game/player/rewards/RewardItem.h"
#include "game/player/rewards/RewardManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/shop/gifts/FreeGifts.h"
#include "game/shop/recharge/RechargeManager.h"

namespace game {
namespace {

/// The three looks of each of the three days.
struct ClaimSlots {
  void Bind(Binder& bind) { BIND_FIELDS(getBtn, hasGet, unBtn); }

  // Lights one look per slot. With slot 0 taken yesterday, Next() is 1: slot 0 shows hasGet, slot
  // 1 getBtn and slot 2 unBtn. Once slot 1 is taken today, slot 2 keeps unBtn until the day
  // changes. While locked, the three slots show unBtn.
  void Show(bool isUnlocked) const {
    for (int slot = 0; slot < FreeGifts::kCount; ++slot) {
      const bool isTaken = isUnlocked && slot < FreeGifts::Next(), isDue = isUnlocked && FreeGifts::IsDue(slot);
      getBtn[slot]->SetActive(isDue);
      hasGet[slot]->SetActive(isTaken);
      unBtn[slot]->SetActive(!isDue && !isTaken);
    }
  }

  List<Ref<Node>> getBtn, hasGet, unBtn;
};

// Trades fragments for the hero as soon as there are enough, and selects him. It does nothing if
// he is unlocked already or the fragments fall short, so it can follow each claim. Fragments
// beyond the need are kept.
void SummonZhaoYun() {
  constexpr auto kHero = CharacterProfession::ZhaoYun;
  const int need = LevelSceneManager::Instance().GetNeedDebris(kHero);
  if (UserData::GetHeroUnlock(kHero) != 0 || UserData::GetHeroDebris(kHero) < need) return;
  UserData::SetHeroUnlock(kHero, 1);
  UserData::DelHeroDebris(kHero, need, ConsumeWay::GeneralSummon);
  UserData::SetSelectHero(kHero);
}

// The position in this list is the slot number, so it needs FreeGifts::kCount entries in claiming
// order.
RewardList ZhaoYunsGifts() {
  return {RewardStruct::Fragments(ValueOf(CharacterProfession::ZhaoYun), 5), RewardStruct::Equipment(5, 3),
          RewardStruct("A1012", 5, RewardType::Item)};
}

bool HasPaid() { return RechargeManager::Instance().GetTotalRecharge() > 0; }

}  // namespace

/// Sells the first-recharge gift, and hands out its three parts day by day.
class ShopBuyFirstGift final : public ProductPanel {
 public:
  ShopBuyFirstGift() : ProductPanel(ShopItemKey::BuyFirst1) {}

  void Bind(Binder& bind) override {
    ProductPanel::Bind(bind);
    slots.Bind(bind);
    BIND_FIELDS(dayRewards);
    BIND_HANDLERS(OnClickGetBtn);
  }

  void OnCreated() override { RefreshFirstGift(); }
  void OnEnabled() override { RefreshState(); }

  void RefreshFirstGift() {
    ShowProduct();
    for (int day = 0; day < FreeGifts::kCount; ++day) dayRewards[day]->Show(ContentsOf(ProductAfter(itemkey, day)));
  }

  void OnClickBuyButton() override {
    Checkout(itemkey, CommonEvent::BuyFirstGift, Weak([this] { RefreshState(); }));
  }

  void OnClickGetBtn(int index) {
    // The buttons may be out of date, for instance after today's slot was taken in the other
    // screen, so a claim that is not due ends in a redraw.
    if (!IsBought() || !FreeGifts::IsDue(index)) return RefreshState();
    FreeGifts::Take(index);
    RewardManager::AddShopItemData(ProductAfter(itemkey, index), OutputWay::ShopFirstGift);
    RefreshState();
    // Comes after the reward, so that fragments granted just now count towards the unlock.
    SummonZhaoYun();
    LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::FirstGift, true);
  }

 private:
  bool IsBought() const { return saved::Bought(itemkey).Get(); }

  // Zhao Yun's gift may have used up the three days, and then there is nothing to sell.
  void RefreshState() {
    ShowBought(IsBought());
    // Follows ShowBought, so that this line has the last word on the buy button.
    if (!FreeGifts::AnyLeft()) buyBtn->SetActive(false);
    // Also unlocked when no gift is left, so that a player who never bought this product sees the
    // slots as taken, not as locked.
    slots.Show(IsBought() || !FreeGifts::AnyLeft());
    if (IsBought()) EventBus::Dispatch(CommonEvent::NewbieActivityRed);
  }

  List<Ref<RewardRow>> dayRewards;
  ClaimSlots slots;
};

/// The frame around the first-recharge gift.
class FirstGiftBagWindow final : public UIWindowBase {};

/// Zhao Yun's three gifts, for a player who has paid anything at all.
class FreeGiftWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    slots.Bind(bind);
    BIND_FIELDS(rewardItem);
    BIND_HANDLERS(OnClickItem);
  }

  void OnOpen() override {
    for (int slot = 0; slot < FreeGifts::kCount; ++slot) {
      rewardItem[slot]->InitReward(ZhaoYunsGifts()[slot]);
      rewardItem[slot]->SetInfoName();
    }
    slots.Show(HasPaid());
  }

  void OnClose() override { RefreshHomeButton(); }

  void OnClickItem(int index) {
    // The order of the checks decides the answer. After slot 0 is taken today, a click on slot 0
    // is silent, while a click on slot 1 brings the not-yet-open tip.
    if (!HasPaid()) return UIManager::OpenTip("任意充值，即可领取");
    if (saved::FreeGiftTaken(index).Get()) return;
    if (!FreeGifts::IsDue(index)) return UIManager::OpenTip("赠礼暂未开放");
    FreeGifts::Take(index);
    UserData::AddReward(ZhaoYunsGifts()[index], OutputWay::FreeGift);
    OnOpen();
    RefreshHomeButton();
  }

 private:
  static void RefreshHomeButton() {
    // The home screen may not exist while this window is open.
    if (Main::Instance) Main::Instance->RefreshFreeGiftRed();
  }

  List<Ref<RewardItem>> rewardItem;
  ClaimSlots slots;
};

REGISTER_COMPONENT(ShopBuyFirstGift);
REGISTER_WINDOW(FirstGiftBagWindow);
REGISTER_WINDOW(FreeGiftWindow);

}  // namespace game
