// Each call of a start-up and a level goes wrong in turn. LONG_RUN=1 tries every fault on every call.
#include "data/save/cloud_save_data.h"
#include "data/save/user_data.h"
#include "drive/bot.h"
#include "drive/start_at.h"
#include "local_server/embedded_server.h"
#include "meta/saga/saga_map_service.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

namespace {

using local_server::EmbeddedServer;
using local_server::Fault;

class ServerFaultsTest : public GameTest, public testing::WithParamInterface<Fault> {
 protected:
  static constexpr int kLevel = 12;

  // The saga counts the levels won; the record's own high mark only ever grows when a backup is merged.
  static int Reached() { return G::sagaMapService->GetMaxTotalUnlockedLevel(); }
  static bool OffersRetry() { return G::uiRoot->NoInternetUI.IsOpen(); }

  // The server keeps its records in the same folder, so they go back too.
  void BootFrom(const std::filesystem::path& copy) {
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
    std::filesystem::copy(copy, game.Options().dataFolder, std::filesystem::copy_options::recursive);
    game.Boot();
  }

  void StartDespite(const std::string& call) {
    auto& faults = EmbeddedServer::Running()->faults;
    faults.Add(call, GetParam());
    ASSERT_TRUE(game.WaitUntil([] { return G::gameReady || OffersRetry(); }));
    if (OffersRetry()) {
      faults.Clear();
      Play("tap NoInternetWindow/closeButton");
      game.WaitUntilReady();
    }
  }
};

TEST_P(ServerFaultsTest, ThePlayerCanRetryOrPlayOnAndLosesNothing) {
  const auto before = tempFolder / "before";
  StartAt(game, kLevel);
  game.Quit();
  std::filesystem::copy(game.Options().dataFolder, before, std::filesystem::copy_options::recursive);

  Boot();
  PlayTo(game, kLevel + 1);
  const std::vector<std::string> calls = EmbeddedServer::Running()->faults.CallsMet();
  ASSERT_FALSE(calls.empty());

  const bool playsEachTime = std::getenv("LONG_RUN");
  for (const std::string& call : calls) {
    SCOPED_TRACE(call);
    BootFrom(before);
    ASSERT_NO_FATAL_FAILURE(StartDespite(call));
    EXPECT_EQ(Reached(), kLevel);
    if (!playsEachTime) continue;
    PlayTo(game, kLevel + 1);
    Boot();
    EXPECT_EQ(Reached(), kLevel + 1);
  }

  // Once the player is in, the whole server may fail.
  BootFrom(before);
  game.WaitUntilReady();
  EmbeddedServer::Running()->faults.Add("", GetParam());
  PlayTo(game, kLevel + 1);
  Boot();
  EXPECT_EQ(Reached(), kLevel + 1);
}

INSTANTIATE_TEST_SUITE_P(, ServerFaultsTest, testing::Values(Fault::Crash, Fault::Hang, Fault::Garbage),
                         [](const auto& info) { return fmt::format("{}", info.param); });

}  // namespace
