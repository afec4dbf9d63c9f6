/*
 * Lays out rows, columns and grids built from markup and compares the resulting sizes and middles,
 * measured from the middle of the canvas.
 */
#include "engine/ui/ControlTest.h"

using namespace engine;

namespace {

using LayoutGroupTest = ControlTest;

TEST_F(LayoutGroupTest, GroupsPlaceTheirMembers) {
  struct Case {
    std::string group;
    Vec2 size, lastMiddle;
  };
  // Three of these are placed; the inactive node and the IgnoreLayout one take no room. The first
  // row is thus 100 + 100 + 60 + 2 * 10 + 2 * 5 = 290 wide.
  const std::string members = R"(<Node size="100 40"/><Node size="50" active="false"/>
    <Node class="IgnoreLayout" size="500"/><Node size="100 40"/><Node name="last" size="60 20" anchor="top-left"/>)";
  // Padding reads left, top, right, bottom: in the column, the top 10 gives a height of 110 and
  // the right 20 a width of 120.
  for (const Case& each : std::vector<Case>{
           {R"(class="Row" spacing="10" padding="5")", {290, 50}, {110, 0}},
           {R"(class="Row Image" solid="true" size="400 100" align="bottom-left")", {400, 100}, {30, -40}},
           {R"(class="Column" align="right" padding="0 10 20 0")", {120, 110}, {10, -45}},
           {R"(class="Grid" columns="2" spacing="10 20")", {210, 100}, {-55, -30}},
           {R"(class="Grid" cell="120 50" size="250 auto")", {250, 100}, {-60, -25}},
       }) {
    SCOPED_TRACE(each.group);
    Show("<Node name=\"group\" " + each.group + ">" + members + "</Node>");
    EXPECT_THAT(At("group")->Size(), IsAbout(each.size.x, each.size.y));
    EXPECT_THAT(MiddleOf("last"), IsAbout(each.lastMiddle.x, each.lastMiddle.y));
  }
}

TEST_F(LayoutGroupTest, NestedStretchAndWrappingSettleInOneFrame) {
  Show(R"(<Column name="column" padding="10">
            <Node size="300 20"/>
            <Row stretch="x"><Node size="100 10"/><Text name="text" stretch="x" text="一二三四五六七八九十一二三四五"/></Row>
          </Column>)");
  // The row is stretched to the 300 of its sibling, so the text gets 300 - 100 = 200. Its wrapped
  // height, plus 20 and two paddings of 10, makes the column's.
  const Vec2 text = At("text")->Size();
  EXPECT_NEAR(text.x, 200, 0.01);
  EXPECT_GT(text.y, 3 * The<Text>()->fontSize);
  EXPECT_THAT(At("column")->Size(), IsAbout(320, 40 + text.y));
  EXPECT_THAT(MiddleOf("text"), IsAbout(50, -10));
}

TEST_F(LayoutGroupTest, AMovedChildStaysUntilTheMembersChange) {
  Show(R"(<Row><Node name="first" size="100"/><Node name="second" size="100"/></Row>)");
  tween::LocalMoveY(At("first"), 80, 0.1F);
  RunSeconds(0.5F);
  EXPECT_THAT(MiddleOf("first"), IsAbout(-50, 80));
  // Reordering counts as a change of members, so the row places both afresh and the tweened 80 is
  // lost.
  At("second")->SetAsFirstSibling();
  RunFrames();
  EXPECT_THAT(MiddleOf("first"), IsAbout(50, 0));
}

}  // namespace
