// The win streak's lobby badge follows what the event can show: it stays away while the event's bundles are not in,
// and comes as soon as they are.
#include <gmock/gmock.h>

#include "assets/asset_util.h"
#include "data/liveevents/live_event_manager.h"
#include "events/win_streak/lo_win_streak_badge.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr const char* kBadge = "winStreakBadgeButton";

class LOWinStreakBadgeTest : public GameTest {
 protected:
  static LOWinStreakManager& Streak() { return *G::loWinStreakManager; }
  static bool Shown() { return G::lobbyUI->loWinStreakBadge->Owner()->ActiveInHierarchy(); }
};

// A player who reaches the lobby offline meets the first win streak without its pictures: no badge, and once the
// network is back and the bundle in, the badge comes without the player having to leave the lobby.
TEST_F(LOWinStreakBadgeTest, TheFirstEventsBadgeComesOnceItsBundleIsIn) {
  Play("start-at 61\nnetwork off\nuntil playButton\nwait 3\ntap NoInternetWindow/closeButton\nwait 2");
  EXPECT_FALSE(Sees(kBadge));
  Play("network on");
  EXPECT_TRUE(game.WaitUntil([] { return Sees(kBadge); }, 30)) << "the badge never came";
  EXPECT_TRUE(Streak().IsLiveOpsAvailable());
}

// While the events' bundles download the running event neither counts nor shows: its badge is away, so no tap can
// open the event, and it is back when the download is over.
TEST_F(LOWinStreakBadgeTest, TheBadgeStaysAwayWhileTheEventsBundlesDownload) {
  Play("start-at 61\nuntil playButton\nwait 3");
  ASSERT_TRUE(Sees(kBadge));
  std::filesystem::remove(AssetUtil::GetBundlePath("lo_win_streak"));
  Detach(G::liveEventManager->DownloadBundles(true));
  ASSERT_TRUE(G::liveEventManager->IsDownloading());
  ASSERT_FALSE(Streak().IsLiveOpsAvailable());
  game.Wait(kFrameSeconds);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(game.WaitUntil([] { return !G::liveEventManager->IsDownloading() && Shown(); }, 30));
}

}  // namespace
