// A disk that fills up while the player plays, and room that comes back.
#include "support/full_disk.h"
#include "app/game_support.h"
#include "data/save/grant_notes.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "platform/platform.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"
#include "services/tracking/tracking_handler.h"
#include "support/game_test.h"
#include "support/stored_save.h"
#include "support/window_pictures.h"

namespace {

using FullDiskTest = GameTest;

// One past the levels won in a row, as the saga counts.
int32_t LevelOf(const UserData& record) {
  const auto& levels = record.Progress.Levels;
  return static_cast<int32_t>(std::ranges::find(levels, 0) - levels.begin()) + 1;
}
int32_t StoredLevel() { return LevelOf(*FromJson<UserData>(Preferences::GetString("userData"))); }

TEST_F(FullDiskTest, ThePlayerIsToldOnceAndSavingResumesByItselfWithRoom) {
  Boot();
  Play("play-to 3\nwait 21");
  const std::string notice = fmt::format("\"{}\"", Zoq::Copy()->GetCopy("Save_CannotWrite"));
  const int32_t savedLevel = StoredLevel();
  int32_t playedLevel = 0;
  {
    const FullDisk full(1);
    // The next save is at most 20 s away, and the notice stays for a few seconds.
    Play(fmt::format("until {}\nuntil-gone {}\nplay-to 4", notice, notice));
    for (int second = 0; second < 45; ++second) {
      Play("wait 1");
      ASSERT_FALSE(Sees(notice)) << "told twice";
    }
    // What was saved before stands.
    EXPECT_EQ(StoredLevel(), savedLevel);
    playedLevel = LevelOf(*G::userData);
    EXPECT_GT(playedLevel, savedLevel);
  }
  Play("wait 21");
  EXPECT_FALSE(Sees(notice));
  EXPECT_EQ(StoredLevel(), playedLevel);
  Boot();
  EXPECT_EQ(LevelOf(*G::userData), playedLevel);
}

// Another program that holds the store, as a backup or a sync of the data folder may, fails the saves with room on
// the disk: the player is told that the game cannot save just now, not that the device is full, and saving resumes
// once the store is let go.
TEST_F(FullDiskTest, AStoreThatAnotherProgramHoldsIsNotToldAsAFullDisk) {
  Boot();
  Play("play-to 3\nwait 21");
  const std::string full = Quoted(Zoq::Copy()->GetCopy("Save_CannotWrite"));
  const std::string notice = Quoted(Zoq::Copy()->GetCopy("Save_CannotWriteNow"));
  const int32_t savedLevel = StoredLevel();
  {
    Database other(Platform::DataFolder() / "preferences.db");
    other.RunScript("BEGIN IMMEDIATE");
    Play(fmt::format("until {}", notice));
    EXPECT_FALSE(Sees(full));
    Play("play-to 4");
    EXPECT_EQ(StoredLevel(), savedLevel);
    other.RunScript("ROLLBACK");
  }
  Play("wait 21");
  EXPECT_EQ(StoredLevel(), LevelOf(*G::userData));
}

// A start while another program holds the store, which lost its save's record to damage after a store order was
// granted, beside a copy of the save before it: the game plays the copy's save with the notes and the tracking record
// written with it, not with the store's note that the order was granted, which would keep the order from ever being
// granted into this wallet. Once the store is let go, the autosave writes that save there whole.
TEST_F(FullDiskTest, AStartThatCannotWriteTheSaveItTookPlaysItWithItsOwnNotes) {
  namespace fs = std::filesystem;
  constexpr int64_t kInstalled = 1'700'000'000;
  const auto installed = [] { return G::gameSupport->trackingHandler->trackingData->installTime; };
  Boot();
  G::gameSupport->trackingHandler->trackingData->installTime = kInstalled;
  G::Save(false);
  const int64_t gems = G::userData->Currencies.Gems;
  game.Quit();
  const fs::path store = game.Options().dataFolder / "preferences.db", copy = Preferences::CopyFile(store);
  const fs::path before = tempFolder / "copy.before";
  fs::create_directories(before);
  for (const char* suffix : {"", "-wal"}) {
    if (fs::exists(copy.string() + suffix))
      fs::copy_file(copy.string() + suffix, before / (copy.filename().string() + suffix));
  }

  Boot();
  G::gameSupport->trackingHandler->trackingData->installTime = kInstalled + 1;
  ASSERT_TRUE(GrantNotes::Grant("store", "order-9", [] { G::userData->Currencies.Gems += 500; }));
  game.Quit();
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(copy.string() + suffix);
  for (const fs::directory_entry& file : fs::directory_iterator(before)) {
    fs::copy_file(file.path(), copy.parent_path() / file.path().filename());
  }
  EditStoredField(store, "Gems", [](std::string_view) { return std::string(2, '\xab'); });
  {
    Database other(store);
    other.RunScript("BEGIN IMMEDIATE");
    Boot();
    EXPECT_EQ(G::userData->Currencies.Gems, gems);
    EXPECT_FALSE(GrantNotes::Has("store", "order-9"));
    EXPECT_EQ(installed(), kInstalled);
    other.RunScript("ROLLBACK");
  }
  Play("wait 21");
  game.Quit();
  Boot();
  EXPECT_EQ(G::userData->Currencies.Gems, gems);
  EXPECT_FALSE(GrantNotes::Has("store", "order-9"));
  EXPECT_EQ(installed(), kInstalled);
}

// In the lobby, where a write may come from any of the game's parts and not from the autosave: the wheel's prize paid,
// or the music switched off in the settings. The notice comes, in the player's language, over what they did.
class FullDiskNoticeTest : public WindowPicturesTest {
 protected:
  // The settings stand as tall as the widest screen, and shorter than the others.
  std::vector<std::pair<int, int>> PictureSizes() const override { return {{2436, 1125}, {1218, 562}, {1024, 768}}; }
  void ToldAfter(const std::string& name, const std::string& flow) {
    StartAt(31);
    Play("wait 3");
    const std::string notice = Quoted(Zoq::Copy()->GetCopy("Save_CannotWrite"));
    {
      const FullDisk full(1);
      Play(flow);
      Play(fmt::format("until {}", notice));
    }
    // Pictured with room again, before the notice has had its few seconds.
    Pictured("full_disk_notice_" + name, {notice});
  }
};

TEST_P(FullDiskNoticeTest, TheWheelsPrizePaidOnAFullDiskIsTold) {
  ToldAfter("wheel", "tap wheelBadge\nuntil freeSpinButton\ntap freeSpinButton");
}

// Switching the music writes the setting alone, with no save of the record behind it.
TEST_P(FullDiskNoticeTest, ASettingThatCannotBeWrittenIsTold) {
  ToldAfter("settings", "tap settingsButton\nuntil musicButton\ntap musicButton");
  Play("until musicButton");
  AlertKeepsOff("musicButton");
}

// The notice that the game cannot save just now, while another program holds the store, stands whole in each language
// and its words are read as written: in French, "lui-même" once broke at its hyphen on the squarest screen.
TEST_P(FullDiskNoticeTest, AStoreThatAnotherProgramHoldsIsToldWhole) {
  StartAt(31);
  Play("wait 3");
  const std::string notice = Quoted(Zoq::Copy()->GetCopy("Save_CannotWriteNow"));
  {
    Database other(Platform::DataFolder() / "preferences.db");
    other.RunScript("BEGIN IMMEDIATE");
    Play("tap settingsButton\nuntil musicButton\ntap musicButton");
    Play(fmt::format("until {}", notice));
    other.RunScript("ROLLBACK");
  }
  Pictured("store_held_notice", {notice});
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(FullDiskNoticeTest);

}  // namespace
