// What the shop's products give.

#include "game/activities/arena/ArenaManager.h"
#include "game/activities/arena/ArenaRewardWindow.h"
#include "game/activities/merge/ActivityMergeWindow.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/battle/GameData.h"
#include "game/heroes/roster/General.h"
#include "game/lobby/LevelSceneFX.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardManager.h"
#include "game/services/analytics/DataPlayer.h"
#include "game/shell/CommonEvent.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/page/Shop.h"

namespace game {
namespace {

using Column = ShopItemType;
using Product = DataShopItem::RowType;

// The pass has no product row in BuyZhlSuccess, so the price it reports and the points it adds
// both come from here.
constexpr int kPassPrice = 30, kPassBonusPoints = 75;
// The card numbers are what BuyForageGift takes, and they also end the row keys, as in
// "BuyForage1".
constexpr int kWeekCard = 1, kLifetimeCard = 2, kWeekCardDays = 7;
// Three days come to 259200 seconds, counted from the purchase that starts the lottery.
constexpr int kGodLotterySeconds = 3 * DateTime::kSecondsPerDay;
constexpr int kMergeGiftScore = 10;
/// In a god hero's pack this kind raises the hero to a level.
constexpr const char* kLevelRaise = "3";

// The number is appended to the family to make the row's key, so Member("BuyGem", 3) reads row
// "BuyGem3".
Product Member(std::string_view family, int number) { return DataShopItem::Row(Str(family, number)); }
// Needs the ways of a family to stand next to each other in OutputWay and in the order of their
// products. Two steps from ShopHeroGift1 must land on the way of the third pack, or the grant is
// booked under another one.
OutputWay WayAfter(OutputWay first, int steps) { return static_cast<OutputWay>(ValueOf(first) + steps); }

void Report(const std::string& type, const std::string& name, const Product& product) {
  DataPlayer::Instance().PurchaseEvent(type, name, product.Int(Column::Price));
}

void RefreshButton(FuncEnum button) { LevelSceneManager::Instance().RefreshFuncBtn(button, true); }

// Without a Shop instance this does nothing, so a purchase can be delivered while the shop page
// does not exist.
void RefreshShop(void (Shop::*refresh)()) {
  if (Shop::Instance) std::invoke(refresh, *Shop::Instance);
}

// Reruns OnOpen on a window that is found, so the OnOpen of such a window has to bear being run
// again while it is open.
void Redraw(const std::string& windowName) {
  if (const Ref<UIWindowBase> window = UIManager::GetUI(windowName)) window->OnOpen();
}

// Spends the bonus as it works out the amount, so call it once for each purchase. With 60 it
// returns 120 the first time and 60 from then on. The flag is set before the refresh, so that the
// shop is redrawn with the bonus already used.
int DoubledTheFirstTime(int amount, const saved::Flag& used, void (Shop::*refresh)()) {
  if (used.Get()) return amount;
  used.Set(true);
  RefreshShop(refresh);
  return SaturatingMultiply(amount, 2);
}

// Adds the seven days to the later of today and the card's present end. A card with two days left
// then ends nine days from today, and one that has lapsed ends seven days from today, with no days
// lost to the gap.
void ExtendWeekCard() {
  DateTime from = UserData::GetDateTime().Date();
  // With no end on record, today's text is parsed instead, so it has to split into year, month and
  // day as well. An empty text is kept out, because the three indexes below need three parts.
  if (const std::string end = saved::WeekGiftEndTime().GetOr(UserData::GetDay()); !end.empty()) {
    const List<int> date = SplitInts(end, '-');
    from = std::max(from, DateTime(date[0], date[1], date[2]));
  }
  // This must stay in the year-month-day order with dashes, as the next purchase splits this text
  // to read the end back.
  saved::WeekGiftEndTime().Set(from.AddDays(kWeekCardDays).ToString("yyyy-M-d"));
}

// The shared path of the growth, newcomer and seven-day gifts, which differ in their way and in
// the names they report. Contents, flag and report come first and the event last, so a listener
// that reads the Bought flag finds it set. All three raise the same BuyGrowGift event.
void BuyOneTimeGift(ShopItemKey product, OutputWay way, const std::string& type, const std::string& name) {
  RewardManager::AddShopItemData(product, way);
  saved::Bought(product).Set(true);
  Report(type, name, DataShopItem::Row(product));
  EventBus::Dispatch(CommonEvent::BuyGrowGift);
}

// Records the day of the purchase and not a flag, so the record stops matching by itself once the
// day changes and needs no reset.
void BuyDailyGift(ShopItemKey product, OutputWay way, const std::string& name) {
  RewardManager::AddShopItemData(product, way);
  saved::LastBuyDay(product).Set(UserData::GetDay());
  Report("BuyDailyGift", name, DataShopItem::Row(product));
}

// Reads the hero from ExtraID with its "A" taken off, so "A12" is hero 12, and the level to reach
// from ExtraNum. That number is a target and not a number of levels to add.
void RaiseGodHero(const Product& pack) {
  const CharacterProfession hero = ProfessionOf(NumberHelper::ToInteger(Replace(pack[Column::ExtraID], "A", "")));
  const int level = NumberHelper::ToInteger(pack[Column::ExtraNum]);
  // Keeps a level from being lowered: a hero at level 5 is left alone by a pack for level 3 or 5,
  // and no tip is shown.
  if (UserData::GetSoldierLevel(hero) >= level) return;
  UserData::SetSoldierLevel(hero, level);
  UIManager::OpenTip("神将升级成功");
  if (General::Instance) General::Instance->InitHero();
}

// BuyGodHero marks only these four packs as bought; the other packs leave no Bought record there.
bool IsFirstGodPack(ShopItemKey product) {
  using enum ShopItemKey;
  return List<ShopItemKey>{BuyGodLB1, BuyGodGY1, BuyGodZY1, BuyGodZG1}.Contains(product);
}

}  // namespace

// Goes through LevelSceneFX when there is one, which then gets the amount unchecked, zero
// included. Otherwise the coins go straight to UserData, where an amount below 1, such as 0.5, is
// dropped before the conversion to a whole number.
void RewardManager::CreditCoins(double amount, OutputWay way) {
  if (LevelSceneFX::Instance) return LevelSceneFX::Instance->AddGold(amount, way);
  if (amount >= 1) UserData::AddReward(RewardStruct::Coins(ToInt(amount)), way);
}

// Takes the same two routes as CreditCoins.
void RewardManager::CreditDiamonds(int amount, OutputWay way) {
  if (LevelSceneFX::Instance) return LevelSceneFX::Instance->AddDiamond(amount, way);
  if (amount >= 1) UserData::AddReward(RewardStruct::Diamonds(amount), way);
}

// Grants everything a row holds: its coins, its diamonds and then its extras. It neither records
// nor reports the purchase, which is left to the caller.
void RewardManager::AddShopItemData(const std::string& key, OutputWay way) {
  const Product product = DataShopItem::Row(key);
  CreditCoins(NumberHelper::ToInteger(product[Column::CoinNum]), way);
  CreditDiamonds(NumberHelper::ToInteger(product[Column::GemNum]), way);
  // The three cells are read in parallel: ids "A1002|A7" with counts "50|10" give 50 of A1002 and
  // 10 of A7, each with the kind at the same place.
  for (const auto& extra :
       ParseRewards(product[Column::ExtraType], product[Column::ExtraID], product[Column::ExtraNum])) {
    // Empty cells still parse to one blank entry, so only an entry with a count above zero is
    // passed on.
    if (NumberHelper::ToInteger(extra.rewardNum) > 0) UserData::AddReward(extra, way);
  }
}

void RewardManager::BuyDiamond(int pack) {
  UIManager::CloseUIWindow("ShopBuyGemWindow");
  const Product product = Member("BuyGem", pack);
  // The bonus flag belongs to the pack, so each pack doubles once on its own. Doubling changes the
  // grant only; the report below still carries the row's price.
  CreditDiamonds(DoubledTheFirstTime(product.Int(Column::GemNum), saved::DoubleGemUsed(pack), &Shop::RefreshGem),
                 OutputWay::ShopGem);
  Report(Str("BuyDiamond", pack), "钻石", product);
}

void RewardManager::BuyCoins(int pack) {
  const Product product = Member("BuyGold", pack);
  CreditCoins(DoubledTheFirstTime(product.Int(Column::CoinNum), saved::DoubleGoldUsed(pack), &Shop::RefreshGold),
              OutputWay::ShopCoin);
  Report(Str("BuyCoins", pack), "金币", product);
}

// The week card can be bought again and is lengthened each time, while the lifetime card is a
// plain flag. A number that is neither card grants nothing here.
void RewardManager::BuyForageGift(int card) {
  const Product product = Member("BuyForage", card);
  if (card == kWeekCard) {
    CreditDiamonds(product.Int(Column::GemNum), OutputWay::ShopWeekForage);
    // The new end and the flag are written before the shop redraws its week gift, which would
    // otherwise be drawn from the old records.
    ExtendWeekCard();
    saved::WeekGiftBought().Set(true);
    RefreshShop(&Shop::RefreshWeekGift);
  } else if (card == kLifetimeCard) {
    UIManager::CloseUIWindow("PermanentDiamondWindow");
    CreditDiamonds(product.Int(Column::GemNum), OutputWay::ShopForeverForage);
    saved::ForeverGiftBought().Set(true);
    RefreshShop(&Shop::RefreshForeverGift);
  }
  RefreshShop(&Shop::RefreshRed);
  Report(Str("BuyLiangCaoGift", card), "粮草礼包", product);
}

void RewardManager::BuyGrowGift(ShopItemKey product) {
  BuyOneTimeGift(product, OutputWay::ShopGrowthGift, "BuyChengZhangGift", "成长礼包");
}

void RewardManager::AddXinShouGift(ShopItemKey product) {
  BuyOneTimeGift(product, OutputWay::ShopXinShouGift, "BuyXinShouGift", "新手礼包");
}

void RewardManager::Buy7DayGift(ShopItemKey product) {
  BuyOneTimeGift(product, OutputWay::Shop7DayGift, "Buy7DayGift", "7日礼包");
}

// Its contents are collected day by day.
void RewardManager::AddFirstGiftBag(ShopItemKey product) {
  // Only the right to the gift is recorded here, and no contents are credited. The flag comes
  // before the event and the button refresh, so both see the gift as bought.
  saved::Bought(product).Set(true);
  Report("BuyFirstGift", "首冲礼包", DataShopItem::Row(product));
  EventBus::Dispatch(CommonEvent::BuyFirstGift);
  RefreshButton(FuncEnum::DayGift);
}

void RewardManager::BuyZhlSuccess() {
  // The month may have ended unnoticed, and its reset would wipe the purchase.
  if (GameData::Instance().initGameTime) LevelSceneManager::ResetZhlData();
  // The flag and the points have to be in place before the window is redrawn, or it would show the
  // track as it was before the purchase.
  saved::PassBought().Set(true);
  UserData::AddZhuhoulingScore(kPassBonusPoints);
  Redraw("ZhuHouLingWindow");
  DataPlayer::Instance().PurchaseEvent("BuyZhlSuccess", "诸侯令", kPassPrice);
  EventBus::Dispatch(CommonEvent::BuyZhlSuccess);
  // The bought track's reached levels are there to be claimed at once.
  LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::ZhlBtn, false);
}

