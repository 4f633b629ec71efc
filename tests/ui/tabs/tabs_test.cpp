/*
 * Checks that switching tabs cancels a page whose loading is still under way. SlowTabPage stands
 * in for a page with a long load, and TabOrchestrator pairs each controller with its element
 * through the links, so index 0 is the slow page.
 */
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "ui/tabs/tab_orchestrator.h"

namespace {

class SlowTabPage : public TabElementWithCanvas {
 public:
  bool loaded = false;

 private:
  Task<> SetActiveInternal(bool state, CancellationToken token) override {
    // The token ends the wait on cancellation, so the assignment below is never reached for an
    // abandoned load.
    if (state) co_await Delay(1, token);
    loaded = state;
  }
};
REGISTER_CLASS(SlowTabPage, TabElementWithCanvas);

using TabsTest = EngineTest;

TEST_F(TabsTest, ANewerSwitchCancelsAPageThatIsStillLoading) {
  const auto root = Spawn(R"(<TabOrchestrator>
                               <links Controller="#FirstTab" Elements="#Slow"/>
                               <links Controller="#SecondTab" Elements="#Plain"/>
                               <TabController name="FirstTab"/><TabController name="SecondTab"/>
                               <Canvas name="Slow" component="SlowTabPage" tabCanvas="."/>
                               <Canvas name="Plain" component="CanvasTabElement" canvas="."/>
                             </TabOrchestrator>)");
  const auto tabs = root->GetComponent<TabOrchestrator>();
  const auto page = root->GetComponentInChildren<SlowTabPage>();
  const auto shows = [&](const char* name) { return root->Find(name)->GetComponent<Canvas>()->Enabled(); };

  // Detached, the switch is left running: the canvas shows at once while the page still has a
  // second to load.
  Detach(tabs->SetActive(0));
  EXPECT_TRUE(shows("Slow") && !shows("Plain"));
  root->Find("SecondTab")->GetComponent<TabController>()->Activate();
  // Two seconds outlast the one-second delay, so a load that was not cancelled would have set the
  // flag by now.
  StepSeconds(2);
  EXPECT_TRUE(!shows("Slow") && shows("Plain"));
  EXPECT_FALSE(page->loaded);

  Await(tabs->SetActive(0));
  EXPECT_TRUE(page->loaded);
  Await(tabs->SetInactiveAll());
  EXPECT_FALSE(shows("Slow") || shows("Plain"));
}

}  // namespace
