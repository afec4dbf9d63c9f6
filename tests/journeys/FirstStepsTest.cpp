// A new player's way through the guides and the first matches.

#include "drive/Sight.h"
#include "engine/ui/Screen.h"
#include "game/battle/skills/SkillBtn.h"
#include "game/battle/skills/SkillManager.h"
#include "game/battle/teams/PlayerManager.h"
#include "game/battle/units/Character.h"
#include "game/heroes/followers/UpSoldierBox.h"
#include "game/lobby/Ladder.h"
#include "game/lobby/guide/GameSceneGuid.h"
#include "game/lobby/guide/LevelSceneGuid.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/tables/DataManage.h"
#include "journeys/GameTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class FirstSteps : public GameTest {
 protected:
  FirstSteps() = default;
  explicit FirstSteps(drive::Options options) : GameTest(std::move(options)) {}

  void AwaitLobby() {
    Do("until scene LevelScene 30");
    Do("wait 3");
  }

  // Looks the cover up afresh on each call, so it can be used again after a restart. It needs the
  // lobby to be loaded, and a cover under an inactive parent counts as no mask.
  bool IsMasked() { return LevelSceneGuid::Instance->GetNode().Find("guideCover")->IsActiveInHierarchy(); }

  /// Gives the gold that the result window promised.
  int PlayMatch() {
    Do("tap Main.PlayMatchGame");
    Do("until scene GameScene 30");
    Do("autopilot on");
    Do("until control GameEndWindow.OnClickOkBtn 400");
    Do("autopilot off");
    // Read while the result window is still open, before the reward is collected and the lobby
    // loads. A base of 50 with a multiplier of 2 makes 100.
    const int gold = ToInt(DataManage::Instance().addGoldNum * DataManage::Instance().addGoldTimes);
    Do("tap getBtn");
    AwaitLobby();
    return gold;
  }
};

TEST_F(FirstSteps, TwoMatchesAndARestartKeepGoldLifeAndLevel) {
  AwaitLobby();
  EXPECT_THAT(ErrorOf("tap Main.PlayGame"), HasSubstr("covered"));
  const int firstGold = PlayMatch();
  EXPECT_GT(firstGold, 0);
  EXPECT_EQ(UserData::GetCoin(), firstGold);
  EXPECT_EQ(UserData::GetLevel(), 2);

  EXPECT_THAT(Texts(), Contains("点击小兵界面升级小兵"));
  // These are the guide's steps in order. Before each one the settings button must still be
  // covered, which shows that only the lit control lets a tap through; the wait gives the next
  // step time to light up.
  for (const char* lit : {"settingBtn/button", "UpSoldierBox.OnClickUpLevelByCoin 0",
                          "UpSoldierBox.OnClickUpLevelByCoin 1", "mainBtn/button"}) {
    EXPECT_THAT(ErrorOf("tap LevelSceneBtn.OnClickSetting"), HasSubstr("covered"));
    Do(Str("tap ", lit));
    Do("wait 1");
  }
  EXPECT_TRUE(saved::FollowerUpGuided().Get());
  // Taken after the guide's two upgrades, so that what they cost does not upset the sum checked
  // after the restart.
  const double coins = UserData::GetCoin();
  const int stars = UserData::GetScore();
  const int secondGold = PlayMatch();
  const int starsAfter = UserData::GetScore();
  EXPECT_GT(starsAfter, stars);

  Restart();
  AwaitLobby();
  EXPECT_EQ(UserData::GetCoin(), coins + secondGold);
  // Life starts at twice maxLife and each of the two matches takes gameLife. With 50 and 5, for
  // example, 90 would be left.
  EXPECT_EQ(UserData::GetCurLife(), 2 * UserData::maxLife - 2 * UserData::gameLife);
  EXPECT_EQ(UserData::GetScore(), starsAfter);
}

// The first matches' follower kinds are named under the map, where neither the loot strip nor the guide's arrow, as it
// bobs over the match button, hides them.
TEST_F(FirstSteps, TheFollowerKindsTipStaysClearOfTheLootAndTheGuidesArrow) {
  AwaitLobby();
  const Ref<Node> tip = Node::FindAnywhere("soldierTip"), loot = Node::FindAnywhere("ZhanHun");
  const Ref<Node> arrow = LevelSceneGuid::Instance->GetNode().Find("guideCover")->Find("guideArrow/tip");
  ASSERT_TRUE(tip->IsActiveInHierarchy());
  ASSERT_TRUE(arrow->IsActiveInHierarchy());
  EXPECT_FALSE(ScreenRect(tip).Overlaps(ScreenRect(loot)));
  // The arrow moves, so one look is not enough: eight looks, 0.1 seconds apart, follow it for 0.7
  // seconds.
  for (int step = 0; step < 8; ++step) {
    EXPECT_FALSE(ScreenRect(tip).Overlaps(ScreenRect(arrow))) << "step " << step;
    Do("wait 0.1");
  }
}

