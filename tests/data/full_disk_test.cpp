// A disk that fills up while the player plays, and room that comes back.
#include "support/full_disk.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"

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

}  // namespace
