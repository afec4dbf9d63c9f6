/*
 * Runs one tile of the video tab. The item type selects the saved count of views left, the ad
 * placement and the name of the cooldown timer. The page calls RefreshLeftTime to write the texts,
 * while OnFrame follows the cooldown once a second and drops the mask when it ends. A click only
 * checks the count and starts the video; neither the count nor the timer is charged here.
 */
#include "game/shop/page/ShopAdItem.h"

#include "game/battle/GameData.h"
#include "game/lobby/guide/LevelSceneGuid.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/ChestTyep.h"
#include "game/player/rewards/RewardManager.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/MatchTables.h"

namespace game {
namespace {

// Only the figure after the slash in the text. What stops a click is the saved count falling below
// 1.
constexpr int kViewsPerDay = 10;

struct AdOffer {
  saved::Int (*leftToday)();
  ADType placement;
};

// The list is indexed by the enum's value, so its order must match ItemType: coins, diamonds,
// chest, card bag. A new type needs its entry at the same place.
const AdOffer& OfferOf(ShopAdItem::ItemType type) {
  static const List<AdOffer> offers{{saved::LeftCoinAdCount, ADType::ADBuyGold},
                                    {saved::LeftGemAdCount, ADType::ADGem},
                                    {saved::LeftChestBoxAdCount, ADType::ADChestBox},
                                    {saved::LeftCardBagAdCount, ADType::ADCardBag}};
  return offers[ValueOf(type)];
}

/// Keeps the first significant digit, raised by `steps`.
std::string RoundFigure(float amount, float steps) {
  // The unit is the power of ten at or below the amount. For 3456 it is 1000, so 0 steps give 3000
  // and 1 step gives 4000. The amount must be above zero, since the logarithm has no finite value
  // there.
  const float unit = std::pow(10.0F, std::floor(std::log10(amount)));
  return NumberHelper::ToStringScientific(unit * (std::floor(amount / unit) + steps));
}

std::string CoinRangeText() {
  const auto base = static_cast<float>(DataConfigLevel::Row(UserData::GetLevel()).Int(ConfigLevelType::BaseCoin));
  // The low end is rounded down and the high end up, so the printed range encloses the real one.
  const std::string range = Str("\n", RoundFigure(RewardManager::kLeastAdGold * base, 0), "-",
                                RoundFigure(RewardManager::kMostAdGold * base, 1));
  return Replace(LanguageManager::GetTxt(LanguageKey::Shop_ObtainCoins), "#", range);
}

}  // namespace

REGISTER_COMPONENT(ShopAdItem);

void ShopAdItem::Bind(Binder& bind) {
  BIND_PROPERTIES(itemType);
  BIND_FIELDS(leftTime, countDownTimeText, infoText, maskObj);
  BIND_HANDLERS(OnClickShowAd);
  BIND_OPTIONAL_HANDLERS(OnClickFreeBtn);
}

void ShopAdItem::OnFrame() {
  // The mask stays up until the game time is initialised, because a cooldown can't be judged
  // before that.
  if (!GameData::Instance().initGameTime) return maskObj->SetActive(true);
  if (intervalTime.Tick()) TickCooldown();
}

void ShopAdItem::TickCooldown() {
  auto& cooldowns = CountDownTimerManager::Instance();
  const auto cooldown = cooldowns.GetCountDownTimer(NameOf(itemType));
  maskObj->SetActive(cooldown && !cooldown->IsTimeUp());
  if (!cooldown) return;
  countDownTimeText->SetText(cooldown->GetCurrentTimeHMS());
  // Cleared last, after the mask and the text have used the timer. Later ticks find no timer and
  // leave the mask off.
  if (cooldown->IsTimeUp()) cooldowns.ClearCountDownTimer(NameOf(itemType));
}

void ShopAdItem::RefreshLeftTime() {
  leftTime->SetText(Str(LanguageManager::GetTxt(LanguageKey::Shop_TodayRemainTime), GetLeftCount(), "/", kViewsPerDay));
  if (itemType == ItemType::AdCoins) infoText->SetText(CoinRangeText());
  // Sets the mask at once instead of waiting for the next tick. Without a timer the mask is left
  // as it is.
  if (const auto cooldown = CountDownTimerManager::Instance().GetCountDownTimer(NameOf(itemType))) {
    maskObj->SetActive(!cooldown->IsTimeUp());
    if (GameData::Instance().initGameTime) countDownTimeText->SetText(cooldown->GetCurrentTimeHMS());
  }
}

int ShopAdItem::GetLeftCount() const { return OfferOf(itemType).leftToday().Get(); }

void ShopAdItem::OnClickShowAd() {
  if (GetLeftCount() < 1) return UIManager::OpenTip(LanguageManager::GetTxt(LanguageKey::Shop_NoCountTips));
  ADManager::Instance().ShowRewardVideoAD(OfferOf(itemType).placement);
}

void ShopAdItem::OnClickFreeBtn() {
  if (itemType != ItemType::ADCardBag) return;
  RewardManager::OpenBuyHeroWindow(ChestTyep::CardBagAD, OutputWay::ShopAdCardBag);
  // The guide may not be present, hence the test.
  if (LevelSceneGuid::Instance) LevelSceneGuid::Instance->CloseGuidChest();
}

}  // namespace game