TEST_F(FirstSteps, ARefusedMatchKeepsTheMaskButAHiddenButtonDropsIt) {
  AwaitLobby();
  // Without life the match is refused and the offer of more life opens instead. The guide has not
  // been completed by that, so its mask must still be there after the window closes.
  UserData::SetCurLife(0);
  Do("tap Main.PlayMatchGame");
  Do("wait 2");
  Do("tap AddLifeWindow.OnClickClose");
  EXPECT_TRUE(IsMasked());

  // With its lit button gone, the guide would leave the player behind a mask with nothing to tap.
  // It lets go within two frames but is not recorded as done.
  Node::FindAnywhere("match")->SetActive(false);
  Do("frames 2");
  EXPECT_FALSE(IsMasked());
  EXPECT_FALSE(saved::LobbyGuided().Get());
}

TEST_F(FirstSteps, APlayerPastTheGuidesLevelsSkipsOneAtEachStart) {
  Do("preset veteran");
  RecordManager::CleanRecord("Guid");
  // One start settles one guide, in this order. The check at the top of each pass shows that the
  // earlier starts left the later flags alone.
  for (const auto& flag : {saved::LobbyGuided(), saved::FollowerUpGuided(), saved::SkillUpGuided()}) {
    EXPECT_FALSE(flag.Get());
    Restart();
    AwaitLobby();
    EXPECT_TRUE(flag.Get());
    EXPECT_FALSE(IsMasked());
  }
}

TEST_F(FirstSteps, TheDefenceGuideEndsByItselfAndTheHeroSkillComesNext) {
  Do("preset veteran");
  // Puts the stars at the score that the level table gives for the level where defence unlocks.
  saved::GameStar().Set(DataConfigLevelG::Row(Ladder::UnlockLevel(MenuKey::Defence)).Int(ConfigLevelGType::Score));
  saved::DefenceGuided().Set(false);
  saved::SkillUpGuided().Set(false);
  Restart();
  // AwaitLobby would wait too long here: the mask is up 2 seconds after the lobby loads and gone
  // by 3.5, without a tap.
  Do("until scene LevelScene 30");
  Do("wait 2");
  EXPECT_TRUE(IsMasked());
  Do("wait 1.5");
  EXPECT_FALSE(IsMasked());

  Restart();
  AwaitLobby();
  Do("close-windows");
  Do("tap generalBtn/button");
  Do("wait 2");
  EXPECT_TRUE(IsMasked());
  // Unlike the defence guide, this one stays until its lit item is tapped.
  Do("tap HeroSkillItem.OnClickItem");
  EXPECT_FALSE(IsMasked());
}

TEST_F(FirstSteps, AnOfferThatGreetsTheLobbyHoldsTheDefenceGuideBackUntilItIsClosed) {
  Do("preset veteran");
  saved::GameStar().Set(DataConfigLevelG::Row(Ladder::UnlockLevel(MenuKey::Defence)).Int(ConfigLevelGType::Score));
  saved::DefenceGuided().Set(false);
  saved::HeroGiftShown(1).Set(false);
  saved::HeroGiftBought(1).Set(false);
  // The match count that brings up the offer depends on the login day: 11 on the first day, 5 on
  // later ones.
  saved::TodayMatchCount().Set(UserData::GetTotalLoginDay() == 1 ? 11 : 5);
  Restart();
  AwaitLobby();
  Do("wait 2");
  EXPECT_THAT(Do("windows").Dump(), HasSubstr("HeroGiftBagWindow"));
  // Five seconds in, the guide would normally have come and gone. The unset flag shows that it is
  // waiting for the offer to close, not that it has been skipped.
  EXPECT_FALSE(IsMasked());
  EXPECT_FALSE(saved::DefenceGuided().Get());

  Do("tap HeroGiftBagWindow.OnClickClose");
  Do("wait 1");
  EXPECT_TRUE(IsMasked());
  Do("wait 3");
  EXPECT_FALSE(IsMasked());
  EXPECT_TRUE(saved::DefenceGuided().Get());
}

