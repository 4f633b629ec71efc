// The event spa's lobby wears the main lobby's badges, and the row of them under the settings button keeps a margin
// from it: the weekly sale's picture stood against the button, and the managers' bundle's discount touched it.
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "events/time_limited_spa/time_limited_spa_test.h"

namespace {

using TlsLobbyBadges = TimeLimitedSpaTest;

constexpr float kMargin = 12;

TEST_F(TlsLobbyBadges, NoPartOfABadgeStandsAgainstTheSettingsButton) {
  StartAt(kUnlockedLevel);
  EnterEvent();
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 1");
    const std::string where = fmt::format("at {}x{}", width, height);
    const float unit = std::min(width / 2436.0f, height / 1125.0f);
    const auto settings = OnScreen::RectOf(OnScreen::Find("settingsButton"));
    ASSERT_TRUE(settings) << where;
    int parts = 0;
    for (const char* panel : {"rightSideHorizontalPanel", "rightSideVerticalPanel"}) {
      for (const auto& image : OnScreen::Find(panel)->GetComponentsInChildren<Image>()) {
        const auto rect = OnScreen::RectOf(image->Owner());
        if (!rect) continue;
        ++parts;
        // Below the button, or beside it, by a margin.
        if (rect->min.x >= settings->max.x || settings->min.x >= rect->max.x) continue;
        const float gap =
            rect->Center().y < settings->Center().y ? settings->min.y - rect->max.y : rect->min.y - settings->max.y;
        EXPECT_GE(gap, kMargin * unit) << image->Owner()->name << " of " << image->Owner()->Parent()->name << " "
                                       << where;
      }
    }
    EXPECT_GE(parts, 4) << where;
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
