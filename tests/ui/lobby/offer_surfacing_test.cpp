// The offers that the lobby opens by itself: a slot's offer in its turn, and the week's sales all together.
#include "assets/asset_manager.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "support/game_test.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/popup_auto_surface_manager.h"

namespace {

using enum AutoSurfacingPopupType;
using Source = AutoSurfaceSource;

class OfferSurfacingTest : public GameTest {
 protected:
  void StartAtLevel(int level) {
    StartAt(game, level);
    Play("until playButton\nwait 3");
  }
  // As a player who was never offered anything yet.
  static void ForgetOffered() {
    for (PopupAutoSurfaceData& record : G::userData->popupAutoSurfaceData) {
      record = {.popupType = record.popupType};
    }
  }
  // At level 80, as a player who was never offered anything, with a day of buy-one-get-two and popcorn sales.
  void StartTwoSales() {
    StartAtLevel(80);
    ForgetOffered();
    constexpr int64_t kDay = 86400;
    for (const auto type : {ScheduledOfferType::BuyOneGetTwo, ScheduledOfferType::PopcornSale}) {
      Await(G::liveEventManager->DebugStartOffer(type, kDay, "theme1", 0));
      ASSERT_TRUE(G::liveEventManager->IsOfferAvailable(type));
    }
  }
  static std::vector<std::string> Open() { return G::popupHandler->GetCurrentOpenPopup(); }
  static PopupAutoSurfaceManager& Surfacing() { return *G::popupAutoSurfaceManager; }
};

// From level 30 a new session opens the starter offer, which counts down its two days; closing it lets the
// next offer of the session come.
TEST_F(OfferSurfacingTest, ASessionFromLevelThirtyOpensTheStarterOfferFirstAndTheRestInTurn) {
  StartAtLevel(30);
  ForgetOffered();
  Surfacing().SetTriggerAutoSurface(Source::SessionStart);
  Detach(Surfacing().StartAutoSurface({}));
  Play("until NewStarterOfferPopup/btnBuy\nwait 1\nexpect NewStarterOfferPopup/Chip \"1d 23h\"");
  EXPECT_EQ(Open().size(), 1u) << "one offer at a time";
  Play("tap NewStarterOfferPopup/btnClose\nuntil-gone NewStarterOfferPopup\nwait 2");
  ASSERT_EQ(Open().size(), 1u) << "the second slot's offer follows";
  EXPECT_NE(Open().front(), "NewStarterOfferPopup") << "a slot's popup shows once a pass";
  G::popupHandler->ClearPopups();
  Play("wait 2");
  EXPECT_GE(G::userData->popupAutoSurfaceData.at(static_cast<size_t>(NewStarterPack)).totalShown, 1);
}

// The week's sales open together, in kind order, each over the one before, and count as one showing; each closes on
// its own, baring the next.
TEST_F(OfferSurfacingTest, TheWeeksSalesOpenTogetherAndCountAsOneShowing) {
  ASSERT_NO_FATAL_FAILURE(StartTwoSales());
  EXPECT_TRUE(Await(G::popupAutoSurfaceManager->ShowPopup(WeeklySales, Source::LoseLevel, {})));
  Play("until ScheduledOfferPopcornSalePopup/btnClose\nwait 1");
  EXPECT_EQ(Open(), (std::vector<std::string>{"ScheduledOfferBuyOneGetTwoPopup", "ScheduledOfferPopcornSalePopup"}));
  Play("tap ScheduledOfferPopcornSalePopup/btnClose\nuntil-gone ScheduledOfferPopcornSalePopup\nwait 1");
  EXPECT_EQ(Open(), std::vector<std::string>{"ScheduledOfferBuyOneGetTwoPopup"});
  Play("tap ScheduledOfferBuyOneGetTwoPopup/btnClose\nuntil-gone ScheduledOfferBuyOneGetTwoPopup\nwait 1");
  EXPECT_TRUE(Open().empty());
}

// After a day's switch a sale may be on before its theme's bundle is in: the lobby leaves it for a later pass rather
// than open its window without its pictures, and opens the sales that are whole meanwhile.
TEST_F(OfferSurfacingTest, ASaleWhosePicturesAreStillToComeWaitsForALaterPass) {
  ASSERT_NO_FATAL_FAILURE(StartTwoSales());
  const std::string bundle =
      "lo_" + AssetManager::GetScheduledOfferAssetName(ScheduledOfferType::BuyOneGetTwo, "theme1");
  G::asset->UnloadBundle(bundle);
  ASSERT_FALSE(AssetManager::IsScheduledOfferBundleLoaded(ScheduledOfferType::BuyOneGetTwo, "theme1"));
  ASSERT_TRUE(G::liveEventManager->IsOfferAvailable(ScheduledOfferType::BuyOneGetTwo));
  Detach(G::popupAutoSurfaceManager->ShowPopup(WeeklySales, Source::LoseLevel, {}));
  Play("until ScheduledOfferPopcornSalePopup/btnClose\nwait 1");
  EXPECT_EQ(Open(), std::vector<std::string>{"ScheduledOfferPopcornSalePopup"});
  Play("tap ScheduledOfferPopcornSalePopup/btnClose\nuntil-gone ScheduledOfferPopcornSalePopup\nwait 1");
  EXPECT_TRUE(Open().empty());
}

}  // namespace
