// The offer windows keep what they tell clear of what stands over or behind them, in each language at the widest, the
// smallest wide and the squarest screen: the piggy bank's steps over its window and under the notices, the welcome of a
// hired manager beside the counters that its coins and gems fly to, and the manager bundle's ribbon under the notice
// of a purchase that failed.
#include "app/g.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "offers/manager_pack_on_sale.h"
#include "offers/offer_view_data.h"
#include "offers/piggy_bank/piggy_service.h"
#include "support/window_pictures.h"
#include "ui/alerts/alert_service.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/hub/window_slot.h"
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

// A manager's pack bought for money: its thanks closes, and the pack's coins and gems take off from the middle of the
// screen as the manager's welcome opens there. The face waits under none of them, and shows once they have landed.
TEST_P(OfferWindowsClearance, TheWelcomeOfAManagerShowsItsFaceOnceTheCoinsAndGemsHaveFlown) {
  StartAt(60);
  const std::optional<OfferViewData> pack = ManagerPackOnSale();
  ASSERT_TRUE(pack);
  const std::vector<int32_t> managers = G::userData->Currencies.PremiumManager;
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    G::uiRoot->ShowPremiumManagerOfferPackPopup(*pack, false);
    Play("until SpecialOffer_ManagerPack/buyButton\nwait 1\ntap SpecialOffer_ManagerPack/buyButton");
    Play("until StoreSheet/buyButton\ntap StoreSheet/buyButton\nuntil PurchaseSuccess/closeButton\nwait 1");
    Play("tap PurchaseSuccess/closeButton\nuntil ManagerObtainedPopup/singleName");
    const std::string where = fmt::format("{}x{}", width, height);
    const Ref<UIAnimationView> flights = G::uiRoot->UIAnimationView.GetWindow();
    ASSERT_TRUE(flights->HasFlightsInTheAir()) << where;
    while (flights->HasFlightsInTheAir()) {
      EXPECT_FALSE(Sees("ManagerObtainedPopup/singlePortrait")) << "the face under the coins and gems at " << where;
      Play("wait 0.1");
    }
    Play("wait 1");
    EXPECT_TRUE(SeesWhole("ManagerObtainedPopup/singlePortrait")) << where;
    if (const char* folder = std::getenv("SPA_TEST_PICTURES"); folder && *folder)
      Play(fmt::format("shot {}/manager_welcome_{}_{}x{}.png", folder, EnumName(GetParam()), width, height));
    Play("tap ManagerObtainedPopup/confirmButton\nuntil-gone ManagerObtainedPopup\nwait 1");
    G::popupHandler->ClearPopups();
    // A manager is had once: the next size welcomes the same manager to a player who has none yet.
    G::userData->Currencies.PremiumManager = managers;
    Play("wait 1");
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A purchase given up in the store's sheet says so over the window it was made from, and leaves the ribbons of its
// cards in sight: over the manager bundle, which fills the height of the widest screen and leaves too little room
// beside it, the notice once stood over "Best deal"; the shop, a page as tall as the screen, keeps its gems' "First
// purchase" in sight too.
TEST_P(OfferWindowsClearance, APurchaseThatFailedLeavesTheRibbonsOfItsWindowInSight) {
  const struct {
    const char* open;
    const char* buy;
    const char* ribbon;
  } windows[] = {{"tap managerBundleBadge\nuntil bundleSide/buyButton", "bundleSide/buyButton", "bundleSide/Ribbon"},
                 {"tap shopButton\nuntil ShopWindow/FirstPack", "ShopWindow/FirstPack", "FirstPack/Ribbon"}};
  StartAt(60);
  for (const auto& window : windows) {
    Play(fmt::format("{}\nwait 1\ntap {}\nuntil StoreSheet", window.open, window.buy));
    // The notice shows for three seconds, time enough to look at it at each size.
    Play("tap cancelButton\nuntil-gone StoreSheet\nwait 0.2");
    ASSERT_TRUE(Sees(Quoted(Zoq::Copy()->GetCopy("FloatingText_Purchase_Failed")))) << window.buy;
    AlertKeepsOff(window.ribbon);
    Play("wait 2\ntap closeButton\nwait 1");
  }
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(OfferWindowsClearance);

}  // namespace
