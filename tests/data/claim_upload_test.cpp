// Claims whose loss with the device the player would notice are in the account's cloud save at once, not with the
// next upload that something else makes: the spa pass's tiers and the calendar's days.
#include "app/game_support.h"
#include "data/save/cloud_save_handler.h"
#include "data/save/user_data.h"
#include "events/daily_calendar/daily_calendar_handler.h"
#include "events/daily_calendar/daily_calendar_service.h"
#include "events/spa_pass/spa_pass_service.h"
#include "framework/time_manager.h"
#include "server/request_handle.h"
#include "social/social_handler.h"
#include "support/game_test.h"

namespace {

class ClaimUploadTest : public GameTest {
 protected:
  // Signed in, the account's save is this device's from here on.
  void StartSignedInAt(int level) {
    Play(fmt::format("start-at {}\nuntil playButton", level));
    Play("tap settingsButton\nuntil Settings\ntap connectButton\nuntil-gone \"Sign in\"\nwait 5");
    if (Sees("Settings/closeButton")) Play("tap Settings/closeButton\nuntil-gone Settings");
  }
  static UserData InTheCloud() {
    const auto handle = RequestHandle::New();
    const auto saved = Await(G::gameSupport->socialHandler->cloudSaveHandler->DownloadCloudSave(handle));
    EXPECT_TRUE(saved) << "the account holds a save";
    return saved ? saved->userData : UserData{};
  }
};

TEST_F(ClaimUploadTest, ASpaPassTierIsInTheCloudSaveAsSoonAsItIsClaimed) {
  StartSignedInAt(24);
  ASSERT_TRUE(InTheCloud().PlayerSpecialEvents.SpaPass.ClaimedTiersFree.empty());
  ASSERT_TRUE(G::spaPassService->TryClaimReward(0, PassType::Free));
  Play("wait 2");
  EXPECT_EQ(InTheCloud().PlayerSpecialEvents.SpaPass.ClaimedTiersFree, std::vector<int32_t>{0});
}

// The next day's claim, a day after the one that the start had.
TEST_F(ClaimUploadTest, ACalendarDayIsInTheCloudSaveAsSoonAsItIsClaimed) {
  StartSignedInAt(45);
  WallClock::Skip(TimeSpan::FromHours(25));
  G::dailyCalendarService->InitialCheck();
  const int32_t day = G::userData->DailyCalendarData.ClaimedEntry;
  ASSERT_EQ(InTheCloud().DailyCalendarData.ClaimedEntry, day);
  ASSERT_TRUE(G::dailyCalendarHandler->TryClaimEntry(day, {}));
  Play("wait 2");
  EXPECT_EQ(InTheCloud().DailyCalendarData.ClaimedEntry, day + 1);
}

}  // namespace
