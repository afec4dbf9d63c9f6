/*
 * Shows offers that run out: paged windows for stage and hero gifts, and a window where one of
 * three gifts is picked. The paged windows collect the numbers of the offers that are unbought and
 * still running, and the shared base turns each number into a page through the virtual InitItem. A
 * page first calls ShowOffer, which sets the product, and then reads its details and starts the
 * countdown. The running offers are worked out on opening, so one that ends while its window is
 * open keeps its page.
 */
#include "game/lobby/LevelSceneManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardItem.h"
#include "game/shell/GameEntry.h"
#include "game/shell/widgets/ClaimRow.h"
#include "game/shell/widgets/CountdownLabel.h"
#include "game/shell/widgets/PagedView.h"
#include "game/shell/windows/UIWindowBase.h"
#include "game/shop/Products.h"
#include "game/tables/EquipmentTables.h"

namespace game {
namespace {

// The hero gifts are numbered from 1 to kHeroGifts, and the choices list needs at least kChoices
// entries.
constexpr int kHeroGifts = 3, kChoices = 3;

/// `pattern` is a `DateTime`'s. The text is empty once the time is up, though the offer can still be bought.
void CountDownTo(const Ref<CountdownLabel>& label, std::int64_t endTime, const char* pattern) {
  // The label keeps this function, and it holds the pattern as a bare pointer, so the pattern must
  // outlive the label. The string literals passed here do.
  label->Show([endTime, pattern] {
    const int left = UserData::SecondsUntil(endTime);
    // Adds the seconds to a default DateTime, which is midnight, and prints it as a time of day:
    // 125 seconds become 00:02:05, and the pattern mm分ss秒 shows 02分05秒. A pattern without hours
    // drops the full hours.
    return left < 1 ? "" : DateTime().AddSeconds(static_cast<double>(left)).ToString(pattern);
  });
}

// An offer whose end time equals the current time is already over.
bool IsOnOffer(const saved::Flag& bought, const saved::Stamp& endTime) {
  return !bought.Get() && endTime.Get() > UserData::GetTimeStamp();
}

// Skips the one-character prefix of the reward id and reads the rest as a number, so a letter
// followed by 12 gives hero 12. The id must not be empty.
CharacterProfession HeroOf(const RewardStruct& fragments) {
  return ProfessionOf(ParseInt(fragments.rewardId.substr(1)));
}

}  // namespace

/// The page of one running offer.
class TimedGiftItem : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(nameTxt, infoTxt, btnTxt, timeTxt);
    BIND_HANDLERS(OnClickBuyButton);
  }

  // What the number means is up to the subclass: stage gifts count from 0, hero gifts from 1. The
  // window passes it on unchanged.
  virtual void InitItem(int i) = 0;
  virtual void OnClickBuyButton() = 0;

 protected:
  // Must run first in InitItem, because the subclasses read itemKey right after it. The product's
  // Information text takes the place of {0} in the pattern.
  void ShowOffer(ShopItemKey product, std::string_view infoPattern) {
    itemKey = product;
    nameTxt->SetText(ProductCell(product, ShopItemType::Name));
    infoTxt->SetText(Format(infoPattern, ProductCell(product, ShopItemType::Information)));
    btnTxt->SetText(PriceTextOf(product));
  }

  ShopItemKey itemKey = ShopItemKey::None;
  Ref<CountdownLabel> timeTxt;

 private:
  Ref<Text> nameTxt, infoTxt, btnTxt;
};

/// Diamonds and coins, for an hour after a level was reached.
class StageGiftItem final : public TimedGiftItem {
 public:
  void Bind(Binder& bind) override {
    TimedGiftItem::Bind(bind);
    BIND_FIELDS(gemTxt, coinTxt);
  }

