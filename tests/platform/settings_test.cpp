// The settings that a player lays over the defaults are read at each start of the game, restarts among them.
#include "platform/settings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/storage/temporary_folder.h"

namespace {

class SettingsTest : public testing::Test {
 protected:
  void TearDown() override { Settings::Load({}); }

  const TemporaryFolder folder;
};

// As a shell's `--settings <(echo ...)` gives them: the pipe holds its text for one read only, and a restart reads
// the settings again.
TEST_F(SettingsTest, SettingsFromAPipeHoldThroughARestart) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const std::string text = R"({"device": {"locale": "ja_JP"}})";
  ASSERT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  close(ends[1]);
  const std::filesystem::path piped = fmt::format("/dev/fd/{}", ends[0]);

  Settings::Load(piped);
  EXPECT_EQ(Settings::Text("device.locale"), "ja_JP");
  Settings::Load(piped);
  EXPECT_EQ(Settings::Text("device.locale"), "ja_JP");
  close(ends[0]);
}

// A file is read anew at each start, so that a change to it between two starts is taken.
TEST_F(SettingsTest, AFileIsReadAnewAtEachStart) {
  const std::filesystem::path file = folder.Path() / "settings.json";
  std::ofstream(file) << R"({"device": {"locale": "fr_FR"}})";
  Settings::Load(file);
  EXPECT_EQ(Settings::Text("device.locale"), "fr_FR");
  std::ofstream(file) << R"({"device": {"locale": "ja_JP"}})";
  Settings::Load(file);
  EXPECT_EQ(Settings::Text("device.locale"), "ja_JP");
  std::filesystem::remove(file);
  EXPECT_THROW(Settings::Load(file), std::runtime_error);
}

}  // namespace
