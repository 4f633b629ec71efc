// The event spa's lobby wears the main lobby's badges, and the row of them under the settings button keeps a margin
// from it: the weekly sale's picture stood against the button, and the managers' bundle's discount touched it. The
// badges' columns keep their timers apart, which are wider than the badges in Japanese.
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"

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

// The second column of badges stood so close to the first that their Japanese timers ran into each other.
TEST_F(TlsLobbyBadges, TheTimersOfTwoColumnsOfBadgesKeepAGapInJapanese) {
  StartAt(kUnlockedLevel);
  Zoq::Copy()->ChangeLanguage(LangSupport::JA, false);
  EnterEvent();
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}}) {
    Screen::Resize(width, height);
    Play("wait 1");
    const std::string where = fmt::format("at {}x{}", width, height);
    const float unit = std::min(width / 2436.0f, height / 1125.0f);
    std::vector<Rect> timers;
    for (const auto& badge : OnScreen::Find("rightSideVerticalPanel")->Children()) {
      const auto label = badge->FindDescendant("Label");
      if (const auto pill = label ? OnScreen::RectOf(label->Parent()) : std::nullopt) timers.push_back(*pill);
    }
    ASSERT_GE(std::ssize(timers), 3) << where;
    int sideBySide = 0;
    for (size_t a = 0; a < timers.size(); ++a) {
      for (size_t b = a + 1; b < timers.size(); ++b) {
        const Rect &one = timers[a], &other = timers[b];
        if (one.max.y <= other.min.y || other.max.y <= one.min.y) continue;
        ++sideBySide;
        const float gap = std::max(one.min.x - other.max.x, other.min.x - one.max.x);
        EXPECT_GE(gap, kMargin * unit) << "timers " << a << " and " << b << " " << where;
      }
    }
    EXPECT_GE(sideBySide, 1) << "two columns " << where;
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
