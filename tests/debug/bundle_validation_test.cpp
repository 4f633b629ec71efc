// The check of a published release, against a content host on the loopback that serves a release of two bundles:
// one as built, one damaged. The damaged one, and one that never arrives, make the release invalid; the game's own
// downloads stay as they were.
#include <gtest/gtest.h>

#include <fstream>

#include "assets/asset_util.h"
#include "debug/scenes/bundle_validation.h"
#include "drive/driven_game.h"
#include "engine/content/bundle.h"
#include "local_server/local_server.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/listened_server.h"

namespace {

// The folder below is built from this version: its first three parts name one level, 1.2.3, and
// all five name another. Check() hands the validation only the version and the host's address, so
// the two constants must change together, or the host has nothing at the path asked for.
constexpr const char* kVersion = "1.2.3.4.5";
constexpr const char* kReleaseFolder = "spa/android/dev/1.2.3/bundle/1.2.3.4.5/default";

class BundleValidationTest : public EngineTest {
 protected:
  BundleValidationTest() {
    game.emplace(Game::Options{.dataFolder = tempFolder / "data"});
    game->Boot();
    game->WaitUntilReady();
    hosted = tempFolder / "host";
    std::filesystem::create_directories(hosted / kReleaseFolder);
  }

  // A bundle of the game as the content build made it.
  static std::string ABuiltBundle() {
    // Searches the built content for one bundle by its file name and reads its raw bytes. An empty
    // string means that none was found, which the first test asserts against before it publishes
    // anything.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Content::Folder() / "host"))
      if (entry.path().filename() == "customer_status") {
        std::ifstream file(entry.path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
      }
    return {};
  }

  // The manifest's text is 8 bytes long, the manifestSize that PublishHeader declares for each
  // entry.
  void Publish(const std::string& name, const std::string& bytes) {
    std::ofstream(hosted / kReleaseFolder / name, std::ios::binary) << bytes;
    std::ofstream(hosted / kReleaseFolder / (name + ".manifest")) << "manifest";
  }

  // Names go into the JSON unescaped, so they must hold no quote or backslash. A name that was
  // never given to Publish makes an entry whose files the host lacks, which is how a test gets a
  // missing bundle.
  void PublishHeader(const std::vector<std::string>& names) {
    std::string assets;
    for (const std::string& name : names)
      assets += fmt::format(R"({}{{"assetName":"{}","manifestName":"{}.manifest","assetSize":10,"manifestSize":8}})",
                            assets.empty() ? "" : ",", name, name);
    std::ofstream(hosted / kReleaseFolder / "onlineAssets.txt") << R"({"assets":[)" << assets << R"(],"url":""})";
  }

  // Call it after the release is published. The port is known only once the server has started, so
  // the address is made after that; the detached check then runs on while frames are stepped.
  BundleValidation& Check() {
    server.Start({.databaseFile = tempFolder / "server.sqlite", .hostedFolder = hosted});
    validation.version = kVersion;
    validation.baseUrl = fmt::format("http://127.0.0.1:{}/", server.Port());
    Detach(validation.DownloadAndCheck());
    StepUntil([this] { return !validation.IsChecking(); });
    return validation;
  }

  // Members go in reverse order: the validation before the server that it reads from, and the game
  // last.
  std::optional<DrivenGame> game;
  std::filesystem::path hosted;
  ListenedServer server;
  BundleValidation validation;
};

TEST_F(BundleValidationTest, AReleaseAsBuiltIsValid) {
  const std::string built = ABuiltBundle();
  ASSERT_FALSE(built.empty());
  Publish("good", built);
  PublishHeader({"good"});
  EXPECT_EQ(Check().ProgressText(), BundleValidation::kAllValid);
  // One entry of the header makes two rows, and only the first is judged Valid; the second ends as
  // Downloaded.
  ASSERT_EQ(validation.Rows().size(), 2u);
  EXPECT_EQ(validation.Rows()[0].state, BundleValidation::FileState::Valid);
  EXPECT_EQ(validation.Rows()[1].state, BundleValidation::FileState::Downloaded);
}

TEST_F(BundleValidationTest, ADamagedOrMissingBundleMakesTheReleaseInvalidAndTheGamesDownloadsStay) {
  const auto gamesOwn = AssetUtil::GetRootBundlePath();
  // Counts the folder's direct entries, not those of its subfolders.
  const auto countOwn = [&] { return std::distance(std::filesystem::directory_iterator(gamesOwn), {}); };
  const auto ownBefore = countOwn();
  const std::string built = ABuiltBundle();
  // Half of a built bundle arrives without trouble and fails only when checked, so it ends as
  // Invalid, whereas the missing one ends as Failed.
  std::string damaged = built.substr(0, built.size() / 2);
  Publish("good", built);
  Publish("damaged", damaged);
  PublishHeader({"good", "damaged", "missing"});
  EXPECT_EQ(Check().ProgressText(), BundleValidation::kInvalid);
  std::map<std::string, BundleValidation::FileState> states;
  for (const auto& row : validation.Rows()) states[row.name] = row.state;
  EXPECT_EQ(states["good"], BundleValidation::FileState::Valid);
  EXPECT_EQ(states["damaged"], BundleValidation::FileState::Invalid);
  EXPECT_EQ(states["missing"], BundleValidation::FileState::Failed);
  EXPECT_TRUE(std::filesystem::exists(BundleValidation::Folder() / "good"));
  EXPECT_EQ(countOwn(), ownBefore);
}

// A header whose names would reach out of the check's folder is refused whole.
TEST_F(BundleValidationTest, NamesThatLeaveTheFolderAreRefused) {
  // The header is written by hand, as PublishHeader would derive the manifest's name from the
  // asset's. Here only the asset's name climbs out, so the refusal must rest on it.
  Publish("good", ABuiltBundle());
  std::ofstream(hosted / kReleaseFolder / "onlineAssets.txt")
      << R"({"assets":[{"assetName":"../../escape","manifestName":"good.manifest"}],"url":""})";
  EXPECT_NE(Check().ProgressText(), BundleValidation::kAllValid);
  EXPECT_TRUE(validation.Rows().empty());
  EXPECT_FALSE(std::filesystem::exists(tempFolder / "data" / "escape"));
  // Four parts where the release has five: the check is over as soon as it is called, with no
  // frame stepped.
  validation.version = "1.2.3.4";
  Detach(validation.DownloadAndCheck());
  EXPECT_FALSE(validation.IsChecking());
}

}  // namespace
