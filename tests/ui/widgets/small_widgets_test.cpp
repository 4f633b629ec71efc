/*
 * Checks a tooltip's showing and hiding, its timed disappearance, and how a grid divides its space
 * among cells.
 */
#include "engine/ui/canvas_group.h"
#include "support/interface_test.h"
#include "ui/widgets/base_tooltip_view.h"
#include "ui/widgets/text_tooltip_view.h"

namespace {

using SmallWidgetsTest = InterfaceTest;

TEST_F(SmallWidgetsTest, OnlyAForcedHideInterruptsATooltipAndItComesBackInPlace) {
  const auto tooltip =
      Show("<Node component='TextTooltipView CanvasGroup' tooltipCG='.' position='0 30' active='false'/>")
          ->GetComponent<TextTooltipView>();
  // The forced hide comes first and cuts the appearance short after five frames, so the second
  // showing must restore position, scale and alpha from wherever they stopped.
  for (const bool force : {true, false}) {
    tooltip->ShowTooltip();
    StepFrames(5);
    tooltip->HideTooltip(force);
    StepSeconds(1);
    EXPECT_EQ(tooltip->Owner()->ActiveSelf(), !force);
  }
  EXPECT_NEAR(tooltip->Owner()->LocalPosition().y, 30, 0.01);
  EXPECT_FLOAT_EQ(tooltip->Owner()->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(tooltip->tooltipCG->alpha, 1);
}

// Left untouched, a bubble that a touch puts away goes by itself three seconds on, and a quarter of a second more.
TEST_F(SmallWidgetsTest, AnUntouchedTooltipGoesAfterThreeSeconds) {
  const Task<> wait = BaseTooltipView::UntilTouchedAnywhere({});
  StepSeconds(3.1f);
  EXPECT_FALSE(wait.IsDone());
  // This brings the total to 3.4 seconds, past the 3.25 at which the wait ends.
  StepSeconds(0.3f);
  EXPECT_TRUE(wait.IsDone());
}

TEST_F(SmallWidgetsTest, AFlexibleGridSharesItsSizeOut) {
  Show(R"(<ZoqAssetSerializer_FlexibleGridLayout size='340 340' padding='10' spacing='10 10'>
            <Repeat count='5'><Node name='Cell$i'/></Repeat>
          </ZoqAssetSerializer_FlexibleGridLayout>)");
  // Of 340, padding takes 20 and two gaps take 20, leaving 300 for three cells of 100 each way.
  // Counting from zero, Cell4 is the middle one of the three by three grid.
  EXPECT_EQ(Named("Cell4")->Size(), Vec2(100));
  EXPECT_EQ(RectOf("Cell4").Center(), kCenter);
}

}  // namespace