  void InitItem(int i) override {
    // The same zero-based number selects the product and the saved end time.
    ShowOffer(ProductAfter(ShopItemKey::BuyStage1, i), "享<color=#FFFF00>{0}</color>超值<color=#FFFF00>返利</color>");
    gemTxt->SetText(ProductCell(itemKey, ShopItemType::GemNum));
    coinTxt->SetText(NumberHelper::ToStringScientific(DataShopItem::Row(itemKey).Float(ShopItemType::CoinNum)));
    CountDownTo(timeTxt, saved::StageGiftEndTime(i).Get(), "限时:mm分ss秒");
  }

  void OnClickBuyButton() override { Checkout(itemKey, "关卡推送礼包"); }

 private:
  Ref<Text> gemTxt, coinTxt;
};

/// A hero's fragments, for three hours after enough matches.
class HeroGiftItem final : public TimedGiftItem {
 public:
  void Bind(Binder& bind) override {
    TimedGiftItem::Bind(bind);
    BIND_FIELDS(content, figure);
  }

  void InitItem(int i) override {
    // Gift 1 is BuyHeroGift1 itself, hence the minus one for the product, while the saved end time
    // goes by the unshifted number. Gift 3 is thus the second product after BuyHeroGift1, with end
    // time 3.
    ShowOffer(ProductAfter(ShopItemKey::BuyHeroGift1, i - 1), "+{0}");
    content->Show(ContentsOf(itemKey));
    for (const RewardStruct& reward : ContentsOf(itemKey)) {
      // If the contents name several heroes, the last one is pictured; with none, the figure keeps
      // its picture.
      if (reward.GetRewardType() == RewardType::Hero) figure->SetSprite(GameEntry::GetHeroWindowIcon(HeroOf(reward)));
    }
    CountDownTo(timeTxt, saved::HeroGiftEndTime(i).Get(), "限时:HH时mm分ss秒");
  }

  void OnClickBuyButton() override { Checkout(itemKey, "武将推送礼包"); }

 private:
  Ref<RewardRow> content;
  Ref<Image> figure;
};

/// Pages through the running offers of one kind.
class TimedGiftWindow : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(item, content, scorellView, leftBtn, rightBtn, emptyNote);
    BIND_HANDLERS(OnClickLeftBtn, OnClickRightBtn);
  }

  // Neither arrow checks the range here; hiding the arrow at the first and last page is what keeps
  // the number within bounds.
  void OnClickLeftBtn() { scorellView->ChangePage(scorellView->GetPageNum() - 1, true); }
  void OnClickRightBtn() { scorellView->ChangePage(scorellView->GetPageNum() + 1, true); }

 protected:
  void ShowOffers(const List<int>& offers) {
    // Works through the base type, so the prefab decides which kind of page is filled.
    FillCells<TimedGiftItem>(content, item, offers.Count(),
                             [&](TimedGiftItem& page, int index) { page.InitItem(offers[index]); });
    emptyNote->SetActive(offers.empty());
    // The count is copied, as the list belongs to the caller and is gone when pages are turned
    // later. With three offers, page 0 shows the right arrow, page 1 both and page 2 the left;
    // with one offer or none, both stay hidden.
    scorellView->funChangePage = Weak([this, shown = offers.Count()](int page) {
      leftBtn->SetActive(page > 0);
      rightBtn->SetActive(page + 1 < shown);
    });
    scorellView->InitManager(offers.Count(), 0, false);
  }

 private:
  Prefab item;
  Ref<Node> content, leftBtn, rightBtn, emptyNote;
  Ref<PagedView> scorellView;
};

/// The running stage gifts, the latest first.
class StageGiftBagWindow final : public TimedGiftWindow {
 public:
  void OnOpen() override {
    List<int> offers;
    // Counts down so that the highest number, the latest gift, lands on the first page.
    for (int gift = DataStageGift::RowCount() - 1; gift >= 0; --gift) {
      if (IsOnOffer(saved::StageGiftBought(gift), saved::StageGiftEndTime(gift))) offers.push_back(gift);
    }
    ShowOffers(offers);
  }
};

