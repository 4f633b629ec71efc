/*
 * Checks that an action wired in markup runs again each time its object is enabled, not just the
 * first time.
 */
#include "ui/widgets/event_listeners.h"

#include "support/engine_test.h"

namespace {

using EventListenersTest = EngineTest;

TEST_F(EventListenersTest, WiredActionsReachTheCloneEachTimeItIsShown) {
  const auto object = Spawn(R"(<OnEnableEventListener>
    <onEnableEvent><actions kind="Deactivate" target="#Glow"/></onEnableEvent>
    <Node name="Glow"/>
  </OnEnableEventListener>)");
  const auto glow = object->Find("Glow");
  EXPECT_FALSE(glow->ActiveSelf());
  object->SetActive(false);
  // Glow is switched back on while its parent is inactive, so only the parent's next enabling can
  // turn it off.
  glow->SetActive(true);
  object->SetActive(true);
  EXPECT_FALSE(glow->ActiveSelf());
}

}  // namespace