void RewardManager::BuyBwzlSuccess() {
  UIManager::CloseUIWindow("ArenaBuyWindow");
  // The season is renewed before the flag is set, so that whatever a renewal resets is already
  // behind it and the new flag stays.
  if (GameData::Instance().initGameTime) ArenaManager::Instance().RenewSeason();
  saved::ArenaPassBought().Set(true);
  if (const auto track = UIManager::GetUI<ArenaRewardWindow>()) track->RefreshProgress();
}

// Stages count from 1 in the row key but from 0 in the record: stage 1 reads "BuyStage1" and sets
// record 0. The same output way serves whichever stage is bought.
void RewardManager::BuyStageGift(int stage) {
  UIManager::CloseUIWindow("StageGiftBagWindow");
  const Product product = Member("BuyStage", stage);
  AddShopItemData(product.Key(), OutputWay::ShopStageGift1);
  saved::StageGiftBought(stage - 1).Set(true);
  RefreshButton(FuncEnum::StageGift);
  Report(Str("BuyStageGift", stage), "粮草补充", product);
}

// Credits nothing: the Bought flag is the whole purchase, and the event tells listeners to read
// it.
void RewardManager::BuyAdVip(ShopItemKey product) {
  saved::Bought(product).Set(true);
  EventBus::Dispatch(CommonEvent::BuyAdVip);
}