/// The running hero gifts, the latest first.
class HeroGiftBagWindow final : public TimedGiftWindow {
 public:
  void OnOpen() override {
    List<int> offers;
    for (int gift = kHeroGifts; gift >= 1; --gift) {
      if (IsOnOffer(saved::HeroGiftBought(gift), saved::HeroGiftEndTime(gift))) offers.push_back(gift);
    }
    ShowOffers(offers);
    // With no offer left, the lobby's button is refreshed too, since its gift may have run out in
    // the meantime.
    if (offers.empty()) LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::HeroGift, true);
  }
};

/// One choice of the pick-one gift: a hero's fragments and a piece of equipment.
class OptionalGiftItem final : public Component {
 public:
  void Bind(Binder& bind) override { BIND_FIELDS(nameTxt, icon, num); }

  // The choices count from 1, so the first one shows BuyOptionalGift1 itself.
  void InitItem(int i) {
    const ShopItemKey product = ProductAfter(ShopItemKey::BuyOptionalGift1, i - 1);
    nameTxt->SetText(ProductCell(product, ShopItemType::Name));
    // Entry 0 is for the hero's fragments and entry 1 for the equipment, whatever their order in
    // the contents. Rewards of other types are not shown, and a second one of the same type would
    // replace the first.
    for (const RewardStruct& reward : ContentsOf(product)) {
      if (reward.GetRewardType() == RewardType::Hero) {
        Show(0, GameEntry::GetDebrisIcon(HeroOf(reward)), reward);
      } else if (reward.GetRewardType() == RewardType::Equip) {
        Show(1, "Equip/" + DataConfigEquip::Row(reward.rewardId)[ConfigEquipType::IconID], reward);
      }
    }
  }

 private:
  void Show(int entry, Sprite picture, const RewardStruct& reward) {
    icon[entry]->SetSprite(picture);
    num[entry]->SetText("x" + reward.rewardNum);
  }

  Ref<Text> nameTxt;
  List<Ref<Image>> icon;
  List<Ref<Text>> num;
};

/// Sells one of three gifts at one price. A choice stays from one opening to the next.
class OptionalGiftBagWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(choices, selectImg, btnText, buyBtn, unBtn, timeTxt);
    BIND_HANDLERS(OnClickItem, OnClickBuyButton);
  }

  void OnOpen() override {
    for (int index = 0; index < kChoices; ++index) choices[index]->InitItem(index + 1);
    // The first gift's price stands for the three, so their table prices must be equal.
    btnText->SetText(PriceTextOf(ShopItemKey::BuyOptionalGift1));
    // itemKey is left as it was, so a choice made in an earlier opening keeps the buy button up.
    ShowButton();
    CountDownTo(timeTxt, saved::OptionalGiftEndTime().Get(), "HH:mm:ss后消失");
  }

  void OnClickItem(int index) {
    ShowOnly(selectImg, index);
    // The index counts from 0 here, while InitItem was given index + 1 and subtracts it again.
    // Both therefore reach the same product.
    itemKey = ProductAfter(ShopItemKey::BuyOptionalGift1, index);
    ShowButton();
  }

  void OnClickBuyButton() { Checkout(itemKey, "专属礼包"); }

 private:
  // Shows one of the two buttons, so buyBtn cannot be clicked while itemKey is still None.
  void ShowButton() {
    buyBtn->SetActive(itemKey != ShopItemKey::None);
    unBtn->SetActive(itemKey == ShopItemKey::None);
  }

  List<Ref<OptionalGiftItem>> choices;
  List<Ref<Node>> selectImg;
  Ref<Text> btnText;
  Ref<Node> buyBtn, unBtn;
  Ref<CountdownLabel> timeTxt;
  ShopItemKey itemKey = ShopItemKey::None;
};

REGISTER_COMPONENT(StageGiftItem);
REGISTER_COMPONENT(HeroGiftItem);
REGISTER_COMPONENT(OptionalGiftItem);
REGISTER_WINDOW(StageGiftBagWindow);
REGISTER_WINDOW(HeroGiftBagWindow);
REGISTER_WINDOW(OptionalGiftBagWindow);

}  // namespace game
