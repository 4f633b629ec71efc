// The event spa's lobby wears the main lobby's badges, and the row of them under the settings button keeps a margin
// from it: the weekly sale's picture stood against the button, and the managers' bundle's discount touched it. The
// badges' columns keep their timers apart, which are wider than the badges in Japanese.
#include "app/g.h"
#include "data/config/lobby_config.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "events/time_limited_spa/time_limited_spa_badge.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_level_view.h"
#include "meta/saga/saga_map_location_view.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/popup_auto_surface_manager.h"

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
namespace {

// With the event's badge in it, the lobby's left column of badges flows wider at the widest screens. At the start of
// the second map the level to play, which the free gems' badge's glow had faded out, still shows whole, and the way
// back to the first map stands clear of every badge.
TEST_F(TlsLobbyBadges, AtTheSecondMapsStartTheLevelToPlayAndTheWayBackStandClearOfTheEventsBadge) {
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    StartAt(101);
    Saved().hasShownTeaserHUDAnimation = true;
    G::lobbyUI->timeLimitedSpaBadge->Setup();
    Play("wait 3");
    const std::string where = fmt::format("at {}x{}", width, height);
    ASSERT_TRUE(Sees("timeLimitedSpaBadgeButton")) << where;
    const SagaMapLevelView* first = nullptr;
    for (const auto& view : G::sagaMapWindow->mapScroller->views) {
      for (const auto& pin : view ? view->LevelViews : std::vector<Ref<SagaMapLevelView>>{}) {
        if (G::sagaMapService->ConvertToLevelIndex({pin->Location - 1, pin->Level - 1, 0}) == 100) first = pin.Get();
      }
    }
    ASSERT_TRUE(first) << where;
    EXPECT_EQ(GroupEffect::At(first->Owner()).alpha, 1) << where;
    const auto back = OnScreen::RectOf(OnScreen::Find("goBackWorldButton"));
    ASSERT_TRUE(back) << where;
    for (const char* panel : {"leftSideHorizontalPanel", "leftSideVerticalPanel"}) {
      for (const auto& badge : OnScreen::Find(panel)->Children()) {
        const auto covers = OnScreen::RectOf(badge);
        if (!covers) continue;
        EXPECT_FALSE(covers->min.x < back->max.x && back->min.x < covers->max.x && covers->min.y < back->max.y &&
                     back->min.y < covers->max.y)
            << badge->name << " over the way back " << where;
      }
    }
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A player started at a level past the teaser has met the event's announcement, as a player who came this far has,
// and finds its badge in the lobby; one short of the teaser has neither.
TEST_F(TlsLobbyBadges, APlayerStartedPastTheTeaserFindsTheEventsBadge) {
  for (const auto& [level, badge] : {std::pair{39, false}, std::pair{40, true}, std::pair{85, true}}) {
    StartAt(level);
    EXPECT_EQ(Saved().hasShownTeaserHUDAnimation, badge) << "at level " << level;
    EXPECT_EQ(Sees("timeLimitedSpaBadgeButton"), badge) << "at level " << level;
  }
}

// The events' badges have the five slots of the left column, and the event spa's badge takes none of them: it stands
// at the foot of their column, whichever of them show.
TEST_F(TlsLobbyBadges, TheEventsBadgeTakesNoneOfTheFiveSlotsOfTheLeftColumn) {
  // Spa pass, dollar dash, win streak, wheel, free gems and live ops, slot by slot.
  const std::vector<std::array<int32_t, 6>> table = {
      {1, 0, 0, 0, 0, 0}, {0, 1, 2, 0, 0, 0}, {0, 0, 2, 0, 0, 1}, {0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 1, 0}};
  const auto slots = HUDPriorityConfig::GetDefault().leftSideHUDPriorities;
  ASSERT_EQ(slots.size(), table.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    const auto& slot = slots[i];
    EXPECT_EQ((std::array{slot.spaPassPriority, slot.dollarDashPriority, slot.winStreakPriority,
                          slot.lotteryWheelPriority, slot.freeGemsPriority, slot.liveOpsPriority}),
              table[i])
        << "slot " << i;
  }

  StartAt(kUnlockedLevel);
  const Ref<SceneObject> badge = G::lobbyUI->timeLimitedSpaBadge->Owner();
  ASSERT_TRUE(Sees("timeLimitedSpaBadgeButton"));
  EXPECT_FALSE(std::ranges::count(G::lobbyUI->ActiveLeftBadges(), G::lobbyUI->timeLimitedSpaBadge.Get(),
                                  [](const Ref<HUDView>& shown) { return shown.Get(); }));
  Ref<SceneObject> last;
  for (const auto& child : OnScreen::Find("leftSideVerticalPanel")->Children()) {
    if (child->ActiveSelf()) last = child;
  }
  EXPECT_EQ(last, badge);
}

// The event's announcement, surfacing by itself, leaves the badge to the lobby's next refresh of its badges.
TEST_F(TlsLobbyBadges, TheAnnouncementLeavesTheBadgeToTheLobbysNextRefresh) {
  StartAt(kUnlockedLevel);
  Saved().hasShownTeaserHUDAnimation = false;
  G::userData->popupAutoSurfaceData.at(static_cast<size_t>(AutoSurfacingPopupType::TLSReminder)) = {};
  G::lobbyUI->timeLimitedSpaBadge->Setup();
  ASSERT_FALSE(Sees("timeLimitedSpaBadgeButton"));
  ASSERT_TRUE(Await(
      G::popupAutoSurfaceManager->ShowPopup(AutoSurfacingPopupType::TLSReminder, AutoSurfaceSource::SessionStart, {})));
  Play("until TimeLimitedSpaIntroPopup\nwait 1");
  EXPECT_TRUE(Saved().hasShownTeaserHUDAnimation);
  EXPECT_FALSE(G::lobbyUI->timeLimitedSpaBadge->Owner()->ActiveSelf());
  G::lobbyUI->timeLimitedSpaBadge->Setup();
  EXPECT_TRUE(G::lobbyUI->timeLimitedSpaBadge->Owner()->ActiveSelf());
}

}  // namespace
