/*
 * Checks that reward windows show and pay the same amounts, and that flying coins hand over
 * exactly what was put in. The window tests tap through the running game with text commands, then
 * compare the visible texts and the diamond count. The token tests build a bare FlyCoins from
 * markup and gather its callbacks in two lists, with a batch's last share kept apart from the
 * others.
 */
#include "game/player/rewards/RewardWindow.h"

#include "game/player/UserData.h"
#include "game/player/rewards/ItemTipsWindow.h"
#include "game/player/rewards/TokenFlight.h"
#include "game/player/rewards/VideoRewardWindow.h"
#include "game/shell/windows/UIManager.h"
#include "journeys/GameTest.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class RewardWindowTest : public GameTest {
 protected:
  RewardWindowTest() { Do("preset veteran"); }
};

TEST_F(RewardWindowTest, ShowsWhatItGrantsAndNothingOfTheTimeBefore) {
  const int diamonds = UserData::GetDiamond();
  // The three lists match by position, and the last argument multiplies every amount: 750, 600 and
  // 2 become 1500 ("x1.5 K"), 1200 and 4.
  UIManager::OpenOrGet<RewardWindow>()->InitRewards("0|0|2", "A1001|A1002|A8", "750|600|2", OutputWay::SignIn, 2);
  Do("wait 1");
  EXPECT_THAT(Texts("RewardWindow"), IsSupersetOf({"x1.5 K", "金币", "x1200", "x4", "赵云"}));
  Do("tap RewardWindow.OnClickReward");
  EXPECT_EQ(UserData::GetDiamond(), diamonds + 1200);

  UIManager::OpenOrGet<RewardWindow>()->InitReward(RewardType::Item, "A1002", "30", OutputWay::SignIn);
  Do("wait 1");
  // ElementsAre demands the exact list, so a cell left over from the three rewards above would
  // fail here.
  EXPECT_THAT(Texts("RewardWindow"), ElementsAre("恭喜获得", "x30", "钻石x30", "收下"));
}

TEST_F(RewardWindowTest, ATipStaysForThreeSecondsOrUntilTheNextPress) {
  Do("show RewardWindow");
  Do("wait 1");
  Do("tap parent/ClipPlayer/cell 2");
  Do("wait 2.5");
  EXPECT_THAT(Texts("ItemTipsWindow"), IsSupersetOf({"赵云", "205"}));
  Do("wait 0.5");
  EXPECT_FALSE(UIManager::GetUI<ItemTipsWindow>());

  Do("tap parent/ClipPlayer/cell 2");
  // A press on another cell closes the open tip and still counts as that cell's own press, so its
  // tip follows.
  Do("tap parent/ClipPlayer/cell 1");
  EXPECT_THAT(Texts("ItemTipsWindow"), testing::Contains("钻石"));
  Do("tap 5 5");
  EXPECT_FALSE(UIManager::GetUI<ItemTipsWindow>());
}

TEST_F(RewardWindowTest, AnOfferIsTakenOnceOrDoubled) {
  const int diamonds = UserData::GetDiamond();
  Do("show VideoRewardWindow");
  Do("tap VideoRewardWindow.OnClickCloseBtn");
  EXPECT_EQ(UserData::GetDiamond(), diamonds + 30);

  Do("show VideoRewardWindow");
  Do("tap VideoRewardWindow.SetConfirmBtnEnable");
  Do("tap VideoRewardWindow.OnClickDoubleReward");
  // Counted from the start: 30 from the offer closed above, then 30 doubled to 60.
  EXPECT_EQ(UserData::GetDiamond(), diamonds + 90);
  EXPECT_FALSE(UIManager::GetUI<VideoRewardWindow>());
}

class TokenFlightTest : public EngineTest {
 protected:
  TokenFlightTest() {
    coins->CallBack = [this](int share, bool isLast) { (isLast ? lastShares : shares).push_back(share); };
  }

  // Initialized before the constructor's body runs, which needs it to set CallBack.
  Ref<FlyCoins> coins = Build(R"(<Canvas><FlyCoins>
      <Node pos="0 500"><Image field="goldIcon" sprite="Kit/coin"/></Node>
      <Node field="fxParent"/><Template field="goldPrefab" src="FX/UI/FXGoldObj"/>
    </FlyCoins></Canvas>)")
                            ->GetInChildren<FlyCoins>();
  List<int> shares, lastShares;
};

TEST_F(TokenFlightTest, TheSharesAddUpToTheAmount) {
  coins->AddCoin(0);
  coins->AddCoin(25);
  RunSeconds(4);
  // 25 splits into ten tokens of 2, rounded down, and the last takes the remainder: 9 * 2 + 7 =
  // 25. The AddCoin(0) before it must add no share.
  EXPECT_EQ(shares, List<int>(9, 2));
  EXPECT_THAT(lastShares, ElementsAre(7));
  EXPECT_EQ(coins->GetNode().Find("fxParent")->ChildCount(), 0);
}

TEST_F(TokenFlightTest, TokensInTheAirLandWhenTheEffectIsHiddenOrDestroyed) {
  coins->AddCoin(3);
  RunSeconds(0.2F);
  coins->SetActive(false);
  EXPECT_THAT(shares, ElementsAre(1, 1));

  coins->SetActive(true);
  coins->AddCoin(1);
  RunSeconds(0.2F);
  coins->GetNode().Destroy();
  RunSeconds(4);
  EXPECT_THAT(lastShares, ElementsAre(1));
}

}  // namespace
}  // namespace game
