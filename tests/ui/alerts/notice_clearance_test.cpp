// A notice keeps off the line under the title of the window in front, as it keeps off the title and the ribbons: the
// dollar dash's goal under its header, and a tier's prize's "Tier reached!" under its ribbon, in each language at the
// widest, the smallest wide and the squarest screen. It once stood over both, the second in Japanese. Beside a window
// it keeps a margin from the screen's side, and the lowest of a stack as much from the screen's foot.
#include <fmt/ranges.h>

#include "app/signals/f.h"
#include "commerce/currency/player_currency_container.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "drive/frozen_folder.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/dollar_dash/dollar_dash_popup.h"
#include "events/score_races/race_window_test.h"
#include "platform/storage/database.h"
#include "ui/alerts/alert_service.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"

namespace {

constexpr int64_t kDay = 24 * 60 * 60;
// The gap that an alert keeps from what it stands beside, in the alerts' own units.
constexpr float kGapFromWindow = 14;
// The margin that an alert keeps from the screen's side beside a window, and from its foot, past its rim.
constexpr float kMarginFromEdge = 40;

class NoticeClearance : public RaceWindowTest {
 protected:
  std::vector<std::pair<int, int>> PictureSizes() const override { return {{2436, 1125}, {1218, 562}, {1024, 768}}; }
};

TEST_P(NoticeClearance, ANoticeKeepsOffTheLineUnderTheTitle) {
  StartInLobby(70);
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::CashFrenzy, kDay, "theme1", 0));
  Await(G::DollarDashManager->CheckSchedule());
  G::uiRoot->ShowDollarDashPopup(DollarDashReason::Manual);
  Play("until DollarDashPopup\nwait 2");
  Detach(G::alertService->ShowGameAlert(Zoq::Copy()->GetCopy("FloatingText_Purchase_Failed"), AlertType::Error, 30));
  Play("wait 1");
  AlertKeepsOff("DollarDashPopup/goalDescText");
  AlertKeepsOff("DollarDashPopup/Header");
  Pictured("dollar_dash_notice");
  G::popupHandler->ClearPopups();
  Play("wait 1");

  Detach(G::uiRoot->ShowDollarDashGenericRewardWindow(
      {PlayerCurrency::Gems(50), PlayerCurrency::Coins(500), {CurrencyType::InfiniteEnergy, 900}}, 3));
  Play("until DollarDashGenericRewardWindow\nwait 3");
  Detach(G::alertService->ShowGameAlert("Not enough gems", AlertType::Error, 30));
  Play("wait 1");
  AlertKeepsOff("DollarDashGenericRewardWindow/openStateCongratulationsText");
  AlertKeepsOff("DollarDashGenericRewardWindow/openStateRibbonText");
  Pictured("reward_notice");
}

// Beside the settings the notice that the device could not remove its data yet stands in the room between the window
// and the screen's side, where the screen leaves none under the window, keeping from the side at least as far as from
// the window: in French it once ended 6 pixels from the side of a 1218 x 562 screen. From the window it keeps the
// alerts' gap, counted from its rim to the close button that stands out over the window's corner, where a room counted
// without the rim let the French notice's rim stand within 10 units of the button.
TEST_P(NoticeClearance, ANoticeBesideAWindowKeepsAMarginFromTheScreensSide) {
  StartInLobby(30);
  Play("tap settingsButton\nuntil Settings\nwait 1");
  F::ShowAlert(AlertType::Error, Zoq::Copy()->GetCopy("Popup_DeleteAcc_DataStillOnDevice"), 30);
  Play("wait 1");
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    const auto notice = OnScreen::RectOf(OnScreen::Find("ErrorAlert/Rim"));
    const auto window = OnScreen::RectOf(OnScreen::Find("Settings/Frame"));
    ASSERT_TRUE(notice && window);
    // The squarest screen leaves it room under the window, where it stood whatever size the screen had before.
    if (width * 3 <= height * 4) {
      EXPECT_LT(notice->max.y, window->min.y) << "the notice stands under the window at " << width << "x" << height;
      continue;
    }
    ASSERT_GT(notice->min.x, window->max.x) << "the notice stands beside the window at " << width << "x" << height;
    const float fromSide = static_cast<float>(width) - notice->max.x;
    const auto closeButton = OnScreen::RectOf(OnScreen::Find("Settings/closeButton"));
    ASSERT_TRUE(closeButton);
    const float windowRight = std::max(window->max.x, closeButton->max.x);
    const float pixelsPerUnit = Canvas::RootOf(OnScreen::Find("ErrorAlert"))->ScaleFactor();
    EXPECT_GE((notice->min.x - windowRight) / pixelsPerUnit, kGapFromWindow - 0.5f)
        << "from the window's close button at " << width << "x" << height;
    EXPECT_GE(fromSide, 12) << width << "x" << height;
    EXPECT_GE(fromSide + 1, notice->min.x - window->max.x) << width << "x" << height;
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Pictured("settings_notice");
}