void RewardManager::BuyEquipGiftBag() {
  UIManager::CloseUIWindow("EquipGiftBagWindow");
  saved::EquipGiftBought().Set(true);
  AddShopItemData(ShopItemKey::BuyEquip, OutputWay::ShopEquipGift);
  RefreshShop(&Shop::RefreshEquipGift);
}

// A fund pays out in its own window.
void RewardManager::BuyGrowGiftsSuccess(ShopItemKey product) {
  // Relies on the three bundles standing next to each other in ShopItemKey; a key put between them
  // would count as a bundle too.
  const bool isBundle = product >= ShopItemKey::BuyGrowGift1 && product <= ShopItemKey::BuyGrowGift3;
  for (const ShopItemKey fund : {ShopItemKey::BuyGrowGem, ShopItemKey::BuyGrowCoin, ShopItemKey::BuyGrowHero}) {
    // A bundle opens all three funds, while a fund bought alone opens just itself.
    if (isBundle || fund == product) saved::GrowFundBought(fund).Set(true);
  }
  Redraw("ShopGrowGiftsWindow");
}

void RewardManager::AddDayGift(ShopItemKey product) {
  // The distance from the first gift's key picks the output way, so the keys and the ways must run
  // in the same order. The first gift has index 0 and gets ShopDayGift1 itself.
  const int index = ValueOf(product) - ValueOf(ShopItemKey::BuyDayGift);
  BuyDailyGift(product, WayAfter(OutputWay::ShopDayGift1, index), "每日特惠");
  EventBus::Dispatch(CommonEvent::BuyDayGift);
}

