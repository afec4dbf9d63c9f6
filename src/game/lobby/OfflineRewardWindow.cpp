/*
 * Shows how long the player was away and the gold earned meanwhile, then pays it or starts an ad.
 * The amount is read once on opening, so the plain button pays the figure on display.
 */
#include "game/battle/GameData.h"
#include "game/lobby/LevelSceneFX.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kLongestPaidAbsence = 2 * kHour;

std::string AbsenceText(int seconds) {
  // The cap applies to the wording only; the gold comes from UserData. 5400 seconds read as one
  // hour and thirty minutes, and 3600 as one hour with no minutes part.
  if (seconds >= kLongestPaidAbsence) return "您已经离线两小时(已达上限)";
  const std::string hours = seconds >= kHour ? Str(seconds / kHour, "小时") : "";
  const std::string minutes = seconds % kHour >= kMinute ? Str(seconds % kHour / kMinute, "分钟") : "";
  return "您已经离线" + hours + minutes;
}

}  // namespace

/// Offers the coins earned while the player was away, as they are or doubled by an ad.
class OfflineRewardWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(tipOfflineTimeText, offlineGoldText);
    BIND_HANDLERS(OnClickGetOfflineReward, OnClickVideotOfflineReward);
  }

  void OnOpen() override {
    tipOfflineTimeText->SetText(AbsenceText(ToInt(GameData::Instance().OfflineTime)));
    goldNum = static_cast<float>(UserData::GetOfflineGold());
    offlineGoldText->SetText(NumberHelper::ToStringScientific(goldNum));
  }

  void OnClickGetOfflineReward() {
    OnClickClose();
    LevelSceneFX::Instance->AddGold(goldNum, OutputWay::Offline);
    // Restarting the clock and clearing OfflineTime keeps the next lobby start from offering the
    // same absence again.
    UserData::SetOfflineTime();
    GameData::Instance().OfflineTime = 0;
  }

  // Only starts the ad; paying and closing don't happen in this handler.
  void OnClickVideotOfflineReward() { ADManager::Instance().ShowRewardVideoAD(ADType::ADOffline); }

 private:
  Ref<Text> tipOfflineTimeText, offlineGoldText;
  float goldNum = 0;
};

REGISTER_WINDOW(OfflineRewardWindow);

}  // namespace game
