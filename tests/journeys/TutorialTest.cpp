/*
 * Plays the scripted tutorial by stick and taps, once to victory, once to defeat and once as the
 * skill lesson. The helpers are tied to the script's step number: PlayStep walks until the number
 * changes, and TapOn presses the guide's button. Each first asserts the step it expects, so a step
 * that never ended is reported by the helper that follows it.
 */
#include "game/battle/GameData.h"
#include "game/battle/teams/PlayerManager.h"
#include "game/battle/units/Character.h"
#include "game/lobby/results/GameEndWindow.h"
#include "game/modes/tutorial/TutoriaView.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/tables/DataManage.h"
#include "journeys/GameTest.h"

namespace game {
namespace {

using testing::Contains;

class TutorialTest : public GameTest {
 protected:
  static int Step() { return TutoriaView::Instance->guidIndex; }
  static Vec3 Anchor(int index) { return TutorialManager::Instance->starPos[index]->Position(); }

  /// Steers to within `range` of that place, and lets go.
  void WalkTo(Vec3 place, float range = 1.5F) {
    const Vec3 way = place - PlayerManager::Instance->Position();
    // A way of (3, 0, 4) has length 5 and gives the stick 0.6 and 0.8. Within range the stick is
    // released, which also keeps a way of no length from being normalised.
    Do(Length(way) < range ? "stick 0 0" : Str("stick ", Normalized(way).x, " ", Normalized(way).z));
    Do("wait 0.1");
  }

  // Arriving need not end the step, so the walk is kept up until the number changes, for at most
  // 600 turns of 0.1 seconds.
  void PlayStep(int step, Vec3 place, float range = 1.5F) {
    ASSERT_EQ(Step(), step);
    for (int turn = 0; turn < 600 && Step() == step; ++turn) WalkTo(place, range);
    Do("stick 0 0");
  }

  void TapOn(int step) {
    ASSERT_EQ(Step(), step);
    Do("until control TutoriaView.OnClickGuid 2");
    Do("wait 0.5");
    Do("tap TutoriaView.OnClickGuid");
  }

  void HuntTheRest() {
    for (int turn = 0; turn < 3000 && !DataManage::Instance().isGameOver; ++turn) {
      // The team is looked up each turn, so the chase follows whichever one stands second in the
      // list at that time.
      WalkTo(GameData::Instance().allTeam[1]->Position(), 7);
    }
    Do("stick 0 0");
    Do("wait 5");
  }
};

TEST_F(TutorialTest, TheScriptIsPlayedToItsResult) {
  Do("enter tutorial");
  Do("tap TutoriaView.OnClickGuid");
  TapOn(1);
  PlayStep(2, Anchor(1));
  PlayStep(3, Anchor(1));
  PlayStep(4, Anchor(2));
  TapOn(5);
  // The wide range of 8 lets go of the stick well short of the anchor, where other steps walk to
  // within 1.5.
  PlayStep(6, Anchor(4), 8);
  EXPECT_FALSE(DataManage::Instance().isGameOver) << "the first enemy is not the last";
  for (const int tip : {7, 8, 9}) TapOn(tip);
  PlayStep(10, Anchor(17));
  PlayStep(11, Anchor(7), 8);
  TapOn(12);
  HuntTheRest();

  EXPECT_TRUE(Do("battle")["won"].AsBool());
  EXPECT_EQ(Do("get Guid isGuidByTutoria_SkillEnd"), Json("True"));
  // The script must leave the game running at normal speed.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialTest, ALostMatchHasItsResultToo) {
  Do("until scene LevelScene 20");
  Do("preset veteran");
  Do("enter tutorial");
  TapOn(1);
  // A blow far beyond any health ends the match at once; the defeat must mark the tutorial as done
  // just as the victory does.
  PlayerManager::Instance->heroCharacter->Hit(1e9F, nullptr, nullptr);
  Do("wait 5");
  EXPECT_EQ(Do("get Guid isGuidByTutoria_SkillEnd"), Json("True"));
  EXPECT_TRUE(Scenes::Find<GameEndWindow>());
}

TEST_F(TutorialTest, TheSkillLessonHoldsItsOpponentsUntilTheSkillIsLearnt) {
  Do("until scene LevelScene 20");
  // The record must be set before entering, as it selects the skill lesson.
  Do("set Guid isGuidByLevelScen_SkillEnd bool true");
  Do("enter tutorial");
  const Ref<TeamManager> opponent = GameData::Instance().allTeam.back();
  Do("wait 2.5");
  EXPECT_THAT(Texts(), Contains("点击按钮释放武将技能"));
  Do("tap SkillBtn.OnClickUseSkill");
  Do("wait 4");
  // Taken four seconds after the skill was used and before the tip is tapped, so the distance
  // measured below is covered only after the lesson lets go.
  const Vec3 held = opponent->Position();
  Do("tap TutoriaView.OnClickSkillTip");
  Do("wait 2");
  EXPECT_EQ(Step(), 5);
  EXPECT_GT(Distance(opponent->Position(), held), 3);
}

}  // namespace
}  // namespace game
