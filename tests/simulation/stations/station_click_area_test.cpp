// The developer's view of where the stations take taps: each click area's box, drawn over the running level.
#include <gtest/gtest.h>

#include "app/g.h"
#include "app/main.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "framework/zoq.h"
#include "simulation/stations/station_click_area.h"
#include "support/level_test.h"

namespace {

class StationClickAreaTest : public LevelTest {
 protected:
  static std::vector<Ref<StationClickArea>> Areas() { return Scene::FindAll<StationClickArea>(); }
  static Ref<SceneObject> GizmoOf(const Ref<StationClickArea>& area) { return area->Owner()->Find("ClickAreaGizmo"); }
  static void Toggle() {
    ASSERT_TRUE(Zoq::Debug()->RunButton("DEBUGToggleGizmo"));
    StepFrames(2);
  }
};

// The developer menu's switch shows every area's box in half see-through red, over its own box, and hides them all
// again; a level's areas show nothing until it is switched on.
TEST_F(StationClickAreaTest, TheGizmoSwitchDrawsEachAreasBoxInRedAndTakesItAway) {
  G::main->debugHandler->Init(G::main.Get());
  G::main->debugHandler->InitGameDebug();
  Play("tap LevelIntro\nwait 2");
  const auto areas = Areas();
  ASSERT_GE(areas.size(), 2u);
  for (const auto& area : areas) {
    const auto gizmo = GizmoOf(area);
    EXPECT_FALSE(gizmo && gizmo->ActiveInHierarchy()) << area->Owner()->Path();
  }

  Toggle();
  ASSERT_TRUE(G::main->debugHandler->DEBUGShowGizmoStation);
  for (const auto& area : Areas()) {
    const auto gizmo = GizmoOf(area);
    ASSERT_TRUE(gizmo) << area->Owner()->Path();
    EXPECT_EQ(gizmo->ActiveInHierarchy(), area->Owner()->ActiveInHierarchy()) << area->Owner()->Path();
    const auto drawn = gizmo->GetComponent<MeshRenderer>();
    ASSERT_TRUE(drawn && drawn->mesh);
    const Bounds box = area->GetComponent<BoxCollider>()->LocalBounds();
    const Bounds shown = drawn->mesh->LocalBounds();
    EXPECT_NEAR(glm::distance(shown.min, box.min), 0, 0.01f) << area->Owner()->Path();
    EXPECT_NEAR(glm::distance(shown.max, box.max), 0, 0.01f) << area->Owner()->Path();
    const Color colour = drawn->mesh->Shapes().at(0).color;
    EXPECT_EQ(colour, (Color{1, 0, 0, 0.5f}));
  }
  Play("shot " + PicturePath("station_click_areas.png"));

  Toggle();
  for (const auto& area : Areas()) {
    const auto gizmo = GizmoOf(area);
    EXPECT_FALSE(gizmo && gizmo->ActiveInHierarchy()) << area->Owner()->Path();
  }
}

}  // namespace
