/*
 * Splits a payout over flying tokens and credits it share by share. Pay registers a Payout and
 * launches the flight; each landing lowers unlanded and hands its share to the Credit function.
 * Shares before the last only raise the cached record and, for money, refresh the counter, while
 * the last one goes through UserData's own add method. The payouts list holds what is still in the
 * air, so that CreditUnlanded can settle it early.
 */
#include "game/lobby/LevelSceneFX.h"

#include "game/heroes/skills/ZhanHun.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/TokenFlight.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

/// How far above their origin the tokens appear, in world units.
constexpr float kLaunchHeight = 1.8F;

void AddToCache(const saved::Int& value, int share) {
  RecordManager::GetData(value.record).Set(value.key.text, SaturatingAdd(value.Get(), share));
}

void CreditCoins(int share, bool settles) {
  if (settles) return UserData::AddCoin(share, OutputWay::Default);
  // The record takes coins as text, so AddToCache, made for ints, does not fit.
  const int coins = SaturatingAdd(ToInt(UserData::GetCoin()), share);
  RecordManager::GetData(DataTableName::UserData).Set(NameOf(UserDataKey::Coin), Str(coins));
  LevelScene::Instance->RefreshUserCoin();
}

void CreditDiamonds(int share, bool settles) {
  if (settles) return UserData::AddDiamond(share, OutputWay::Default);
  AddToCache({DataTableName::UserData, UserDataKey::Diamond}, share);
  LevelScene::Instance->RefreshUserDiamond();
}

void CreditPassPoints(int share, bool settles) {
  if (!settles) return AddToCache(saved::PassScore(), share);
  // The log and the button refresh happen once per payout, not once per token.
  UserData::AddZhuhoulingScore(share);
  SensorsManager::Instance().ZhuHouLingLog();
  LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::ZhlBtn, false);
}

}  // namespace

REGISTER_COMPONENT(LevelSceneFX);

void LevelSceneFX::Bind(Binder& bind) {
  BIND_FIELDS(fxParent, goldStarParent, goldTrs, diamondTrs, zhlTrs, zhTrs1, zhTrs2);
}

void LevelSceneFX::OnDisabled() {
  // Comes first, so that tokens landed here still find their payout open; CreditUnlanded settles
  // what is left.
  TokenFlight::LandAll(fxParent);
  CreditUnlanded();
}

void LevelSceneFX::CreditUnlanded() {
  // The list is emptied and unlanded set to 0 before the credit runs, so a token that lands later
  // finds nothing to pay. Of 10 coins with 4 landed, this credits 6.
  for (const auto& payout : std::exchange(payouts, {})) payout->credit(std::exchange(payout->unlanded, 0), true);
}

void LevelSceneFX::AddGold(double gold, OutputWay way) {
  PayMoney(FlightTo(goldTrs, "FXGoldObj"), ToInt(gold), CreditCoins, way, "金币");
}

void LevelSceneFX::AddDiamond(int gold, OutputWay way) {
  PayMoney(FlightTo(diamondTrs, "FXDiamondObj"), gold, CreditDiamonds, way, "钻石");
}

void LevelSceneFX::AddZhl(int score) {
  if (score > 0) Pay(FlightTo(zhlTrs, "FXZhlObj"), score, score, CreditPassPoints);
}

void LevelSceneFX::AddZhanHun() {
  if (LevelSceneManager::Instance().isZhunHunFull()) return UIManager::OpenTip("战利品无法继续收集，请优先领取");
  const bool toSecondSlot = ZhanHun::Instance && ZhanHun::Instance->getPosition() == 1;
  TokenFlight flight = FlightTo(toSecondSlot ? zhTrs2 : zhTrs1, "FXZhanHunObj");
  flight.scatter = TokenFlight::Scatter::None;
  // No onLanding is set, so this flight credits nothing.
  flight.Launch(*this, 1);
}

void LevelSceneFX::PlayScale(AnyNode trs) { TokenFlight::PlayScale(trs); }

TokenFlight LevelSceneFX::FlightTo(const Ref<Node>& target, const std::string& token) const {
  const Vec3 origin = goldStarParent->Position();
  return {.token = Prefab::Load("FX/UI/" + token),
          .parent = fxParent,
          .origin = {0, origin.y + kLaunchHeight, origin.z},
          .target = target};
}

void LevelSceneFX::Pay(TokenFlight flight, int amount, int tokens, Credit credit) {
  // A component that is not running launches no tokens and credits the whole amount at once.
  if (!IsRunning()) return credit(amount, true);
  const auto payout = payouts.emplace_back(std::make_shared<Payout>(Payout{credit, amount}));
  flight.onLanding = [this, payout](int share, bool /*isLast*/) {
    if (payout->unlanded == 0) return;
    payout->unlanded -= share;
    // The lambda holds a pointer of its own, so the payout outlives its removal from the list.
    if (payout->unlanded == 0) payouts.Remove(payout);
    payout->credit(share, payout->unlanded == 0);
  };
  flight.Launch(*this, amount, tokens);
}

void LevelSceneFX::PayMoney(const TokenFlight& flight, int amount, Credit credit, OutputWay way,
                            const std::string& coinType) {
  if (amount < 1) return;
  // There are never more tokens than units, so each token can carry at least 1.
  Pay(flight, amount, std::min(amount, TokenFlight::kMostTokens), credit);
  SensorsManager::Instance().ObtainMoney(way, amount, coinType);
  UIManager::OpenTip(Format("获得 {0}x{1}", coinType, amount));
}

}  // namespace game
