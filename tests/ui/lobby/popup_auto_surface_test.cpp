// Which promotional popups may open by themselves: show limits and cooldowns kept in the save, the sources that
// level results record, and the cancelling of a pass that is under way.
#include "app/g.h"
#include "data/config/lobby_config.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "support/game_test.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/popups/generic_popup.h"

namespace {

using enum AutoSurfacingPopupType;
using Source = AutoSurfaceSource;

class PopupAutoSurfaceTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    surfacing.Init();
  }
  static PopupAutoSurfaceData& Record(AutoSurfacingPopupType popup) {
    return G::userData->popupAutoSurfaceData.at(static_cast<size_t>(popup));
  }
  static int64_t Now() { return G::time->NowUnixTimeStamp(); }

  PopupAutoSurfaceManager surfacing;
};

TEST_F(PopupAutoSurfaceTest, AnOldSaveKeepsItsRecordsInPlaceAndGainsTheMissingOnes) {
  auto& records = G::userData->popupAutoSurfaceData;
  records.resize(3);
  records[2] = {.popupType = WellnessPack, .totalShown = 2, .lastShown = 77, .hasShownOnce = true};
  surfacing.Init();
  ASSERT_EQ(records.size(), static_cast<size_t>(AutoSurfacingPopupType::Count));
  EXPECT_EQ(records[2].lastShown, 77);
  EXPECT_TRUE(records[2].hasShownOnce);
  EXPECT_EQ(records[20].popupType, EndlessLevelTeaser);
}

// The endless level's teaser has no setting of its own and stands in no slot: it never surfaces by itself.
TEST_F(PopupAutoSurfaceTest, TheEndlessLevelsTeaserSurfacesNowhereByDefault) {
  const PopupAutoSurfaceConfig config = PopupAutoSurfaceConfig::GetDefault();
  EXPECT_EQ(config.popupSettings.size(), 20u);
  EXPECT_FALSE(surfacing.GetPopupSetting(EndlessLevelTeaser).has_value());
  for (const auto* slots : {&config.atSessionStart, &config.atInterstitial, &config.atWinLevel, &config.atLoseLevel,
                            &config.atWinTLSLevel, &config.atLoseTLSLevel, &config.atShopClosed, &config.atOutOfGems,
                            &config.atBackFromTLS, &config.atBackFromHomeDecor}) {
    for (const PopupAutoSurfaceLocationConfig& slot : *slots) {
      EXPECT_THAT(slot.popup, testing::Not(testing::Contains(EndlessLevelTeaser)));
    }
  }
  EXPECT_TRUE(config.atOutOfGems.empty());
}

TEST_F(PopupAutoSurfaceTest, EachPopupKeepsToItsLimitAndCooldown) {
  struct Case {
    AutoSurfacingPopupType popup;
    int32_t shown;
    int64_t secondsAgo;
    bool showable;
  };
  // With the defaults: the starter pack 4 a day and 900 s apart, no-ads 2 a session, the daily login 1 a day, and the
  // endless level's teaser, which has no setting, never.
  const Case cases[] = {
      {NewStarterPack, 3, 900, true},     {NewStarterPack, 3, 899, false},
      {NewStarterPack, 4, 100000, false}, {NoAdsPack, 1, 1000, true},
      {NoAdsPack, 2, 1000, false},        {DailyLogin, 0, 0, true},
      {DailyLogin, 1, 0, false},          {EndlessLevelTeaser, 0, 100000, false},
  };
  for (const Case& test : cases) {
    Record(test.popup) = {.popupType = test.popup, .totalShown = test.shown, .lastShown = Now() - test.secondsAgo};
    EXPECT_EQ(surfacing.CanShowPopup(test.popup), test.showable)
        << static_cast<int>(test.popup) << " shown " << test.shown << ", " << test.secondsAgo << " s ago";
  }

  Record(NoAdsPack).totalShown = 2;
  surfacing.ResetSessionLimit();
  EXPECT_EQ(Record(NoAdsPack).totalShown, 0);

  Record(NewStarterPack) = {.popupType = NewStarterPack, .totalShown = 4, .lastShown = Now() - 2 * 86400};
  Record(WellnessPack) = {.popupType = WellnessPack, .totalShown = 4, .lastShown = Now()};
  surfacing.ResetDailyLimit(true);
  EXPECT_EQ(Record(NewStarterPack).totalShown, 0) << "shown on an earlier day";
  EXPECT_EQ(Record(WellnessPack).totalShown, 4) << "shown today";
}

TEST_F(PopupAutoSurfaceTest, AnExtendedCooldownEndsExactlyThatLongFromNow) {
  Record(FreeCashRV) = {.popupType = FreeCashRV, .lastShown = 0};
  surfacing.ExtendCooldown(FreeCashRV, 600);
  EXPECT_EQ(Record(FreeCashRV).lastShown + 1800, Now() + 600);

  const int64_t running = Record(FreeCashRV).lastShown;
  surfacing.ExtendCooldown(FreeCashRV, 300);
  EXPECT_EQ(Record(FreeCashRV).lastShown, running + 300) << "a running cooldown only lasts longer";
}

TEST_F(PopupAutoSurfaceTest, OnlyEveryThirdWinIsASourceAndItReplacesAPendingLoss) {
  surfacing.SetTriggerAutoSurface(Source::LoseLevel);
  surfacing.SetTriggerAutoSurface(Source::WinLevel);
  surfacing.SetTriggerAutoSurface(Source::WinLevel);
  EXPECT_THAT(surfacing.PendingSources(), testing::ElementsAre(Source::LoseLevel));
  surfacing.SetTriggerAutoSurface(Source::WinLevel);
  EXPECT_THAT(surfacing.PendingSources(), testing::ElementsAre(Source::WinLevel));
  surfacing.SetTriggerAutoSurface(Source::Shop);
  EXPECT_THAT(surfacing.PendingSources(), testing::ElementsAre(Source::WinLevel, Source::Shop));
}

TEST_F(PopupAutoSurfaceTest, EveryoneWhoCancelsAPassGoesOnOnceItHasEnded) {
  // A lost level offers the manager pack whatever its limits; the open popup holds the pass at that offer.
  surfacing.SetTriggerAutoSurface(Source::LoseLevel);
  const auto popup = G::uiRoot->OpenGenericPopup();
  StepFrames(2);
  Detach(surfacing.StartAutoSurface({}));
  StepFrames(2);
  ASSERT_TRUE(surfacing.IsInProgress());

  const Task<> first = surfacing.CancelAutoSurface("first");
  const Task<> second = surfacing.CancelAutoSurface("second");
  StepFrames(3);
  EXPECT_TRUE(first.IsDone());
  EXPECT_TRUE(second.IsDone());
  EXPECT_FALSE(surfacing.IsInProgress());
  EXPECT_TRUE(surfacing.PendingSources().empty());

  // The next pass is not refused for a cancel that has been answered.
  surfacing.SetTriggerAutoSurface(Source::Shop);
  Await(popup->Hide());
  Await(surfacing.StartAutoSurface({}));
  EXPECT_TRUE(surfacing.PendingSources().empty());
  EXPECT_FALSE(surfacing.IsInProgress());
}

}  // namespace
