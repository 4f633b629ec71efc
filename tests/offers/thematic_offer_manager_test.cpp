/*
 * Runs the thematic offer manager in a quiet lobby: events go into the live event manager's list,
 * and the results are read from the player's save and from the manager's own answers. A check
 * turns a running event into a saved entry, and a later tick removes the entries that are over.
 * Event times are offsets from one clock reading taken in set-up.
 */
#include "offers/thematic_offer_manager.h"
#include "app/scenes/scene_loader.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "framework/time_manager.h"
#include "support/game_test.h"
#include "ui/hub/popup_handler.h"
#include "ui/lobby/lobby_queue.h"

namespace {

constexpr int64_t kDay = 86400;

class ThematicOfferManagerTest : public GameTest {
 protected:
  void SetUp() override {
    StartAt(game, 12);
    Play("until playButton\nwait 3");
    // A failed assertion here skips the test's body, so no test runs outside the idle lobby that
    // the tick needs.
    ASSERT_EQ(G::sceneLoader->StageType, StageType::Lobby);
    ASSERT_FALSE(G::popupHandler->HasAnyOpenPopups());
    now = G::time->NowUnixTimeStamp();
  }

  // Only appends to the schedule: nothing reaches the save until Check runs, and a test that
  // reschedules a theme clears the list first.
  static void Schedule(const std::string& theme, int64_t start, int64_t end) {
    auto event = std::make_shared<LiveEventScheduleConfig>();
    event->liveEventType = std::string(LiveEventManager::LIVE_EVENT_THEMATIC_OFFER);
    event->themeId = theme;
    event->startTimeInSec = start;
    event->endTimeInSec = end;
    G::liveEventManager->activeThematicOffers.push_back(event);
  }
  static ThematicOfferManager& Themes() { return *G::ThematicOfferManager; }
  static std::vector<ThematicOfferDataWrapper>& Saved() { return G::userData->thematicOfferData.offerDataWrappers; }
  static void Check() { Await(Themes().CheckThematicOfferEvent()); }
  // One tick of the manager, a second of the game later.
  static void Tick() { Themes().DoUpdate(1); }

  int64_t now = 0;
};

TEST_F(ThematicOfferManagerTest, AThemeStartsOnlyWithinItsEvent) {
  Schedule("BlackFriday", now + kDay, now + 2 * kDay);
  Schedule("Spring", now - 2 * kDay, now - kDay);
  Check();
  EXPECT_TRUE(Saved().empty());
  EXPECT_FALSE(Themes().IsOfferActive("BlackFriday"));
  // With no saved entry a theme counts as ended, even though its event starts tomorrow.
  EXPECT_TRUE(Themes().IsEventEnded("BlackFriday"));

  G::liveEventManager->activeThematicOffers.clear();
  Schedule("BlackFriday", now - 60, now + kDay);
  Check();
  ASSERT_EQ(Saved().size(), 1u);
  EXPECT_TRUE(Themes().IsOfferActive("BlackFriday"));
  EXPECT_FALSE(Themes().IsEventEnded("BlackFriday"));
  // The clock may run on after the reading in now, hence the two seconds of tolerance.
  EXPECT_NEAR(Themes().GetTimeRemaining("BlackFriday").TotalSeconds(), kDay, 2);
}

TEST_F(ThematicOfferManagerTest, ALaterPeriodReplacesAnEntryThatWasNeverEnded) {
  // This entry ended eight days ago but is still marked active; the new event began a minute ago,
  // so the periods don't touch and the entry is replaced, not doubled.
  Saved().push_back(
      {.themeId = "BlackFriday", .startTime = now - 9 * kDay, .endTime = now - 8 * kDay, .isActive = true});
  Schedule("BlackFriday", now - 60, now + kDay);
  Check();
  ASSERT_EQ(Saved().size(), 1u);
  EXPECT_EQ(Saved()[0].startTime, now - 60);
  EXPECT_EQ(Saved()[0].endTime, now + kDay);

  // An overlapping event keeps the times that the save holds.
  G::liveEventManager->activeThematicOffers.clear();
  // Starts before the saved end, a day ahead, so that end stands instead of five days.
  Schedule("BlackFriday", now - 30, now + 5 * kDay);
  Check();
  EXPECT_EQ(Saved()[0].endTime, now + kDay);
}

TEST_F(ThematicOfferManagerTest, TheTickEndsEveryOverThemeAtOnceButOnlyInTheIdleLobby) {
  // Two entries are over; an end time of 0 means no end.
  Saved() = {{.themeId = "BlackFriday", .startTime = now - 9, .endTime = now - 1, .isActive = true},
             {.themeId = "Spring", .startTime = now - 9, .endTime = now - 2, .isActive = true},
             {.themeId = "Forever", .startTime = now - 9, .endTime = 0, .isActive = true}};
  G::sceneLoader->IsLoading = true;
  Tick();
  G::sceneLoader->IsLoading = false;
  G::lobbyQueue->queueActive = true;
  Tick();
  G::lobbyQueue->queueActive = false;
  EXPECT_EQ(Saved().size(), 3u);
  // Ended, the theme keeps its look until the tick removes it: the windows count down to zero meanwhile.
  EXPECT_TRUE(Themes().IsOfferActive("BlackFriday"));
  EXPECT_TRUE(Themes().IsEventEnded("BlackFriday"));

  // Two halves make one tick, and the blocked seconds above don't carry over into it.
  Themes().DoUpdate(0.5f);
  EXPECT_EQ(Saved().size(), 3u) << "half a second is not a tick";
  Themes().DoUpdate(0.5f);
  ASSERT_EQ(Saved().size(), 1u);
  EXPECT_EQ(Saved()[0].themeId, "Forever");
  EXPECT_FALSE(Themes().IsOfferActive("BlackFriday"));
}

TEST_F(ThematicOfferManagerTest, TheEndIsRememberedFromTheLoadedSave) {
  Saved() = {{.themeId = "BlackFriday", .startTime = now - 9, .endTime = now + 100, .isActive = true}};
  Themes().OnPlayerDataLoaded();
  // The end is still known once the entry is inactive, as it was taken in at loading.
  Saved()[0].isActive = false;
  EXPECT_EQ(Themes().GetExpireTime("BlackFriday"), DateTime::FromUnixSeconds(now + 100));
}

}  // namespace
