// The game fetches a spa's bundles when the player reaches their level, and only once while they stay the same.
#include "assets/bundle_download_manager.h"
#include "drive/start_at.h"
#include "local_server/embedded_server.h"
#include "support/game_test.h"

namespace {

class LocationDownloadTest : public GameTest {
 protected:
  static int Fetches(const std::string& bundle) {
    const auto& faults = local_server::EmbeddedServer::Running()->faults;
    int count = 0;
    for (const std::string& call : faults.CallsMet()) {
      if (call.ends_with("/" + bundle)) count += faults.CountOfExactly(call);
    }
    return count;
  }
};

TEST_F(LocationDownloadTest, ASpaIsFetchedAtItsLevelAndNotAgainAtTheNextStart) {
  Boot();
  EXPECT_EQ(Fetches("location_1"), 0) << "the second spa waits for its level";

  StartAt(game, 6);
  ASSERT_TRUE(StepUntil([] { return G::bundleDownloadManager->BundleIsDownloaded("location_1"); }, 60));
  EXPECT_EQ(Fetches("location_1"), 1);

  Boot();
  StepSeconds(5);
  EXPECT_TRUE(G::bundleDownloadManager->BundleIsDownloaded("location_1"));
  EXPECT_EQ(Fetches("location_1"), 0) << "a start after the download fetched it again";
}

}  // namespace
