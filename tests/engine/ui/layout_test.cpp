/*
 * Checks the sizes and places that rows, columns, grids and shrinking groups give their children,
 * mostly by exact numbers worked out from gaps, padding and child sizes. A test shows a tree, may
 * change it and step frames, then reads sizes, or rectangles relative to the screen's centre, with
 * y pointing up.
 */
#include "engine/ui/layout.h"

#include "engine/host/screenshot.h"
#include "engine/ui/text.h"
#include "support/interface_test.h"

namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, NestedGroupsFitTheirActiveChildrenAndFollowChanges) {
  const auto column = Show(R"(<Column gap="10" padding="5" align="Left">
    <Image name="Back" anchor="fill"/>
    <Image name="A" size="100 50"/>
    <Row gap="20"><Image name="B" size="60"/><Image name="C" size="120 30"/></Row>
  </Column>)");
  // The row is 60 + 20 + 120 = 200 wide and 60 high, so with padding the column is 210 wide and 5
  // + 50 + 10 + 60 + 5 = 130 high. Back fills the column and takes no place in it.
  EXPECT_EQ(column->Size(), Vec2(210, 130));
  EXPECT_EQ(Named("Back")->Size(), column->Size());
  EXPECT_EQ(RectOf("A").min - kCenter, Vec2(-100, 10));
  EXPECT_EQ(RectOf("C").min - kCenter, Vec2(-20, -45));

  Named("C")->SetActive(false);
  Named("A")->SetSize({80, 100});
  StepFrames();
  // With C hidden its gap goes too: the row is 60 wide, A's 80 decides the width, and the height
  // is 10 + 100 + 10 + 60.
  EXPECT_EQ(column->Size(), Vec2(90, 180));
}

TEST_F(LayoutTest, AChildMayBeMovedWhileNothingElseChanges) {
  Show(R"(<Row><Image name="A" size="100"/><Text text="Hello"/></Row>)");
  Named("A")->SetAnchoredPosition({0, 77});
  // Several frames pass, so a layout that ran again without a change would put A back.
  StepFrames(3);
  EXPECT_EQ(Named("A")->AnchoredPosition(), Vec2(0, 77));
}

TEST_F(LayoutTest, SpareLengthIsSharedAndStretchingChildrenDoNotFeedBack) {
  const auto row = Show(R"(<Row size="1000 0" gap="0" padding="0 10">
    <Image size="100"/><Spacer name="S"/><Image name="Rule" anchor="fill-y" size="4 0"/><Image name="Wide" anchor="fill-x" size="0 20"/>
  </Row>)");
  StepFrames(3);
  // The fixed 100 and 4 leave 896, which the spacer and Wide halve. Rule takes the height of 100
  // inside the padding without adding to it, however many frames pass.
  EXPECT_EQ(row->Size(), Vec2(1000, 120));
  EXPECT_EQ(Named("S")->Size().x, 448);
  EXPECT_EQ(Named("Wide")->Size().x, 448);
  EXPECT_EQ(Named("Rule")->Size().y, 100);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndCentresItsLastRow) {
  const auto grid =
      Show(R"(<Grid size="350 0" gap="10"><Repeat count="4"><Image name="C$i" size="100"/></Repeat></Grid>)");
  // Three cells take 320 of the 350 and a fourth would need 430, so there are two rows: 100 + 10 +
  // 100.
  EXPECT_EQ(grid->Size().y, 210);
  EXPECT_EQ(RectOf("C3").Center() - kCenter, Vec2(0, -55));
}

TEST_F(LayoutTest, AHiddenWindowCanBeMeasuredAndItsTextWrapsAtTheColumn) {
  const auto column = Show(R"(<Column size="400 0" active="false"><Text name="T" fontSize="40"/></Column>)");
  Named<Text>("T")->SetText("One");
  // The column is inactive, so its layout is asked for outright rather than awaited from a frame.
  Layout::Rebuild(column);
  EXPECT_FLOAT_EQ(column->Size().y, 50);

  Named<Text>("T")->SetText("A sentence that is far too long for one line");
  Layout::Rebuild(column);
  EXPECT_GE(column->Size().y, 100);
  EXPECT_LE(Named("T")->Size().x, 401);
}