// Deleting the account while another program holds the store in a folder that takes no removal, the device tells that
// progress cannot be saved and that it could not remove the data, one notice under the other beside the settings. The
// lowest keeps from the screen's foot the margin that a notice keeps from its side, rim included, and neither covers a
// button of the window: in French the lower once ended 7 pixels from the foot of a 1218 x 562 screen.
TEST_P(NoticeClearance, TheLowestNoticeKeepsFromTheScreensFootTheMarginItKeepsFromItsSide) {
  StartInLobby(30);
  Play("tap settingsButton\nuntil Settings\nwait 1");
  const auto data = game.Options().dataFolder;
  Database other(data / "preferences.db");
  other.RunScript("BEGIN IMMEDIATE");
  const FrozenFolder frozen(data);
  // The music turned off is the first write that fails.
  Play("tap musicButton\nuntil " + Quoted(Zoq::Copy()->GetCopy("Save_CannotWriteNow")) +
       "\ntap deleteAccountButton\ntap yesButton\ntap yesButton\nuntil " +
       Quoted(Zoq::Copy()->GetCopy("Popup_Account_DataKept")) + "\nwait 1");
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    std::vector<Rect> notices;
    for (const auto& query : {"ErrorAlert/Rim#1", "ErrorAlert/Rim#2"}) {
      const auto notice = OnScreen::RectOf(OnScreen::Find(query));
      ASSERT_TRUE(notice) << query << " at " << width << "x" << height;
      notices.push_back(*notice);
    }
    const float margin = kMarginFromEdge * Canvas::RootOf(OnScreen::Find("ErrorAlert"))->ScaleFactor();
    const float fromFoot = std::ranges::min(notices, {}, [](const Rect& notice) { return notice.min.y; }).min.y;
    EXPECT_GE(fromFoot + 1, margin) << width << "x" << height;
    // Nor does either end on a line of one syllable and its mark, as the Japanese "い。" under "お試しくださ" once did
    // in the narrow column of the squarest screen.
    for (const auto& query : {"ErrorAlert/title#1", "ErrorAlert/title#2"}) {
      const std::vector<std::string> lines = OnScreen::Find(query)->GetComponent<Text>()->DrawnLines();
      ASSERT_FALSE(lines.empty()) << query;
      const auto characters = std::ranges::count_if(lines.back(), [](char byte) { return (byte & 0xC0) != 0x80; });
      EXPECT_TRUE(lines.size() == 1 || characters > 2)
          << query << " at " << width << "x" << height << ": " << fmt::format("{}", fmt::join(lines, "|"));
    }
    for (const auto& button : OnScreen::Find("Settings")->GetComponentsInChildren<Button>()) {
      const auto pressed = OnScreen::RectOf(button->Owner());
      if (!pressed) continue;
      for (const Rect& notice : notices) {
        const bool covers = notice.min.x < pressed->max.x && notice.max.x > pressed->min.x &&
                            notice.min.y < pressed->max.y && notice.max.y > pressed->min.y;
        EXPECT_FALSE(covers) << button->Owner()->name << " at " << width << "x" << height;
      }
    }
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Pictured("deletion_notices");
}

INSTANTIATE_RACE_WINDOW_TEST(NoticeClearance);

}  // namespace
