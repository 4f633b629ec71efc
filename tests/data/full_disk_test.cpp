// A disk that fills up while the player plays, and room that comes back.
#include "support/full_disk.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "platform/platform.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"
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
