// The event's room keeps its front row clear where the level's hand buttons stand at the widest screen: in a front
// corner a lantern or a barrel stood under them, in every theme.
#include <gtest/gtest.h>

#include "app/g.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/scene/scene.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "presentation/hud/inventory_ui.h"

namespace {

class TlsRoomProps : public TimeLimitedSpaTest, public testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
};

TEST_P(TlsRoomProps, NoPropStandsUnderTheHandButtons) {
  Screen::Resize(2436, 1125);
  StartAt(kUnlockedLevel);
  G::timeLimitedSpaManager->DEBUGStartTLS(GetParam(), 7 * 86400);
  Play("wait 3");
  ASSERT_EQ(Saved().bundleId, GetParam());
  EnterEvent();
  Play(
      "tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\n"
      "tap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\ntap LevelIntro\nuntil PauseButton\nwait 2");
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
          EXPECT_FALSE(button.Contains(seen)) << "the prop at " << prop->Owner()->Position().x << ", "
                                              << prop->Owner()->Position().z << " in " << GetParam();
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Themes, TlsRoomProps, testing::Values("Halloween", "Thanksgiving", "Christmas", "General1"));

}  // namespace
