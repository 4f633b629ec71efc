// A notice keeps off the line under the title of the window in front, as it keeps off the title and the ribbons: the
// dollar dash's goal under its header, and a tier's prize's "Tier reached!" under its ribbon, in each language at the
// widest, the smallest wide and the squarest screen. It once stood over both, the second in Japanese.
#include "commerce/currency/player_currency_container.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/dollar_dash/dollar_dash_popup.h"
#include "events/score_races/race_window_test.h"
#include "ui/alerts/alert_service.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"

namespace {

constexpr int64_t kDay = 24 * 60 * 60;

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

INSTANTIATE_RACE_WINDOW_TEST(NoticeClearance);

}  // namespace
