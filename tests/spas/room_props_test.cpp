// A spa's room keeps its front row clear where the level's hand buttons stand at the widest screen: a lantern, a
// barrel or a fountain stood under them at the ends of the row, in the rooms of several spas.
#include <gtest/gtest.h>

#include "drive/on_screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "presentation/hud/inventory_ui.h"
#include "support/game_test.h"

namespace {

class SagaRoomProps : public GameTest, public testing::WithParamInterface<int> {
 protected:
  void TearDown() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
};

TEST_P(SagaRoomProps, NoPropStandsUnderTheHandButtons) {
  Screen::Resize(2436, 1125);
  Play(fmt::format("start-at {}\nuntil playButton\ntap playButton\nwait 2\ntap playButton\nuntil PauseButton\nwait 2",
                   GetParam()));
  // The two hands at the left, and the row of helpers whose last is the hand that stops a queue at the right.
  std::vector<Rect> buttons;
  for (const auto& hands : Scene::FindAll<InventoryUI>()) {
    if (const auto rect = OnScreen::RectOf(hands->Owner())) buttons.push_back(*rect);
  }
  if (const auto rect = OnScreen::RectOf(OnScreen::Find("Actions"))) buttons.push_back(*rect);
  ASSERT_EQ(buttons.size(), 2u);
  // Each prop's footprint, at the floor and at the height of a barrel.
  const auto props = NavMeshObstacle::All();
  ASSERT_FALSE(props.empty());
  for (const auto& prop : props) {
    for (const Vec3& corner : prop->Corners()) {
      for (const float height : {0.0f, 0.8f}) {
        const Vec2 seen(Camera::Main()->WorldToScreenPoint(corner + Vec3(0, height, 0)));
        for (const Rect& button : buttons) {
          EXPECT_FALSE(button.Contains(seen))
              << "the prop at " << prop->Owner()->Position().x << ", " << prop->Owner()->Position().z;
        }
      }
    }
  }
}

// The first and the last level of spas whose rooms differ in width and in their ornaments.
INSTANTIATE_TEST_SUITE_P(Levels, SagaRoomProps,
                         testing::Values(12, 16, 40, 60, 100, 140, 180, 220, 300, 470, 591, 835));

}  // namespace