void RewardManager::AddDayGiftzy(ShopItemKey product) {
  UIManager::CloseUIWindow("ShopDayGiftWindow");
  // Works as in AddDayGift, but counts from the first key of its own family.
  const int index = ValueOf(product) - ValueOf(ShopItemKey::BuyDayGiftzy1);
  BuyDailyGift(product, WayAfter(OutputWay::ShopDayGiftzy1, index), "每日礼包");
  RefreshButton(FuncEnum::DayGift);
  RefreshShop(&Shop::RefreshGrowGift);
}

void RewardManager::BuyHeroGift(int pack) {
  UIManager::CloseUIWindow("HeroGiftBagWindow");
  const Product product = Member("BuyHeroGift", pack);
  // Packs count from 1, so pack 3 is two steps past ShopHeroGift1. The two records below take the
  // pack's number unshifted.
  AddShopItemData(product.Key(), WayAfter(OutputWay::ShopHeroGift1, pack - 1));
  saved::HeroGiftBought(pack).Set(true);
  // The flag and the end time are both settled before the button is refreshed, so that it reflects
  // the state after the purchase.
  saved::HeroGiftEndTime(pack).Set(0);
  RefreshButton(FuncEnum::HeroGift);
  Report(product.Key(), "武将推送礼包", product);
}

void RewardManager::BuyOptionalGift(int choice) {
  UIManager::CloseUIWindow("OptionalGiftBagWindow");
  const std::string key = Str("BuyOptionalGift", choice);
  AddShopItemData(key, OutputWay::OptionalGift);
  // One flag covers all the choices, so buying any of them marks the offer as bought.
  saved::OptionalGiftBought().Set(true);
  RefreshButton(FuncEnum::OptionalGift);
  // The key tells which choice was bought, but the price comes from the first choice's row for
  // each of them.
  Report(key, "专属礼包", DataShopItem::Row(ShopItemKey::BuyOptionalGift1));
}

void RewardManager::BuyGodHero(ShopItemKey product) {
  const Product pack = DataShopItem::Row(product);
  // A pack that raises a level skips AddShopItemData, so the coin and gem cells of its row are not
  // credited.
  pack[Column::ExtraType] == kLevelRaise ? RaiseGodHero(pack) : AddShopItemData(product, OutputWay::BuyGodHero);
  if (IsFirstGodPack(product)) saved::Bought(product).Set(true);
  EventBus::Dispatch(CommonEvent::BuyGodHero);
  const saved::Stamp& lotteryEnd = NewbieActivityManager::Instance().GodLotteryOpenTime;
  // Zero means that the lottery has not been opened. The first purchase sets the end, and later
  // ones leave it alone: bought at second 1000 it ends at 260200, and a purchase at 5000 does not
  // move that.
  if (lotteryEnd.Get() == 0) lotteryEnd.Set(UserData::GetTimeStamp() + kGodLotterySeconds);
  RefreshButton(FuncEnum::GodLottery);
}

void RewardManager::BuyMergeGift(ShopItemKey product) {
  const Product gift = DataShopItem::Row(product);
  CreditDiamonds(NumberHelper::ToInteger(gift[Column::GemNum]), OutputWay::MergeActivity);
  // Zero means that no hero is on record, and then the gift gives its diamonds alone. Otherwise
  // the hero comes from the record and not from the row: hero 7 gives id "A7", with the row's
  // count and kind.
  if (const int hero = saved::MergeGiftHero().Get(); hero != 0) {
    UserData::AddReward({Str("A", hero), gift[Column::ExtraNum], gift[Column::ExtraType]}, OutputWay::MergeActivity);
  }
  saved::LastBuyDay(product).Set(UserData::GetDay());
  NewbieActivityManager::Instance().AddMergeActivityScore(kMergeGiftScore);
  UIManager::CloseUIWindow("MergeOptionalWindow");
  // Runs after the day and the score are stored, so the open activity window shows both.
  if (const auto activity = UIManager::GetUI<ActivityMergeWindow>()) activity->RefreshGift();
}

}  // namespace game
