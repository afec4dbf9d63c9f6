/*
 * Checks tweens and sequences by running engine time forward in known amounts and then reading the
 * node they move. The fixture keeps one node and the string that callbacks append to, so the order
 * of calls can be compared as text.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

class Tweens : public EngineTest {
 protected:
  float X() const { return node->LocalPosition().x; }

  Ref<Node> node = Node::Create("target");
  std::string heard;
};

// The second tween takes its start after the first has reached 10, so half of its second leaves X
// at 10 + (20 - 10) / 2 = 15. The inactive node must not stop either.
TEST_F(Tweens, EachReadsItsStartWhenItsDelayEnds) {
  node->SetActive(false);
  tween::LocalMoveX(node, 10, 0.5F);
  tween::LocalMoveX(node, 20, 1).SetDelay(0.5F).SetEase(Ease::Linear);
  RunSeconds(1);
  EXPECT_NEAR(X(), 15, 0.01F);
}

TEST_F(Tweens, ASequenceRunsEveryStepOnALongFrameAndLoops) {
  Sequence(node)
      .Append(tween::LocalMoveX(node, 4, 0.04F))
      .AppendCallback([this] { heard += Str(X()); })
      .Append(tween::LocalMoveX(node, 8, 0.04F))
      .SetLoops(2)
      .OnComplete([this] { heard += Str("done", X()); });
  // Two loops take 0.16 seconds, so this single frame must pass through both, and the callback
  // must still see X at 4 each time.
  GetRuntime().Frame(0.2F);
  EXPECT_EQ(heard, "44done8");
}

TEST_F(Tweens, AYoyoComesBackAndATurnMayPassAFullCircle) {
  Sequence(node)
      .Append(tween::LocalMoveX(node, 4, 0.25F))
      .Append(tween::LocalMoveX(node, 8, 0.25F))
      .SetLoops(2, Loop::Yoyo);
  tween::LocalRotate(node, {0, 0, -900}, 1, tween::Turn::Full).SetEase(Ease::Linear);
  RunSeconds(0.5F);
  EXPECT_NEAR(X(), 8, 0.01F);
  // Half of -900 is -450, which is 270 once two full circles are added.
  EXPECT_NEAR(node->LocalEuler().z, 270, 0.1F);
  RunSeconds(0.5F);
  EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, CompletingRunsCallbacksInOrderAndDestructionIsSilent) {
  tween::LocalMoveX(node, 1, 9).OnComplete([this] {
    heard += "a";
    node->Destroy();
  });
  tween::LocalMoveY(node, 1, 1).OnComplete([this] { heard += "b"; });
  // Both finish in the order they were started, not by length, and "b" must be heard although "a"
  // has destroyed the node.
  tween::Complete(node);
  tween::Scale(node, 2, 0.1F).OnComplete([this] { heard += "never"; });
  RunSeconds(1);
  EXPECT_EQ(heard, "ab");
}

TEST_F(Tweens, OnlyUnscaledOnesRunWhileTimeStandsStill) {
  Time::SetScale(0);
  tween::LocalMoveX(node, 1, 0.1F).SetUnscaled();
  tween::LocalMoveY(node, 1, 0.1F);
  RunSeconds(0.1F);
  EXPECT_EQ(node->LocalPosition(), Vec3(1, 0, 0));
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
  for (const Ease ease : MembersOf<Ease>()) {
    for (float t = 0; t < 1; t += 0.001F)
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001F), 0.02F) << NameOf(ease) << " at " << t;
  }
}

}  // namespace
}  // namespace engine
