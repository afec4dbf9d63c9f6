// TODO: stand in for the bodies until the record store exists.
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/services/ads/ADManager.h"
#include "game/services/analytics/AliyunLog.h"
#include "game/services/analytics/DataPlayer.h"
#include "game/services/analytics/GamePush.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/services/host/AndroidManager.h"
#include "game/services/server/ServerData.h"
#pragma clang diagnostic ignored "-Wunused-parameter"
namespace game {
// Replaces openKey and touches nothing else. ChangeUserId does exactly the same, so neither moves
// any data from the old id to the new one.
void ServerData::SetUserId(const std::string& id) { openKey = id; }
void ServerData::ChangeUserId(const std::string& id) { openKey = id; }
// Returns at once without running the callback, neither with a reply nor with an error, so a
// caller must not hold anything back until it is heard. The same goes for StartGetRequest.
void ServerData::StartPostRequest(const std::string& url, const std::string& body, ReplyHandler callback) {}
void ServerData::StartGetRequest(const std::string& url, ReplyHandler callback) {}
// There is one overload for each type of value, so callers pass a value as it is and need not turn
// it into text first.
void ServerData::UpUserData(const std::string& record, const std::string& key, const std::string& value) {}
// Needed for string literals: without it a literal would pick the bool overload, because C++
// prefers the built-in conversion from pointer to bool over building a std::string.
void ServerData::UpUserData(const std::string& record, const std::string& key, const char* value) {}
void ServerData::UpUserData(const std::string& record, const std::string& key, int value) {}
void ServerData::UpUserData(const std::string& record, const std::string& key, float value) {}
void ServerData::UpUserData(const std::string& record, const std::string& key, double value) {}
void ServerData::UpUserData(const std::string& record, const std::string& key, bool value) {}
void ServerData::LateUpdate() {}
void ServerData::UpData(bool force) {}
// The empty braces give false, so a caller that asks first takes the path without an upload.
bool ServerData::CanUpload() const { return {}; }
void ServerData::UpLoadAllData(const std::string& id) {}
void ServerData::GetAllData() {}
// The search callback is not run, so a caller sees no difference between a record that is absent
// and one that was not looked for.
void ServerData::SearchUserData(const std::string& id, const std::string& record, const std::string& key,
                                ServerDataType type, SearchCallback callback) {}
void ServerData::RequestTableData(const std::string& record, ResultCallback callback) {}
void ServerData::ClearAcount() {}
// Returns without a result, so nothing in this call leads on to a payment. The other order
// requests behave alike.
void ServerData::RequestPayOrder(const std::string& productId, const std::string& price) {}
void ServerData::RequestAliPayOrder(const std::string& productId, const std::string& price) {}
void ServerData::RequestCheckOrder(const std::string& tradeNo, PayChannel channel, const std::string& productId) {}
void ServerData::UpSeverRankData(const std::string& row) {}
void ServerData::UpSeverArenaRankData(const std::string& row) {}
void ServerData::GetRankDataByType() {}
void ServerData::GetNextRankData() {}
void ServerData::GetRankData(RankType type) {}
void ServerData::RequestArenaRankData() {}
void ServerData::LoginCheck() {}
void ServerData::SaveLoginState() {}
void ServerData::LoginOut() {}
// The login callback is not run, so a caller that waits for it stays where it is.
void ServerData::RequestLoginId(const std::string& playerId, const std::string& wechatCode, LoginCallback callback) {}
// The co_return is what makes this body a coroutine; without it the function would reach its end
// without returning a Routine. The texts are taken by value because a coroutine can outlive its
// caller's arguments, and copies live in its own frame.
Routine ServerData::Certification(std::string idNumber, std::string name, ReplyHandler callback) { co_return; }
void ServerData::RequestEmailList() {}
void ServerData::RequestReadEmail(const std::string& emailId) {}
void ServerData::RequestDeleteEmail(const std::string& emailId, bool all) {}
// With or without the flag for all mails, nothing is granted and the callback is not run.
void ServerData::RequestGetEmailReward(const std::string& emailId, bool all, ResultCallback callback) {}
void ServerData::RequestCDKey(const std::string& code) {}
void ServerData::RequestServerData() {}
// Gives an empty text whatever name is asked for, so a caller that parses the answer has to accept
// empty text.
std::string ServerData::GetServerDataByKey(const std::string& name) const { return {}; }
void ServerData::RequestGameState(ResultCallback callback) {}
void ServerData::AliyunLog(const std::string& state, float price) {}
void AndroidManager::OnCreated() {}
// Takes the callback's name and its text but passes neither on, so none of the On... handlers
// below is reached through here.
void AndroidManager::Receive(const std::string& callback, const std::string& text) {}
void AndroidManager::InitBattleSDK() {}
void AndroidManager::ExitGame() {}
// Answers false on every device, so a caller that asks first takes the path for a phone without
// the app.
bool AndroidManager::isWXAppInstalled() { return {}; }
void AndroidManager::LoginWeiXin() {}
void AndroidManager::U8SDKLogin() {}
void AndroidManager::U8SDKQueryAnt() {}
void AndroidManager::CopyQQ(const std::string& text) {}
// Zero is below every real Android API level, so a check for some minimum level fails.
int AndroidManager::GetSdkInt() { return {}; }
// An empty text and not null, as a std::string cannot be null; test it with empty(). GetUserId
// answers in the same way.
std::string AndroidManager::GetAnonymousId() { return {}; }
bool AndroidManager::JoinQQGroup(const std::string& key) { return {}; }
std::string AndroidManager::GetUserId() { return {}; }
void AndroidManager::EventV3(const std::string& name, const std::string& json) {}
// Starts no payment and delivers nothing, so the shop's grants in RewardManager are not reached
// from this call.
void AndroidManager::Pay(ShopItemKey product) {}
void AndroidManager::SetTradeOrder(const std::string& tradeNo, PayChannel channel, const std::string& productId) {}
void AndroidManager::WinXinPay(const std::string& appId, const std::string& partnerId, const std::string& prepayId,
                               const std::string& nonce, const std::string& timeStamp, const std::string& package,
                               const std::string& signature) {}
void AndroidManager::AliPay(const std::string& orderText) {}
void AndroidManager::CheckPay() {}
// Does the same for a paid and an unpaid order: no product is handed over from here.
void AndroidManager::OnOrderQuerySuccess(bool isPaid, PayChannel channel, const std::string& tradeNo,
                                         const std::string& productId) {}
void AndroidManager::PayCallBack() {}
void AndroidManager::ShowBangDingTips() {}
void AndroidManager::OnShowAdCallback(const std::string& text) {}
void AndroidManager::OnWeiPayCallbeck(const std::string& code) {}
void AndroidManager::OnAliPayCallbeck(const std::string& text) {}
void AndroidManager::OnWeiLoginSuccess(const std::string& openId) {}
void AndroidManager::OnWeiLoginFailed(const std::string& code) {}
void AndroidManager::OnU8RealnameResult(const std::string& text) {}
// Returns false and does not run the callback. VideoRewardWindow::OnClickDoubleReward ignores the
// answer, so its window simply stays open, with the reward still to be taken by the plain button.
bool ADManager::ShowRewardVideoAD(ADType placement, Callback callback) { return {}; }
// Does not call VideoRewardWindow::RewardCallback, so no doubled reward is granted from here.
void ADManager::RewardVideoFinishCallBack() {}
void ADManager::SetAdEvent() {}
// The analytics calls of DataPlayer return at once and change no state, so callers may make them
// at any point of their own work.
void DataPlayer::AdClickEventWithADType(const std::string& positionType, const std::string& position) {}
void DataPlayer::ADShowEventWithADType() {}
void DataPlayer::ADShowEndEventWithADType(const std::string& result) {}
void DataPlayer::StartPlayEventWithName(const std::string& matchName) {}
void DataPlayer::EndPlayEventWithName(const std::string& matchName, const std::string& result, int duration) {}
void DataPlayer::GameInitInfoEventWithLevel() {}
void DataPlayer::Event(const std::string& name, const std::string& key, const std::string& value,
                       const std::string& position) {}
void DataPlayer::RechargeGetEvent(const std::string& name, const std::string& titleKey, const std::string& title,
                                  const std::string& amountKey, int amount) {}
// Returns a default Json whatever is bought. The purchase methods of RewardManager drop this
// answer, so what they grant and record does not depend on it.
Json DataPlayer::PurchaseEvent(const std::string& type, const std::string& name, int price) { return {}; }
void SensorsManager::OnFirstRun() {}
// The properties are only borrowed for the call and are not kept, so the caller may change or free
// them afterwards.
void SensorsManager::Track(const std::string& event, const Json& properties) {}
void SensorsManager::Login(float duration) {}
void SensorsManager::AppLanuch(float duration) {}
void SensorsManager::TrackAppInstall() {}
void SensorsManager::TotalOnlineTime(int seconds) {}
void SensorsManager::AppQuit(int seconds) {}
void SensorsManager::LoginBtnClick() {}
void SensorsManager::LoginCall(bool result, const std::string& reason) {}
void SensorsManager::LoginBack(bool result, const std::string& reason) {}
void SensorsManager::Guide(int stepId, const std::string& stepName) {}
void SensorsManager::SetPublicProperties() {}
void SensorsManager::SetUserProperties() {}
void SensorsManager::SetGeneralProperties() {}
void SensorsManager::SetRankProperties() {}
void SensorsManager::SetUserProfile(const Json& properties) {}
void SensorsManager::SetReYunProperties(const std::string& deviceId) {}
void SensorsManager::ReYunActivation() {}
// The reply is not read, so it may be empty or lack any key.
void SensorsManager::ReYunCallBackData(const std::map<std::string, std::string>& reply) {}
void SensorsManager::ShowADButtonClick(ADType placement) {}
void SensorsManager::AdButtonClick(const std::string& positionType, const std::string& position) {}
void SensorsManager::AdButtonShow(const std::string& adPlatform, const std::string& codeId, double ecpm) {}
void SensorsManager::AdShowClick() {}
void SensorsManager::AdShowFail() {}
void SensorsManager::AdShowEnd(const std::string& result, const std::string& adPlatform) {}
void SensorsManager::StartPlay(const std::string& mapName, int levelId) {}
void SensorsManager::EndPlay(const std::string& mapName, int levelId, const std::string& result, int duration, int rank,
                             int kills) {}
void SensorsManager::PvPBattle(float ownPower, float enemyPower, bool won, const std::string& ownHeroes,
                               const std::string& enemyHeroes, const std::string& enemyLevels) {}
void SensorsManager::ActivityLog(int gameType, int duration, int rank, bool won, int kills) {}
void SensorsManager::DefenceBattle(int stage, bool won) {}
void SensorsManager::PayClick(ShopItemKey product) {}
void SensorsManager::PayCall(ShopItemKey product, const std::string& tradeId, PayChannel channel,
                             const std::string& reason) {}
void SensorsManager::PayResult(ShopItemKey product, bool success, const std::string& code, const std::string& tradeId,
                               const std::string& transactionId, PayChannel channel) {}
void SensorsManager::ObtainMoney(OutputWay way, int amount, const std::string& coinType) {}
void SensorsManager::CostMoney(ConsumeWay way, int amount, const std::string& coinType) {}
void SensorsManager::ObtainItems(const std::string& itemName, int count, OutputWay way) {}
void SensorsManager::CostItems(const std::string& itemName, int count, ConsumeWay way) {}
// Gives a value-initialized Method that is the same for every way, so it cannot be used to tell
// ways apart. GetConsumeMethod does the same for spending.
SensorsManager::Method SensorsManager::GetOutPutMethod(OutputWay way) { return {}; }
SensorsManager::Method SensorsManager::GetConsumeMethod(ConsumeWay way) { return {}; }
void SensorsManager::GeneralLevelUp(CharacterProfession hero) {}
void SensorsManager::SoldierLevelUp(CharacterProfession follower, const std::string& method) {}
void SensorsManager::SoldierLevelAwake(CharacterProfession follower) {}
void SensorsManager::SkillUp(int skillId) {}
void SensorsManager::SignInLog() {}
void SensorsManager::DayTask(DayTaskKey task) {}
void SensorsManager::ZhuHouLingLog() {}
void SensorsManager::BWZLLog() {}
void SensorsManager::ClickActivity(const std::string& activityName) {}
void SensorsManager::RechargeGetTitle(const std::string& titleName) {}
void SensorsManager::RechargeGetTotalReward(const std::string& rowKey) {}
void SensorsManager::RechargeGetTodayAdReward(int adCount) {}
void SensorsManager::RechargeGetSingleReward(const std::string& rowKey) {}
void SensorsManager::RechargeGetDayReward(const std::string& rowKey) {}
// Gives zero, so a difference taken from it is as large as the other time itself.
int AliyunLog::GetAliyunLogRegTime() { return {}; }
std::string AliyunLog::GetNowTime() { return {}; }
std::string AliyunLog::AlilogTimeFlagPre() { return {}; }
// Returns an empty text and not the line passed in, so a caller must not expect its own line back.
std::string AliyunLog::AddAliEvent(const std::string& line) { return {}; }
void AliyunLog::PrintLog(const std::string& line) {}
// This and the log builders below return an empty text without looking at their arguments.
// Appending the result to a line or passing it to PrintLog therefore adds nothing.
std::string AliyunLog::LoginLog(EMLoginState state) { return {}; }
std::string AliyunLog::HeroLog(EMHeroState state, CharacterProfession hero) { return {}; }
std::string AliyunLog::SoldierLog(EMSoldierState state, CharacterProfession follower) { return {}; }
std::string AliyunLog::LifeLog(ELifeState state, ELifeType type, int count) { return {}; }
std::string AliyunLog::SkillLog(ESkillState state, const std::string& skill) { return {}; }
// The stage and unlock numbers are not checked, so no range is enforced on them here.
std::string AliyunLog::Piecelog(EPiecestate state, const std::string& type, int count, int stage, int unlock) {
  return {};
}
std::string AliyunLog::Proplog(EPropstate state, int equipId, int count) { return {}; }
std::string AliyunLog::Shoplog(EShopstate state, const std::string& type) { return {}; }
std::string AliyunLog::Fightlog(EFightstate state, int mapId, int matchCount, int stars) { return {}; }
std::string AliyunLog::FKlog(EFkstate state, const std::string& enemyRank, const std::string& ownRank) { return {}; }
std::string AliyunLog::Adlog(EADstate state, const std::string& placement) { return {}; }
void GamePush::OnFirstRun() {}
void GamePush::OnAppFocus(bool focused) {}
void GamePush::GetPush(std::int64_t seconds, int hour, int minute, const std::string& id) {}
// The two SetPush overloads are told apart by their number of arguments: this one takes an hour
// and a minute, the other a single 64-bit count of seconds.
void GamePush::SetPush(const std::string& title, const std::string& content, int hour, int minute,
                       const std::string& id) {}
void GamePush::SetPush(const std::string& title, const std::string& content, std::int64_t seconds,
                       const std::string& id) {}
void GamePush::TestPush() {}
// The three times all come back as zero, so a caller that schedules by them has to decide for
// itself what zero means.
std::int64_t GamePush::GetHeroTime() { return {}; }
std::int64_t GamePush::GetSoldierTime() { return {}; }
std::int64_t GamePush::GetMaxLifeTime() { return {}; }
// Gives an empty text for any number of seconds, which a caller should expect before it uses the
// text as a message.
std::string GamePush::ChooseText(std::int64_t seconds) { return {}; }
}  // namespace game
