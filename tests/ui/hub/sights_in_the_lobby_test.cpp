// Where the lobby's objects show, read together as a lesson and the map's fading read them, against each read alone.
#include "engine/scene/scene.h"
#include "support/game_test.h"
#include "ui/hub/sights_of_many.h"

namespace {

class SightsInTheLobbyTest : public GameTest {};

void Walk(const Ref<SceneObject>& object, std::vector<Ref<SceneObject>>& all) {
  all.push_back(object);
  for (const auto& child : object->Children()) Walk(child, all);
}

// Every object of the lobby, its map and its canvases, each through its own parents' sights and those of the objects
// read before it, children before parents and parents before children: the same rectangle on the screen, and the same
// part of it in sight, to the bit.
TEST_F(SightsInTheLobbyTest, EveryObjectShowsAsItShowsReadAlone) {
  Play("start-at 20\nuntil playButton\nwait 3");
  std::vector<Ref<SceneObject>> all;
  for (const auto& root : Scene::Roots()) Walk(root, all);
  ASSERT_GT(all.size(), 1000u) << "the lobby is not there";
  for (const bool leavesFirst : {false, true}) {
    SCOPED_TRACE(leavesFirst ? "leaves first" : "roots first");
    std::vector<Ref<SceneObject>> order = all;
    if (leavesFirst) std::ranges::reverse(order);
    SightsOfMany sights;
    int shown = 0, differing = 0;
    for (const Ref<SceneObject>& object : order) {
      const std::optional<Rect> alone = ScreenSpace::VisibleRectOf(object);
      const bool same =
          sights.VisibleRectOf(object) == alone && sights.Of(object).RectOf(object) == ScreenSpace::RectOf(object);
      shown += alone.has_value();
      if (!same && ++differing <= 5) ADD_FAILURE() << object->Path() << " shows elsewhere read with the others";
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(shown, 100);
  }
}

}  // namespace
