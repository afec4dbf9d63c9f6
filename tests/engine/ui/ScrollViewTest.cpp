/*
 * Scrolls a view 400 units square by drag, wheel, scrollbar and code, and reads the offset of its
 * content, where 0 is the top. The fixture fills a column with rows of 100, so 20 rows leave 2000
 * - 400 = 1600 to scroll. The last two tests nest views to see which one takes a drag, with
 * inertia off so that offsets match the finger exactly.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/ControlTest.h"

using namespace engine;

namespace {

class ScrollViewTest : public ControlTest {
 protected:
  ScrollViewTest() {
    Show(R"(<ScrollView size="400">
              <Column name="rows"/>
              <Scrollbar field="scrollbar" anchor="right" size="20 400"><Node field="handle"/></Scrollbar>
            </ScrollView>)");
    view = The<ScrollView>();
    Refill(20);
    RunFrames();
  }
  void Refill(int rows) { ShowCells(At("rows"), Prefab::FromText(R"(<Node size="300 100"/>)"), rows); }
  float Scrolled() const { return At("rows")->AnchoredPosition().y; }

  Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, APositionHoldsRightAfterARefill) {
  EXPECT_THAT(view->NormalizedPosition(), IsAbout(0, 1));
  Refill(50);
  // No frame has run since the refill, yet the bottom must already be that of 50 rows: 5000 - 400
  // = 4600.
  view->SetVerticalPosition(0);
  RunFrames(5);
  EXPECT_FLOAT_EQ(Scrolled(), 4600);
  view->ScrollTo(At("rows")->Child(10));
  // Row 10 has its middle at 1050, and an offset of 850 puts that in the middle of the view.
  EXPECT_NEAR(Scrolled(), 850, 0.01);
  Refill(2);
  RunFrames();
  EXPECT_FLOAT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, AFlingCoastsAndAPullSpringsBack) {
  Drag({0, -100}, {0, 100});
  const float released = Scrolled();
  RunSeconds(0.1F);
  EXPECT_GT(Scrolled(), released + 50);
  Tap({0, 0});
  const float caught = Scrolled();
  RunSeconds(0.5F);
  EXPECT_EQ(Scrolled(), caught);

  view->SetVerticalPosition(1);
  Press({0, 100});
  Move({0, -100});
  // A pull of 200 past the top is resisted, not followed unit for unit.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  Release({0, -100});
  RunSeconds(1);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, TheWheelAndTheScrollbarMoveIt) {
  Move({0, 0});
  InputQueue::TurnWheel({0, -100});
  RunFrames();
  EXPECT_FLOAT_EQ(Scrolled(), 1600);
  // The handle is 400 * 400 / 2000 = 80 long, so at the bottom its middle is at -200 + 40.
  // Dragging it 160 of its 320 units of travel then scrolls half of 1600.
  EXPECT_THAT(MiddleOf("handle"), IsAbout(190, -160));
  Drag({190, -160}, {190, 0});
  EXPECT_NEAR(Scrolled(), 800, 0.1);
}

TEST_F(ControlTest, ADragAcrossAScrollViewMovesTheOneAroundIt) {
  Show(R"(<ScrollView direction="horizontal" size="400" inertia="false"><Row name="pages">
            <ScrollView size="400" inertia="false"><Node name="list" size="400 2000"/></ScrollView>
            <Node size="400"/>
          </Row></ScrollView>)");
  Drag({0, 0}, {-100, 100});
  // The first drag was an even diagonal and went to the inner list; this one is mostly sideways,
  // so the outer pages take it.
  Drag({0, 0}, {-80, 20});
  EXPECT_THAT(At("list")->AnchoredPosition(), IsAbout(0, 100));
  EXPECT_THAT(At("pages")->AnchoredPosition(), IsAbout(-80, 0));
}

TEST_F(ControlTest, AListThatFitsLetsTheListAroundItScroll) {
  Show(R"(<ScrollView size="400" inertia="false"><Column name="page">
            <ScrollView size="400 200" inertia="false"><Node name="short" size="400 150"/></ScrollView>
            <ScrollView size="400 200" inertia="false"><Node name="long" size="400 900"/></ScrollView>
            <Node size="400 800"/>
          </Column></ScrollView>)");
  Drag({0, 100}, {0, 160});
  EXPECT_THAT(At("page")->AnchoredPosition(), IsAbout(0, 60));
  EXPECT_THAT(At("short")->AnchoredPosition(), IsAbout(0, 0));
  // The page has moved up by 60, so the long list spans -140 to 60 and the press lands on it.
  Drag({0, -40}, {0, 0});
  EXPECT_THAT(At("page")->AnchoredPosition(), IsAbout(0, 60));
  EXPECT_THAT(At("long")->AnchoredPosition(), IsAbout(0, 40));
}

}  // namespace
