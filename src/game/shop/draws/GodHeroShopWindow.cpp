// The god-hero shop, and the hub that leads to it and to the god-hero wheel.

#include "game/heroes/roster/General.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardItem.h"
#include "game/shell/CommonEvent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/widgets/ClaimRow.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/shop/draws/GodHeroLotteryWindow.h"
#include "game/tables/HeroTables.h"

namespace game {
namespace {

using Column = ShopItemType;

/// Each tab's first pack, which sells once. Four more follow it, and then the level packs.
const List<ShopItemKey> kTabs = {ShopItemKey::BuyGodGY1, ShopItemKey::BuyGodLB1, ShopItemKey::BuyGodZY1,
                                 ShopItemKey::BuyGodZG1};
// Keys in a family are consecutive: offsets 0 to 4 from a tab's first pack are content packs, and
// offset 5 is the first level pack.
constexpr int kContentPacks = 5;
// Each 50 levels move the offer on by one pack, and from level 300 on there is none.
constexpr int kLevelsPerPack = 50, kTopLevel = 300;
// The shop's countdown shows on login days 5 to 7, then 12 to 14, and so on every seven days.
constexpr int kFirstOpenDay = 5, kCycleDays = 7, kOpenDays = 3;

/// The hero whom a pack raises, or whose fragments it leads with.
CharacterProfession HeroOf(ShopItemKey pack) {
  // Takes the first id of the pack, so the row must name at least one. An "A" in it is dropped
  // before parsing: "A7" gives 7.
  const std::string id = DataShopItem::Row(pack).Items(Column::ExtraID).front();
  return ProfessionOf(NumberHelper::ToInteger(Replace(id, "A", "")));
}

}  // namespace

/// One pack of the god-hero shop: two rewards, or a raise in level.
class GodHeroItem final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(titleText, btnText, limitText, freeBtn, buyBtn, endBtn, reward1, reward2, levelText1, levelText2,
                contents, raise, heroIcon);
    BIND_HANDLERS(OnClickBuyBtn, OnClickFreeBtn);
  }

  void InitHeroItem(ShopItemKey itemKey) {
    const bool sellsOnce = kTabs.Contains(itemKey);
    Init(itemKey, sellsOnce && saved::Bought(itemKey).Get() ? endBtn : buyBtn);
    const RewardList rewards = ContentsOf(itemKey);
    // A content pack must list at least two rewards, as both cells are filled without a check.
    reward1->InitReward(rewards[0]);
    reward2->InitReward(rewards[1]);
    limitText->SetActive(sellsOnce);
  }

  void InitLevelItem(ShopItemKey itemKey, CharacterProfession hero) {
    // Going back five keys reaches a tab's first pack only from the first level pack, so that one
    // is free and the later ones are sold.
    Init(itemKey, kTabs.Contains(ProductAfter(itemKey, -kContentPacks)) ? freeBtn : buyBtn);
    heroIcon->SetSprite(GameEntry::GetSoldierIcon(hero));
    levelText1->SetText(Format("Lv.{0}", UserData::GetSoldierLevel(hero)));
    // TargetLevel reads m_itemKey, so Init has to come before this.
    levelText2->SetText(Format("Lv.{0}", TargetLevel()));
    limitText->SetActive(false);
  }

  void OnClickBuyBtn() {
    // Stops the player from paying for a level that the hero already has. Content packs skip this
    // check.
    if (IsLevelPack() && !CanRaise()) return UIManager::OpenTip(Format("神将等级已大于{0}级", TargetLevel()));
    Checkout(m_itemKey);
  }

  void OnClickFreeBtn() {
    // The level is set directly below, so without CanRaise an old button could lower a hero who is
    // already past the target.
    if (!IsLevelPack() || !CanRaise()) return;
    UserData::SetSoldierLevel(HeroOf(m_itemKey), TargetLevel());
    UIManager::OpenTip("神将升级成功");
    // Sent after the level is stored, so that listeners read the new one. The shop window listens
    // for this event from OnOpen on.
    EventBus::Dispatch(CommonEvent::BuyGodHero);
    if (General::Instance) General::Instance->InitHero();
  }

 private:
  DataShopItem::RowType Pack() const { return DataShopItem::Row(m_itemKey); }
  // Compares the whole cell as text, so only a pack whose type is exactly "3" is a level pack.
  bool IsLevelPack() const { return Pack()[Column::ExtraType] == "3"; }
  int TargetLevel() const { return NumberHelper::ToInteger(Pack()[Column::ExtraNum]); }
  bool CanRaise() const { return UserData::GetSoldierLevel(HeroOf(m_itemKey)) < TargetLevel(); }

  void Init(ShopItemKey itemKey, const Ref<Node>& shownButton) {
    m_itemKey = itemKey;
    titleText->SetText(Pack()[Column::Type]);
    btnText->SetText(PriceTextOf(itemKey));
    contents->SetActive(!IsLevelPack());
    raise->SetActive(IsLevelPack());
    // Shows the given button and hides the other two, which matters because FillCells may hand
    // over a cell that showed a different pack.
    for (const Ref<Node>& button : {freeBtn, buyBtn, endBtn}) button->SetActive(button == shownButton);
  }

  Ref<Text> titleText, btnText, limitText, levelText1, levelText2;
  Ref<Node> freeBtn, buyBtn, endBtn, contents, raise;
  Ref<RewardItem> reward1, reward2;
  Ref<Image> heroIcon;
  ShopItemKey m_itemKey = ShopItemKey::None;
};

