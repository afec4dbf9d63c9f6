/*
 * Runs the shop's chest tile, which picks one of four buttons anew in each frame. An owned violet
 * box comes first, then diamonds if the day's videos are used up, then the free video if the
 * cooldown is over, and otherwise a video that shortens the wait. The cooldown lives in the shared
 * timer manager under the chest's name, so the static helpers work without a tile. OnCreated makes
 * sure that the timer exists before a button can use it.
 */
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneBtn.h"
#include "game/player/UserData.h"
#include "game/player/rewards/ChestTyep.h"
#include "game/player/rewards/RewardManager.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr const char* kChestName = "New_EarnDiamond_Chest3";
constexpr int kCooldownSeconds = 4 * 3600, kVideosPerDay = 4, kPrice = 200;

// Looked up anew each time and null when there is no such timer, so callers test it or run
// InitChest3 first.
std::shared_ptr<CountDown> Cooldown() { return CountDownTimerManager::Instance().GetCountDownTimer(kChestName); }

bool HasVideoLeft() {
  // Without the lobby's buttons the day's count can't be read, and the answer is no.
  return LevelSceneBtn::Instance && LevelSceneBtn::Instance->GeChest3tTodyOpenNum() < kVideosPerDay;
}

}  // namespace

/// The chest that a video opens every four hours; an owned violet box or diamonds open it too.
class ShopChest3Item final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(videoBtn, VideoBoxAddSpeedBtn, diamondBtn, itemBtn, itemNumText, nextVideoText);
    BIND_HANDLERS(OnClickOpenVideoAddSpeed, OnClickOpenChestByVideo, OnClickOpenChestByDiamond,
                  OnClickOpenItemBoxChest);
    BIND_OPTIONAL_HANDLERS(OnClickFreeBtn);
  }

  void OnCreated() override { InitChest3(); }

  void OnFrame() override {
    if (const int boxes = UserData::GetItemNum(UserDataKey::VioletBox); boxes > 0) {
      itemNumText->SetText(Str("x", boxes));
      Offer(itemBtn);
    } else if (!HasVideoLeft()) {
      // The text counts down to midnight here, not to the end of the cooldown.
      Offer(diamondBtn, GetNextDayTime());
    } else if (GetCanOpenVideo()) {
      Offer(videoBtn);
    } else {
      // GetCanOpenVideo is also false when there is no timer, so one is made before the next line
      // uses it.
      InitChest3();
      Offer(VideoBoxAddSpeedBtn, Cooldown()->GetCurrentTimeHMS());
    }
  }

  /// A new player's chest is ready at once.
  static void InitChest3() {
    // An existing timer is left alone, so repeated calls don't cut a wait short.
    if (Cooldown()) return;
    CountDownTimerManager::Instance().AddCountDownTimer(kChestName, kCooldownSeconds);
    // Ends the new four-hour wait at once, but leaves the timer in place for later restarts.
    Cooldown()->PlayEnd();
  }

  static bool GetCanOpenVideo() { return Cooldown() && Cooldown()->IsTimeUp(); }

  static std::string GetNextDayTime() {
    const DateTime now = UserData::GetDateTime();
    // At 21:30 this is 9000 seconds, two and a half hours.
    return ClockTextHMS(ToInt(now.Date().AddDays(1) - now));
  }

  /// Has no limit, so no control is bound to it.
  void OnClickFreeBtn() {
    RecordManager::SaveRecord(DataTableName::Chest, "GetFreeChest3", true);
    UIManager::OpenTreasureChest(ChestTyep::Chest3);
    InitChest3();
  }

  void OnClickOpenVideoAddSpeed() { ADManager::Instance().ShowRewardVideoAD(ADType::ADChest3AddSpeed); }

  // The placement's own reward opens the chest.
  void OnClickOpenChestByVideo() {
    // The chest's name is passed on to say which reward the finished video has earned.
    ADManager::Instance().ShowRewardVideoAD(ADType::ADChest2, [](ADType) { RewardManager::ADRewardEnd(kChestName); });
  }

  void OnClickOpenChestByDiamond() {
    // Leaves before anything is taken, so a refused click costs nothing and doesn't touch the
    // cooldown.
    if (UserData::GetDiamond() < kPrice) return LevelScene::Instance->ShowTopTip("钻石不足");
    UserData::DelDiamond(kPrice);
    // Paying with diamonds starts the wait for the free video over again.
    Cooldown()->RestarCurrentTime(true);
    LevelScene::Instance->RefreshUserCoin();
    LevelScene::Instance->RefreshUserDiamond();
    UIManager::OpenTreasureChest(ChestTyep::Chest3);
  }

  void OnClickOpenItemBoxChest() {
    // The button was chosen in an earlier frame, so the stock is checked again before a box is
    // used up.
    if (UserData::GetItemNum(UserDataKey::VioletBox) < 1) return;
    UserData::DelItemNum(UserDataKey::VioletBox, 1);
    RewardManager::Chest2Reward();
  }

 private:
  // Shows the given button and hides the other three. The default wait hides the text, so only
  // callers that pass a time show one.
  void Offer(const Ref<Node>& button, const std::string& wait = {}) {
    for (const auto& each : {videoBtn, VideoBoxAddSpeedBtn, diamondBtn, itemBtn}) each->SetActive(each == button);
    nextVideoText->SetActive(!wait.empty());
    nextVideoText->SetText(wait + "后免费");
  }

  Ref<Node> videoBtn, VideoBoxAddSpeedBtn, diamondBtn, itemBtn;
  Ref<Text> itemNumText, nextVideoText;
};

REGISTER_COMPONENT(ShopChest3Item);

}  // namespace game