TEST_F(FirstSteps, TheShopsOpeningLeadsToOneFreeCardBag) {
  Do("preset veteran");
  saved::ShopUnlocked().Set(false);
  Restart();
  AwaitLobby();
  Do("tap UnlockFunctionWindow.OnClickCloseBtn");
  Do("wait 3");
  EXPECT_TRUE(IsMasked());
  Do("tap shop_free_btn");
  EXPECT_FALSE(IsMasked());
  Do("close-windows");
  // The wording of the error does not matter; the point is that the button refuses a second tap.
  ErrorOf("tap shop_free_btn");
}

TEST_F(FirstSteps, TheNumberedGuideLightsTheMatchAtItsFirstStepOnly) {
  Do("preset veteran");
  // Each pass advances the guide by one step. The step is saved, so the restart in between does
  // not bring the first step and its mask back.
  for (const bool isFirstStep : {true, false}) {
    Restart();
    AwaitLobby();
    LevelSceneGuid::Instance->NextGuid();
    Do("wait 2");
    EXPECT_EQ(IsMasked(), isFirstStep);
  }
  EXPECT_EQ(Do("get Guid guid_step"), Json("2"));
}

TEST_F(FirstSteps, TheSkillGuideWaitsForAMatchWithASkillButton) {
  Do("preset veteran");
  saved::SkillButtonGuided().Set(false);
  Do("enter match");
  Do("wait 1");
  const auto guide = GameSceneGuid::Instance;
  // A plain match has no skill button, so nothing starts by itself. The test adds a manager and a
  // button by hand, and then calls StartGuid twice to show that a hero is needed as well.
  EXPECT_FALSE(guide->isGuiding);

  Node::Create("skills")->Add<SkillManager>();
  Prefab::FromText("<SkillButton/>").Instantiate<SkillBtn>(Node::FindAnywhere("Hud"))->InitSkill(1000);
  guide->StartGuid();
  EXPECT_FALSE(guide->isGuiding) << "There is no hero to cast it";
  // Lends the first character on the field as the hero, the last thing that the guide was waiting
  // for.
  PlayerManager::Instance->heroCharacter = PlayerManager::Instance->characters[0];
  guide->StartGuid();
  Do("tap SkillBtn.OnClickUseSkill");
  // The first use only moves the guide on to its second step. After the drag it asks for the skill
  // again, and that second use ends the guide and saves its flag.
  EXPECT_EQ(guide->GetCurrentGuideIndex(), 1);
  Do("drag 270 700 330 700 0.2");
  Do("wait 2");
  EXPECT_THAT(Texts(), Contains("点击使用技能，提升50%移动速度"));
  Do("tap SkillBtn.OnClickUseSkill");
  EXPECT_FALSE(guide->isGuiding);
  EXPECT_TRUE(saved::SkillButtonGuided().Get());
}

/// A phone taller than the screen that the guide's steps were placed for.
class FirstStepsOnATallPhone : public FirstSteps {
 protected:
  FirstStepsOnATallPhone() : FirstSteps({.size = {720, 1600}}) {}
};

// Follows the upgrade guide through both rows. In each, neither the speech picture nor the advisor
// may overlap the lit button, the follower's name or the arrow, which makes six comparisons a row.
TEST_F(FirstStepsOnATallPhone, TheAdvisorLeavesEachLitFollowerButtonItsArrowAndTheFollowersNameInSight) {
  AwaitLobby();
  PlayMatch();
  const Node& cover = *LevelSceneGuid::Instance->GetNode().Find("guideCover");
  Do("tap settingBtn/button");
  for (const auto& [row, follower] : {std::pair{0, "长矛兵"}, {1, "弓箭手"}}) {
    Do("wait 1");
    const Ref<Node> control = drive::FindControls("UpSoldierBox.OnClickUpLevelByCoin").at(row).node;
    const auto texts = control->GetInParent<UpSoldierBox>()->GetNode().GetAllInChildren<Text>();
    // The title is found by its ending, so text in front of the follower's name does not matter.
    // The search stays inside the box that holds the lit button, which keeps it to the right row.
    const auto title =
        std::ranges::find_if(texts, [&](const auto& text) { return text->GetText().ends_with(follower); });
    ASSERT_NE(title, texts.end());
    const Ref<Node> name = &(*title)->GetNode();
    for (const char* part : {"speech/Image", "speech/advisor"}) {
      for (const Ref<Node>& kept : {control, name, cover.Find("guideArrow/tip")}) {
        EXPECT_FALSE(ScreenRect(cover.Find(part)).Overlaps(ScreenRect(kept)))
            << part << " covers " << kept->Name() << " of row " << row;
      }
    }
    // Must come last in the pass: tapping the lit button moves the guide on to the next row.
    Do(Str("tap UpSoldierBox.OnClickUpLevelByCoin ", row));
  }
}

}  // namespace
}  // namespace game
