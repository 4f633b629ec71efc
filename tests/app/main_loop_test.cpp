// The main loop's fixed steps, and the pause after which a return starts a new session.
#include <fstream>

#include "app/game_support.h"
#include "drive/start_at.h"
#include "platform/platform.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/preferences.h"
#include "services/tracking/tracking_data.h"
#include "services/tracking/tracking_handler.h"
#include "support/game_test.h"
#include "ui/hub/popup_handler.h"

namespace {

using MainLoopTest = GameTest;

// The remainder only runs a step once it is longer than one: a frame of exactly one step's length waits for the next.
TEST_F(MainLoopTest, AStepRunsOnlyWhenMoreThanAStepHasGathered) {
  Boot();
  const float step = G::fixedTimeStep;
  struct Frame {
    float seconds;
    float left;
  };
  G::dtBuff = 0;
  for (const auto& [seconds, left] : {Frame{step, step}, Frame{step, step}, Frame{0.05f - step, 0.002f}}) {
    G::DoUpdate(seconds);
    EXPECT_NEAR(G::dtBuff, left, 1e-5) << seconds;
  }
  G::dtBuff = 0;
  G::DoUpdate(0.3f);
  EXPECT_NEAR(G::dtBuff, 0.012f, 1e-5);
}

TEST_F(MainLoopTest, AReturnAfterMoreThanHalfAnHourStartsANewSession) {
  Boot();
  const auto session = [] { return G::gameSupport->trackingHandler->trackingData->sessionID; };
  const std::string before = session();
  Play("skip 1800");
  EXPECT_EQ(session(), before) << "half an hour away is the same session";
  Play("skip 1801");
  EXPECT_NE(session(), before);
}

// A return to the lobby after a day away opens what a session's start brings there and then, not after the next won
// level: the lobby's entry had taken the map's mark that the return looked for.
TEST_F(MainLoopTest, AReturnToTheLobbyAfterADayAwayOpensTheSessionStartPopupsAtOnce) {
  StartAt(game, 141);
  Play("until playButton\nwait 10");
  ASSERT_FALSE(G::popupHandler->HasAnyOpenPopups());
  Play("skip 90000");
  EXPECT_TRUE(StepUntil([] { return G::popupHandler->HasAnyOpenPopups(); }, 10));
}

// An autosave with nothing new writes nothing, so no write has the store's file read through after it; the autosave
// asks for that read itself. Damage to the file under the running game, where no save reaches, is then found by the
// first autosave after it and the file written anew by the second, with no other write asked for, and the next start
// finds it sound and whole.
TEST_F(MainLoopTest, AnAutosaveWithNothingNewFindsDamageToTheStoreAndTheNextWritesItAnew) {
  namespace fs = std::filesystem;
  constexpr size_t kPage = 4096;
  StartAt(game, 141);
  Play("until playButton");
  // A value that no save rewrites, folded into the file by the quit.
  const std::string untouched(30 * kPage, 'u');
  ASSERT_TRUE(Preferences::SetString("untouched", untouched));
  Boot();
  Play("until playButton\nwait 5");
  const fs::path store = Platform::DataFolder() / "preferences.db";
  int steps = 0;
  KeyValueStore::beforeWrite = [&] { ++steps; };
  G::Save(false);
  ASSERT_FALSE(fs::exists(store.string() + ".damaged"));
  Preferences::ReadThrough();
  const std::string number = Preferences::GetString("userData.number");

  // A page of that value, as the file holds it, garbled as by a failing disk.
  std::string content;
  {
    std::ifstream in(store, std::ios::binary);
    content.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<size_t> pages;
  for (size_t at = 0; at + kPage <= content.size(); at += kPage) {
    if (content.find_first_not_of('u', at + 4) >= at + kPage) pages.push_back(at);
  }
  ASSERT_GT(pages.size(), 20u);
  std::fstream(store, std::ios::in | std::ios::out | std::ios::binary)
          .seekp(static_cast<std::streamoff>(pages[pages.size() / 2]))
      << std::string(kPage, '\xAB') << std::flush;

  const auto autosave = [&] {
    steps = 0;
    G::dtSaveBuff = G::SAVE_FREQUENCY_SECONDS;
    G::DoUpdate(0);
    return steps;
  };
  const int first = autosave();
  ASSERT_GT(first, 0) << "an autosave asks for its write, which has nothing new";
  EXPECT_FALSE(fs::exists(store.string() + ".damaged")) << "found by the first autosave's read";
  EXPECT_EQ(autosave(), first) << "the second autosave asks for no other write";
  EXPECT_TRUE(fs::exists(store.string() + ".damaged")) << "and writes the file anew";
  EXPECT_EQ(Preferences::GetString("userData.number"), number) << "neither autosave had anything new";
  KeyValueStore::beforeWrite = nullptr;

  Boot();
  EXPECT_FALSE(Preferences::StoreWasDamaged());
  EXPECT_EQ(Preferences::GetString("untouched"), untouched);
}

}  // namespace

namespace {

using PauseWhileStartingTest = GameTest;

// The lobby shows its Play button a moment before the start has ended. A player who leaves in that moment and comes
// back two days later comes back to a new session, whose start opens its offers as after any long pause.
TEST_F(PauseWhileStartingTest, LeavingJustAfterTheLobbyShowsAndComingBackDaysLaterOpensTheSessionsStart) {
  StartAt(game, 141);
  Play("until playButton\nwait 2\nrestart\nuntil playButton");
  ASSERT_FALSE(G::gameReady) << "the start has ended before the Play button shows: the pause below meets no start";
  Play("skip 172800\nwait 15");
  EXPECT_TRUE(Sees("SpecialOfferWindow")) << "the session start's first offer";
}

}  // namespace
