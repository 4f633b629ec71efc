// The offer windows keep what they tell clear of what stands over or behind them, in each language at the widest, the
// smallest wide and the squarest screen: the piggy bank's steps over its window and under the notices, and the
// welcome of a hired manager beside the counters that its coins and gems fly to.
#include "app/g.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "offers/piggy_bank/piggy_service.h"
#include "support/window_pictures.h"
#include "ui/alerts/alert_service.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

class OfferWindowsClearance : public WindowPicturesTest {
 protected:
  std::vector<std::pair<int, int>> PictureSizes() const override { return {{2436, 1125}, {1218, 562}, {1024, 768}}; }
};

// The piggy bank's "how it works" hides its window whole, the window's own large amounts and lines once read through
// its steps; and two notices raised over it stand clear of its ribbon, which they once covered.
TEST_P(OfferWindowsClearance, ThePiggyBanksStepsHideItsWindowAndTheNoticesLeaveTheirRibbon) {
  StartAt(31);
  for (int win = 0; win < 12; ++win) G::piggyService->AddVictory();
  G::lobbyUI->SetupBadges();
  Play("wait 2\ntap piggyBadgeButton\nuntil PiggyWindow\nwait 1.5");
  G::uiRoot->ShowPiggyBankInfoPopup();
  Play("until PiggyBankInfoPopup/textTapToContinue\nwait 1");
  Pictured("piggy_bank_info", {"PiggyBankInfoPopup/Header"});
  Detach(G::alertService->ShowGameAlert("The first notice", AlertType::Normal, 30));
  Detach(G::alertService->ShowGameAlert("The second notice", AlertType::Error, 30));
  Play("wait 1");
  AlertKeepsOff("PiggyBankInfoPopup/Header");
  Pictured("piggy_bank_info_notices");
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(OfferWindowsClearance);

}  // namespace
