/*
 * Opens and closes the kit's windows through their animators' triggers, and measures a popup whose
 * content is taller than the screen.
 */
#include "engine/motion/animator.h"
#include "engine/ui/canvas_group.h"
#include "support/interface_test.h"

namespace {

using KitTest = InterfaceTest;

TEST_F(KitTest, EveryWindowOpensAndClosesWhileTheGameIsPaused) {
  // With the time scale at 0, a window's animation ends within the half second only if it runs on
  // unscaled time. The second Show checks that a closed window opens again.
  Frame::SetTimeScale(0);
  for (const char* xml : {"<Popup/>", "<Page/>", "<Overlay/>", "<View/>"}) {
    const auto window = Show(xml);
    const auto animator = window->GetComponent<Animator>();
    for (const auto& [trigger, state, alpha] :
         {std::tuple("Show", "Active", 1), std::tuple("Hide", "Inactive", 0), std::tuple("Show", "Active", 1)}) {
      animator->SetTrigger(trigger);
      StepSeconds(0.5f);
      EXPECT_TRUE(animator->IsInState(state)) << xml;
      EXPECT_EQ(window->GetComponent<CanvasGroup>()->alpha, alpha) << xml;
    }
  }
}

TEST_F(KitTest, APopupFitsItsContentAndStaysOnTheScreen) {
  Show(R"(<Popup title="Tall"><Image name="Content" size="500 2000"/></Popup>)");
  StepFrames();
  EXPECT_GT(RectOf("Content").min.y, RectOf("Frame").min.y);
  EXPECT_GE(RectOf("Frame").min.y, 0);
  EXPECT_LE(RectOf("Header").max.y, Screen::Height());
}

}  // namespace
