/*
 * Checks which part of an object can be seen on the screen after masks, sorting canvases, fading
 * groups, scales and the screen's edges have had their say. Each row of a table is one tree,
 * answered by two routes that must agree with the row and so with each other.
 */
#include "engine/ui/screen_space.h"

#include "support/interface_test.h"

namespace {

using ScreenSpaceTest = InterfaceTest;

// Where an object shows, asked of it alone and carried down its tree from the top of what is shown, as a walker of
// a window's tree reads each object: the same answer, whatever stands between, cuts, lifts or hides it.
TEST_F(ScreenSpaceTest, WhereAnObjectShowsIsTheSameAskedAloneAsCarriedDownItsTree) {
  struct Row {
    const char* what;
    const char* xml;
    std::optional<Rect> shows;
  };
  // The screen is 2436 by 1125, so a centred object lies around (1218, 562.5). In the first row,
  // 600 across is cut to the mask's 400: 1218 - 200 to 1218 + 200. In the second, the inner mask
  // starts at 1218 and the outer ends at 1418, which leaves 200. For the scales, 2 * 0.5 keeps the
  // width at 100 and 2 * 2 makes the height 400. At position 1200 the object runs from 2368 to
  // 2468 and is cut at 2436. An empty optional means that nothing shows.
  const Row rows[] = {
      {"cut to the mask it stands in",
       R"(<Node size="400 200" component="RectMask"><Node><Node name="It" size="600 100"/></Node></Node>)",
       Rect{{1018, 512.5f}, {1418, 612.5f}}},
      {"within two masks, cut to both",
       R"(<Node size="400 200" component="RectMask"><Node size="600 50" position="300 0" component="RectMask">
            <Node name="It" size="600 100"/></Node></Node>)",
       Rect{{1218, 537.5f}, {1418, 587.5f}}},
      {"lifted out of the masks above a canvas that sorts itself",
       R"(<Node size="400 200" component="RectMask"><Canvas overrideSorting="true" anchor="fill">
            <Node name="It" size="600 100"/></Canvas></Node>)",
       Rect{{918, 512.5f}, {1518, 612.5f}}},
      {"and cut by that canvas's own mask",
       R"(<Node size="400 200" component="RectMask"><Node size="500 200" component="RectMask">
            <Canvas overrideSorting="true" anchor="fill" component="RectMask"><Node name="It" size="600 100"/></Canvas>
          </Node></Node>)",
       Rect{{968, 512.5f}, {1468, 612.5f}}},
      {"faded out by a group two above",
       R"(<Node component="CanvasGroup" alpha="0"><Node><Node name="It" size="100 100"/></Node></Node>)", std::nullopt},
      {"faded in again by a group that ignores those above",
       R"(<Node component="CanvasGroup" alpha="0"><Node component="CanvasGroup" ignoreParentGroups="true">
            <Node name="It" size="100 100"/></Node></Node>)",
       Rect{{1168, 512.5f}, {1268, 612.5f}}},
      {"under a canvas turned off",
       R"(<Node><Canvas anchor="fill" enabled="false"><Node name="It" size="100 100"/></Canvas></Node>)", std::nullopt},
      {"scaled to nothing across, two above",
       R"(<Node scale="0 1 1"><Node><Node name="It" size="100 100"/></Node></Node>)", std::nullopt},
      {"scaled by each above",
       R"(<Node scale="2"><Node scale="0.5 2 1"><Node name="It" size="100 100"/></Node></Node>)",
       Rect{{1168, 362.5f}, {1268, 762.5f}}},
      {"partly off the screen", R"(<Node position="1200 0"><Node name="It" size="100 100"/></Node>)",
       Rect{{2368, 512.5f}, {2436, 612.5f}}},
      {"wholly off it", R"(<Node position="3000 0"><Node name="It" size="100 100"/></Node>)", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const Ref<SceneObject> shown = Show(row.xml);
    const Ref<SceneObject> it = Named("It");
    EXPECT_EQ(ScreenSpace::VisibleRectOf(it), row.shows);
    ScreenSpace::Sight sight = ScreenSpace::Sight::Of(canvas);
    std::vector<Ref<SceneObject>> down;
    // Walking up from the object and inserting at the front gives the order from the top down,
    // which Entering needs; the object itself comes last and is entered too.
    for (Ref<SceneObject> object = it; object != canvas; object = object->Parent()) down.insert(down.begin(), object);
    for (const Ref<SceneObject>& object : down) sight = sight.Entering(object);
    EXPECT_EQ(sight.VisibleRectOf(it), row.shows);
    // Destroyed at once, so that Named finds the next row's It and not this one.
    DestroyNow(shown.Get());
  }
}

}  // namespace
