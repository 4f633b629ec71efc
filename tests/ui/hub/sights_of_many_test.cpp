#include "ui/hub/sights_of_many.h"

#include "support/interface_test.h"

namespace {

using SightsOfManyTest = InterfaceTest;

// Read together, in any order, each object shows where it shows asked alone: cut by the masks above it, lifted out of
// them by a canvas that sorts itself, faded by a group, hidden by a canvas turned off or scaled to nothing, off the
// screen or hidden itself, whatever was read before it, its parents or a cousin under another mask.
TEST_F(SightsOfManyTest, EachObjectShowsAsItShowsAskedAlone) {
  Show(R"(<Node>
    <Node size="400 200" component="RectMask"><Node size="600 50" position="300 0" component="RectMask">
      <Node name="Cut" size="600 100"><Node name="CutBelow" size="50 80" position="-250 0"/></Node></Node></Node>
    <Node size="400 200" component="RectMask"><Canvas overrideSorting="true" anchor="fill">
      <Node name="Lifted" size="600 100"/></Canvas></Node>
    <Node component="CanvasGroup" alpha="0"><Node><Node name="Faded" size="100 100"/></Node>
      <Node component="CanvasGroup" ignoreParentGroups="true"><Node name="Unfaded" size="100 100"/></Node></Node>
    <Node><Canvas anchor="fill" enabled="false"><Node name="UnderCanvasOff" size="100 100"/></Canvas></Node>
    <Node scale="0 1 1"><Node><Node name="ScaledAway" size="100 100"/></Node></Node>
    <Node scale="2"><Node scale="0.5 2 1"><Node name="Scaled" size="100 100"/></Node></Node>
    <Node position="1200 0"><Node name="AtTheEdge" size="100 100"/><Node name="Hidden" size="10 10" active="false"/></Node>
  </Node>)");
  const char* names[] = {"CutBelow",       "Cut",    "Lifted",     "Faded",     "Unfaded",
                         "UnderCanvasOff", "Scaled", "ScaledAway", "AtTheEdge", "Hidden"};
  SightsOfMany sights;
  int shown = 0;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const Ref<SceneObject> object = Named(name);
    ASSERT_TRUE(object);
    const std::optional<Rect> alone = ScreenSpace::VisibleRectOf(object);
    EXPECT_EQ(sights.VisibleRectOf(object), alone);
    shown += alone.has_value();
  }
  EXPECT_EQ(shown, 6) << "the tree no longer holds both the objects that show and those that do not";
  EXPECT_EQ(sights.VisibleRectOf(nullptr), std::nullopt);
}

}  // namespace
