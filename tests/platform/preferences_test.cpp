#include "platform/storage/preferences.h"

#include <csignal>
#include <fstream>

#include "platform/device.h"
#include "platform/native/games_service.h"
#include "platform/platform.h"
#include "platform/web/network.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace {

namespace fs = std::filesystem;

class DeviceStorage : public EngineTest {
 protected:
  DeviceStorage() { Restart(); }

  void Restart() {
    Platform::Shutdown();
    Platform::Boot({tempFolder});
  }
  void Overwrite(int offset, int count) {
    Platform::Shutdown();
    std::fstream(file, std::ios::in | std::ios::out).seekp(offset) << std::string(count, '\xAB');
    Restart();
  }

  const fs::path file = tempFolder / "preferences.db";
};

TEST_F(DeviceStorage, AWriteSurvivesBeingKilledAndIsForTheOwnersEyesOnly) {
  Platform::Shutdown();
  EXPECT_EXIT((Platform::Boot({tempFolder}), Preferences::SetInt("gems", 40), raise(SIGKILL)),
              testing::KilledBySignal(SIGKILL), "");
  Restart();
  EXPECT_EQ(Preferences::GetInt("gems"), 40);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DeviceStorage, OnAFullDiskThePreviousValueStands) {
  Preferences::SetString("save", "good");
  bool written = false;
  {
    const FullDisk full(200'000);
    written = Preferences::SetString("save", std::string(1'000'000, 'x'));
  }

  EXPECT_FALSE(written);
  EXPECT_TRUE(Preferences::GetString("save") == "good");
  Restart();
  EXPECT_TRUE(Preferences::GetString("save") == "good");
}

TEST_F(DeviceStorage, ADamagedFileIsKeptAsideAndItsSoundValuesRecovered) {
  constexpr int kPage = 4096;
  Preferences::SetString("backup", "good");
  Preferences::SetString("save", std::string(20 * kPage, 'x'));
  Overwrite(10 * kPage, kPage);
  EXPECT_EQ(Preferences::GetString("backup"), "good");
  EXPECT_FALSE(Preferences::HasKey("save"));

  Overwrite(0, 100);
  EXPECT_TRUE(Preferences::SetString("save", "new"));
  EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
  EXPECT_TRUE(fs::exists(file.string() + ".damaged2"));
}

TEST_F(DeviceStorage, TheDeviceKeepsItsIdAndSignInWhileTheAccountSpansDataFolders) {
  EXPECT_FALSE(GamesService::SignIn(true));
  Network::SetAvailable(false);
  EXPECT_FALSE(GamesService::SignIn(false));
  Network::SetAvailable(true);
  EXPECT_TRUE(GamesService::SignIn(false));
  const std::string device = Device::UniqueIdentifier(), player = GamesService::PlayerId();

  Preferences::DeleteAll();
  Restart();
  EXPECT_TRUE(GamesService::IsSignedIn());
  EXPECT_EQ(Device::UniqueIdentifier(), device);

  Platform::Boot({tempFolder / "second"});
  EXPECT_FALSE(GamesService::IsSignedIn());
  EXPECT_NE(Device::UniqueIdentifier(), device);
  EXPECT_EQ(GamesService::PlayerId(), player);
}

}  // namespace
