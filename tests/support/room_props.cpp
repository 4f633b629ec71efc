/*
 * Projects the corners of every navigation obstacle onto the screen and expects none of them to
 * fall inside the rectangles of the hand buttons.
 */
#include "support/room_props.h"

#include <gtest/gtest.h>

#include <vector>

#include "drive/on_screen.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "presentation/hud/inventory_ui.h"

void ExpectNoPropUnderTheHandButtons(std::string_view where) {
  // The two hands at the left, and the row of helpers whose last is the hand that stops a queue at the right.
  std::vector<Rect> buttons;
  for (const auto& hands : Scene::FindAll<InventoryUI>()) {
    if (const auto rect = OnScreen::RectOf(hands->Owner())) buttons.push_back(*rect);
  }
  if (const auto rect = OnScreen::RectOf(OnScreen::Find("Actions"))) buttons.push_back(*rect);
  // Exactly two rectangles must be found, one from the hands and one from the helpers' row. With a
  // button group or the props missing, the loops below would have nothing to compare and would
  // pass.
  ASSERT_EQ(buttons.size(), 2u) << where;
  const auto props = NavMeshObstacle::All();
  ASSERT_FALSE(props.empty()) << where;
  for (const auto& prop : props) {
    for (const Vec3& corner : prop->Corners()) {
      // Each corner is tried on the floor and 0.8 above it, because a raised point lands elsewhere
      // on the screen and may reach a button that the footprint misses.
      for (const float height : {0.0f, 0.8f}) {
        const Vec2 seen(Camera::Main()->WorldToScreenPoint(corner + Vec3(0, height, 0)));
        for (const Rect& button : buttons) {
          EXPECT_FALSE(button.Contains(seen)) << "the prop at " << prop->Owner()->Position().x << ", "
                                              << prop->Owner()->Position().z << " in " << where;
        }
      }
    }
  }
}
