// The event spa's map in each theme is a land of its own, with trees, props and the decorations of its milestones
// strewn about it: none of them may stand over a pin, a chest or the daily income's stall, where the player taps.
// With SPA_TEST_PICTURES naming a folder each theme's map is pictured there, before and after its first chest, and at
// its widest zoom.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/screen_space.h"
#include "events/time_limited_spa/time_limited_spa_daily_income_view.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "events/time_limited_spa/tls_saga_map_chest_view.h"
#include "events/time_limited_spa/tls_saga_map_scroller.h"
#include "events/time_limited_spa/tls_saga_map_window.h"
#include "meta/saga/saga_map_level_view.h"
#include "meta/saga/saga_map_location_view.h"

namespace {

class TlsMapLand : public TimeLimitedSpaTest, public testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  // Every picture of the land, and each milestone's decorations, against every place the player taps.
  void ExpectTheLandClearOfThePins() {
    const SagaMapLocationView& map = *G::tlsSagaMapWindow->mapScroller->locationView;
    std::vector<std::pair<Rect, std::string>> taps;
    for (const auto& pin : map.LevelViews)
      taps.emplace_back(ScreenSpace::RectOf(pin->Owner()), fmt::format("level {}", pin->Level));
    for (const auto& chest : map.TLSChestViews) {
      taps.emplace_back(ScreenSpace::RectOf(chest->Owner()), fmt::format("chest {}", chest->chestId));
    }
    ASSERT_TRUE(map.tlsDailyIncome);
    taps.emplace_back(ScreenSpace::RectOf(map.tlsDailyIncome->Owner()), "the daily income");
    ASSERT_EQ(std::ssize(taps), 20 + 4 + 1);

    std::vector<Ref<SceneObject>> land = map.Owner()->Find("Land")->Children();
    for (const auto& milestone : map.visualProgress) {
      for (const auto& mark : milestone->Children()) land.push_back(mark);
    }
    ASSERT_GT(std::ssize(land), 60) << "a land with things in it";
    int checked = 0;
    for (const auto& thing : land) {
      const Rect rect = ScreenSpace::RectOf(thing);
      if (rect.Width() <= 0 || rect.Height() <= 0) continue;
      ++checked;
      // A picture's corners are clear: only its middle counts.
      const Vec2 inset{rect.Width() * 0.2f, rect.Height() * 0.2f};
      const Rect body{rect.min + inset, rect.max - inset};
      for (const auto& [tap, what] : taps) {
        const bool overlaps =
            body.min.x < tap.max.x && tap.min.x < body.max.x && body.min.y < tap.max.y && tap.min.y < body.max.y;
        EXPECT_FALSE(overlaps) << thing->Path() << " over " << what << " in " << GetParam();
      }
    }
    EXPECT_GT(checked, 60);
  }
};

TEST_P(TlsMapLand, NothingOfTheLandStandsOverAPinAChestOrTheStall) {
  StartAt(kUnlockedLevel);
  G::timeLimitedSpaManager->DEBUGStartTLS(GetParam(), 7 * 86400);
  Play("wait 3");
  ASSERT_EQ(Saved().bundleId, GetParam());
  EnterEvent();
  Sized(fmt::format("map_land_{}", GetParam()));
  ExpectTheLandClearOfThePins();

  // Back with the first chest claimed: its milestone's decorations stand beside it, and the next block shows.
  Play("tap eventSpaBackButton\nwait 3");
  Saved().currentLevel = Saved().maxReachedLevel = 6;
  Saved().chestClaimedId = 1;
  Play("tap timeLimitedSpaBadgeButton\nuntil tlsSagaMapWindow/Pins\nwait 4");
  ASSERT_TRUE(G::tlsSagaMapWindow->mapScroller->locationView->visualProgress.at(1)->ActiveSelf());
  Sized(fmt::format("map_land_{}_chest_1", GetParam()));
  ExpectTheLandClearOfThePins();
  // At the widest zoom, as the mouse wheel leaves it: the hills along the top and the bottom come into view, and the
  // map still covers the whole view, also once the screen has changed its size under a map zoomed out.
  TLSSagaMapScroller& scroller = *G::tlsSagaMapWindow->mapScroller;
  const auto covered = [&scroller](const std::string& where) {
    const Rect map = ScreenSpace::RectOf(scroller.locationView->LocationTransform);
    const Rect view = ScreenSpace::RectOf(scroller.viewport);
    EXPECT_LE(map.min.x, view.min.x + 0.5f) << where;
    EXPECT_LE(map.min.y, view.min.y + 0.5f) << where;
    EXPECT_GE(map.max.x, view.max.x - 0.5f) << where;
    EXPECT_GE(map.max.y, view.max.y - 0.5f) << where;
  };
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 1");
    const std::string where = fmt::format("{} at {}x{}", GetParam(), width, height);
    covered(where + ", resized");
    PointerEvent wheel;
    wheel.position = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
    wheel.scrollDelta = {0, -10};
    scroller.OnScroll(wheel);
    Play("wait 1");
    EXPECT_LT(scroller.zoomScale.x, 0.8f) << where;
    covered(where + ", zoomed out");
    Picture(fmt::format("map_land_{}_widest_{}x{}", GetParam(), width, height));
  }
  scroller.SetZoomScale(10);
}
INSTANTIATE_TEST_SUITE_P(EveryTheme, TlsMapLand, testing::Values("Halloween", "Thanksgiving", "Christmas", "General1"));

}  // namespace

class TlsMapEntry : public TimeLimitedSpaTest {
 protected:
  void TearDown() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
};

// Back on the event's map, it glides to the current level, the first, by the map's left edge: all the way there the map
// covers the whole view, rather than showing what lies beyond it and jumping back at the end.
TEST_F(TlsMapEntry, TheGlideToTheCurrentLevelKeepsTheMapOverTheView) {
  Screen::Resize(1024, 768);
  StartAt(kUnlockedLevel);
  G::timeLimitedSpaManager->DEBUGStartTLS("Thanksgiving", 7 * 86400);
  Play("wait 3");
  EnterEvent();
  Play("tap eventSpaBackButton\nwait 3\ntap timeLimitedSpaBadgeButton\nuntil tlsSagaMapWindow/Pins");
  TLSSagaMapScroller& scroller = *G::tlsSagaMapWindow->mapScroller;
  for (int step = 0; step < 50; ++step) {
    Play("wait 0.1");
    const Rect map = ScreenSpace::RectOf(scroller.locationView->LocationTransform);
    const Rect view = ScreenSpace::RectOf(scroller.viewport);
    EXPECT_LE(map.min.x, view.min.x + 0.5f) << "after " << (step + 1) * 0.1f << " s";
    EXPECT_GE(map.max.x, view.max.x - 0.5f) << "after " << (step + 1) * 0.1f << " s";
    EXPECT_LE(map.min.y, view.min.y + 0.5f) << "after " << (step + 1) * 0.1f << " s";
    EXPECT_GE(map.max.y, view.max.y - 0.5f) << "after " << (step + 1) * 0.1f << " s";
  }
  const Rect pin = ScreenSpace::RectOf(scroller.locationView->LevelViews.at(0)->Owner());
  EXPECT_LT(pin.Center().x, Screen::Width() / 2.0f) << "the first level, by the edge, stops short of the middle";
}