TEST_F(LayoutTest, AShrinkingGroupFitsItsParentAndGrowsOnlyAsFarAsAllowed) {
  const auto room = Show(R"(<Node size="1000 400">
    <Row name="Cards" component="ShrinkToFit" gap="0"><Image size="500 100"/><Image size="500 100"/></Row>
    <Row name="Roomy" component="ShrinkToFit" maxScale="1.5" gap="0"><Image size="200 100"/></Row>
    <Row name="Wide" component="ShrinkToFit" maxScale="3" gap="0"><Image size="400 100"/></Row>
  </Node>)");
  StepFrames(2);
  // Cards is just as wide as the room. Roomy could grow fourfold by height but stops at its
  // maxScale, while Wide is held by the width, 1000 / 400 = 2.5, before it reaches its own.
  EXPECT_EQ(Named("Cards")->LocalScale().x, 1);
  EXPECT_EQ(Named("Roomy")->LocalScale().x, 1.5f);
  EXPECT_EQ(Named("Wide")->LocalScale(), Vec3(2.5f));

  room->SetSize({500, 400});
  StepFrames(2);
  EXPECT_EQ(Named("Cards")->LocalScale().x, 0.5f);
}

// Five cards stay in one run where the room is wide, and take two where a single run would be a thin strip across it;
// the shorter second run stands in the middle, under the first.
TEST_F(LayoutTest, ARowThatFillsItsParentTakesTheRunsThatMakeItLargest) {
  const auto room = Show(R"(<Node size="2400 400">
    <Row name="Cards" component="ShrinkToFit" runsToFill="true" centerRuns="true" maxScale="2" gap="0">
      <Image name="C1" size="400 200"/><Image name="C2" size="400 200"/><Image name="C3" size="400 200"/>
      <Image name="C4" size="400 200"/><Image name="C5" size="400 200"/>
    </Row>
  </Node>)");
  StepFrames(3);
  // Two runs, 1200 by 400, would reach only 1 here, held by the room's height.
  EXPECT_FLOAT_EQ(Named("Cards")->LocalScale().x, 1.2f) << "one run of 2000 by 200";
  EXPECT_EQ(RectOf("C1").Center().y, RectOf("C5").Center().y);

  room->SetSize({1300, 450});
  StepFrames(3);
  EXPECT_FLOAT_EQ(Named("Cards")->LocalScale().x, 1300.0f / 1200)
      << "three and two, 1200 by 400, in place of one run at 0.65 or three at 0.75";
  EXPECT_EQ(RectOf("C1").Center().y, RectOf("C3").Center().y);
  EXPECT_LT(RectOf("C4").Center().y, RectOf("C1").Center().y);
  EXPECT_NEAR((RectOf("C4").min.x + RectOf("C5").max.x) / 2, (RectOf("C1").min.x + RectOf("C3").max.x) / 2, 0.01f);

  // The choice must follow the room's present size, not the runs taken before.
  room->SetSize({2400, 400});
  StepFrames(3);
  EXPECT_EQ(RectOf("C1").Center().y, RectOf("C5").Center().y) << "back to one run in the wide room";
}

// A game that has just started is painted before its first frame: a caption filled in by then stands apart from the bar
// below it in that picture, where the column puts it, as in every frame after.
TEST_F(LayoutTest, APicturePaintedBeforeTheFirstFrameIsLaidOut) {
  // No frame is stepped between Spawn and the picture, so the layout has to come from taking the
  // picture itself.
  Spawn(R"(<Column anchor="bottom" position="0 80" gap="18">
    <Text name="Caption" fontSize="56"/>
    <Image name="Bar" size="860 64"><Text name="Label" fontSize="36" text="0.00%" inset="20 2"/></Image>
  </Column>)",
        canvas);
  Named<Text>("Caption")->SetText("Loading...");
  TakeScreenshot();
  const Rect caption = RectOf("Caption"), bar = RectOf("Bar");
  EXPECT_GE(caption.min.y, bar.max.y + 18);
  EXPECT_GT(caption.min.y, RectOf("Label").max.y);

  StepFrames();
  EXPECT_EQ(RectOf("Caption").min, caption.min);
  EXPECT_EQ(RectOf("Bar").min, bar.min);
}

}  // namespace
