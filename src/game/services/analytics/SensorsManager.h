/*
 * Declares the calls by which the game reports logins, ads, battles, payments and progress as
 * analytics events. Callers pass the facts of the moment, and Track takes an event name with its
 * properties as Json. The bridge to the host shows the order for two flows: LoginBtnClick,
 * LoginCall and LoginBack for a login, and PayClick, PayCall and PayResult for a purchase. The ad
 * in progress keeps its properties in adData, since one video is reported over several calls.
 */
#pragma once

#include "game/services/Service.h"

namespace game {

// A scoped enum declared without a base has int beneath it, so these can be passed by value here
// without their headers. A definition with another underlying type would clash with these lines.
enum class ADType;
enum class CharacterProfession;
enum class ConsumeWay;
enum class DayTaskKey;
enum class OutputWay;
enum class PayChannel;
enum class ShopItemKey;

/// Turns facts of play into analytics events, adding the player's state. Events leave only on Android and iOS.
class SensorsManager final : public Service<SensorsManager> {
 public:
  static constexpr const char* kObjectName = "SensorsManager";
  // The coin types of the money events.
  static constexpr const char* kGold = "金币";
  static constexpr const char* kDiamonds = "钻石";

  /// How a gain or a spend is described.
  struct Method {
    std::string method;
    std::string methodType;
  };

  void OnFirstRun() override;
  void Track(const std::string& event, const Json& properties);

  // The player and the app's life.
  void Login(float duration);
  void AppLanuch(float duration);
  void TrackAppInstall();
  void TotalOnlineTime(int seconds);
  void AppQuit(int seconds);
  void LoginBtnClick();
  // AndroidManager passes whether WeChat is installed, with an empty reason if it is.
  void LoginCall(bool result, const std::string& reason);
  // Comes with the host's answer. The reason is "0" on success and otherwise the host's code,
  // which is empty if the login brought no id.
  void LoginBack(bool result, const std::string& reason);
  void Guide(int stepId, const std::string& stepName);
  void SetPublicProperties();
  void SetUserProperties();
  void SetGeneralProperties();
  void SetRankProperties();
  void SetUserProfile(const Json& properties);
  void SetReYunProperties(const std::string& deviceId);
  void ReYunActivation();
  void ReYunCallBackData(const std::map<std::string, std::string>& reply);

  // Rewarded ads.
  void ShowADButtonClick(ADType placement);
  void AdButtonClick(const std::string& positionType, const std::string& position);
  // The host sends the ecpm as text, so the bridge converts it before this call.
  void AdButtonShow(const std::string& adPlatform, const std::string& codeId, double ecpm);
  void AdShowClick();
  void AdShowFail();
  void AdShowEnd(const std::string& result, const std::string& adPlatform);

  // Battles.
  void StartPlay(const std::string& mapName, int levelId);
  void EndPlay(const std::string& mapName, int levelId, const std::string& result, int duration, int rank, int kills);
  /// Each list has a '|' after every item.
  void PvPBattle(float ownPower, float enemyPower, bool won, const std::string& ownHeroes,
                 const std::string& enemyHeroes, const std::string& enemyLevels);
  void ActivityLog(int gameType, int duration, int rank, bool won, int kills);
  void DefenceBattle(int stage, bool won);

  // Payments and the economy.
  void PayClick(ShopItemKey product);
  void PayCall(ShopItemKey product, const std::string& tradeId, PayChannel channel, const std::string& reason);
  // A granted order reports "0" for WeChat or "9000" for Alipay, with an empty transactionId. A
  // failed one reports the channel's own code, and a transactionId only from Alipay.
  void PayResult(ShopItemKey product, bool success, const std::string& code, const std::string& tradeId,
                 const std::string& transactionId, PayChannel channel);
  void ObtainMoney(OutputWay way, int amount, const std::string& coinType);
  void CostMoney(ConsumeWay way, int amount, const std::string& coinType);
  void ObtainItems(const std::string& itemName, int count, OutputWay way);
  void CostItems(const std::string& itemName, int count, ConsumeWay way);
  Method GetOutPutMethod(OutputWay way);
  Method GetConsumeMethod(ConsumeWay way);

  // Progression and activities.
  void GeneralLevelUp(CharacterProfession hero);
  void SoldierLevelUp(CharacterProfession follower, const std::string& method);
  void SoldierLevelAwake(CharacterProfession follower);
  void SkillUp(int skillId);
  void SignInLog();
  void DayTask(DayTaskKey task);
  void ZhuHouLingLog();
  void BWZLLog();
  void ClickActivity(const std::string& activityName);
  void RechargeGetTitle(const std::string& titleName);
  void RechargeGetTotalReward(const std::string& rowKey);
  void RechargeGetTodayAdReward(int adCount);
  void RechargeGetSingleReward(const std::string& rowKey);
  void RechargeGetDayReward(const std::string& rowKey);

 private:
  bool isInit = false;
  /// The properties of the rewarded ad in progress.
  Json adData = Json::Object();
};

}  // namespace game