/// Sells the packs of the four god heroes, each on a tab.
class GodHeroShopWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(content, itemobj, leftTime, portrait, heroName);
    BIND_HANDLERS(OnClickTab);
  }

  void OnOpen() override {
    AddEventListener(CommonEvent::BuyGodHero);
    OnRefresh();
  }

  void OnRefresh() override {
    RefreshGoldHero(curIndex);
    RefreshLeftTime();
  }

  void OnClose() override { LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::GodShop, false); }

  void OnClickTab(int index) {
    RefreshGoldHero(index);
    // Scrolls only on a tab click; a refresh after a purchase goes through OnRefresh and leaves
    // the list where it was.
    ScrollToTop(content);
  }

  void RefreshGoldHero(int index) {
    curIndex = index;
    // An index without a tab leaves the packs on show as they are.
    if (kTabs.HasIndex(index)) InitView(kTabs[index], ProductAfter(kTabs[index], kContentPacks));
  }

 private:
  void InitView(ShopItemKey itemKey, ShopItemKey levelKey) {
    const CharacterProfession hero = HeroOf(levelKey);
    const int level = UserData::GetSoldierLevel(hero);
    // Keeps the pack index below at most 5, since a level under 300 divided by 50 can't reach 6. A
    // hero who isn't unlocked gets no level pack.
    const bool offersLevel = level < kTopLevel && UserData::GetHeroUnlock(hero) == 1;
    portrait->SetSprite(GameEntry::GetHeroWindowIcon(HeroOf(itemKey)));
    heroName->SetText(DataHeroConfig::Row(ValueOf(HeroOf(itemKey)))[HeroConfigType::Name]);
    // The level pack, if offered, is the sixth cell. At level 120 it is 120 / 50 = 2 keys behind
    // levelKey, the third level pack; below level 50 it is the free one.
    FillCells<GodHeroItem>(content, itemobj, kContentPacks + (offersLevel ? 1 : 0), [&](GodHeroItem& row, int index) {
      index < kContentPacks ? row.InitHeroItem(ProductAfter(itemKey, index))
                            : row.InitLevelItem(ProductAfter(levelKey, level / kLevelsPerPack), hero);
    });
  }

  void RefreshLeftTime() {
    // In C++ the remainder keeps the sign, so login day 4 gives -1, which the check for day >= 0
    // turns away.
    const int day = (UserData::GetTotalLoginDay() - kFirstOpenDay) % kCycleDays;
    const DateTime now = UserData::GetDateTime();
    const bool isOn = day >= 0 && day < kOpenDays;
    // Counts to the midnight that ends the third open day. On the first day at 10:00 that is 2
    // days and 14 hours away; on the third at 20:00, 4 hours.
    leftTime->SetText(isOn ? GodCountdownText(ToInt(now.Date().AddDays(kOpenDays - day) - now)) : "");
  }

  Ref<Node> content;
  Prefab itemobj;
  Ref<Text> leftTime, heroName;
  Ref<Image> portrait;
  int curIndex = 0;
};

/// The way to the god heroes' shop and wheel.
class GodHeroWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_HANDLERS(OnClickGodHeroShop, OnClickGodHeroLottery);
  }

  void OnClickGodHeroShop() { UIManager::OpenUIWindow<GodHeroShopWindow>(); }
  void OnClickGodHeroLottery() { UIManager::OpenUIWindow<GodHeroLotteryWindow>(); }
};

REGISTER_COMPONENT(GodHeroItem);
REGISTER_WINDOW(GodHeroShopWindow);
REGISTER_WINDOW(GodHeroWindow);

}  // namespace game
