#include "offers/special_offers/new_starter_offer_popup.h"
#include "commerce/currency/currency_display_view.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "offers/offer_handler.h"
#include "offers/offer_view_data.h"
#include "offers/raw_offer_data_provider.h"
#include "offers/special_offer_data.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

namespace {

class NewStarterOfferPopupTest : public GameTest {
 protected:
  void SetUp() override {
    StartAt(game, 31);
    Play("until playButton\nwait 3");
  }
  static OfferViewData View(std::vector<PlayerCurrency> rewards) {
    OfferViewData view{.ExpireTime = G::time->NowDateTime().AddSeconds(3600), .OfferId = 182};
    for (const PlayerCurrency& reward : rewards) view.Rewards.push_back({.Currency = reward, .Count = reward.count});
    view.PriceData = {.Price = "$3.99"};
    view.ProductId = "starterpack.0399";
    view.OldPriceData = {.OldPrice = "$4.99", .Discount = 11};
    return view;
  }
  static int ShownViews() {
    const auto popup = G::uiRoot->NewStarterOfferPopup.IfLoaded();
    int shown = 0;
    for (const auto& view : popup->Owner()->GetComponentsInChildren<CurrencyDisplayView>()) {
      shown += view->Owner()->ActiveInHierarchy();
    }
    return shown;
  }
};

// The second opening has fewer rewards: the views past them must not go on showing the first opening's goods.
TEST_F(NewStarterOfferPopupTest, EachOpeningShowsOnlyItsOwnRewards) {
  G::uiRoot->OpenNewStarterOfferPopup(View({PlayerCurrency::Gems(500),
                                            PlayerCurrency::Coins(15000),
                                            {CurrencyType::MoreCustomers, 4},
                                            {CurrencyType::RestorePatienceHelper, 4},
                                            PlayerCurrency::BoostCoins(4)}));
  Play("until NewStarterOfferPopup/btnBuy\nwait 1");
  EXPECT_EQ(ShownViews(), 5);
  Play("tap btnClose\nuntil-gone NewStarterOfferPopup");

  auto many = View({});
  for (int k = 0; k < 9; ++k) many.Rewards.push_back({.Currency = PlayerCurrency::Gems(k + 1)});
  G::uiRoot->OpenNewStarterOfferPopup(View({PlayerCurrency::Gems(500)}));
  Play("until NewStarterOfferPopup/btnBuy\nwait 1");
  EXPECT_EQ(ShownViews(), 1);
  // More rewards than views fill the views there are.
  G::uiRoot->OpenNewStarterOfferPopup(many);
  Play("wait 1");
  EXPECT_EQ(ShownViews(), 6);
}

// The discount tag is the same "-50%" in every language, with no blank before the percent sign.
TEST_F(NewStarterOfferPopupTest, TheDiscountTagIsTheSameInEveryLanguage) {
  auto half = View({PlayerCurrency::Gems(500)});
  half.OldPriceData.Discount = 50;
  for (const LangSupport language : {LangSupport::EN, LangSupport::JA, LangSupport::FR}) {
    SCOPED_TRACE(EnumName(language));
    Zoq::Copy()->ChangeLanguage(language, false);
    G::uiRoot->OpenNewStarterOfferPopup(half);
    Play("until NewStarterOfferPopup/btnBuy\nwait 1\nexpect NewStarterOfferPopup/discountText \"-50%\"");
    Play("tap btnClose\nuntil-gone NewStarterOfferPopup");
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
}

// A free tier is claimed without a purchase that would close the popup; left open it could be claimed again.
TEST_F(NewStarterOfferPopupTest, AFreeTierClosesThePopupOnceClaimed) {
  Offer gift{.Id = 7001,
             .Version = 1,
             .validUntilDate = "9999-12-31T00:00:00.000Z",
             .Tiers = {{"", {{CurrencyType::BoostAssistantSpeed, 1}}, "{}"}},
             .ExtraData = R"({"Type": 14, "Theme": "newstarter", "DisplayType": 2})"};
  gift.RefreshOfferType();
  G::gameConfig->offerConfig.offers.push_back(gift);
  Await(G::rawOfferDataProvider->RefreshOccasionData());
  auto free = View({{CurrencyType::BoostAssistantSpeed, 1}});
  free.OfferId = gift.Id;
  free.TierIndex = 0;
  free.ProductId.clear();
  free.PriceData = {};
  const int64_t before = G::userData->Currencies.BoostAssistantSpeed;
  G::uiRoot->OpenNewStarterOfferPopup(free);
  Play("until NewStarterOfferPopup/btnBuy\nwait 1\ntap btnBuy\nuntil-gone NewStarterOfferPopup");
  EXPECT_EQ(G::userData->Currencies.BoostAssistantSpeed, before + 1);
}

TEST_F(NewStarterOfferPopupTest, AStorePurchaseOfAnOfferClosesItAndTheShopWaitingBehindIt) {
  G::uiRoot->OpenNewStarterOfferPopup(View({PlayerCurrency::Gems(500)}));
  Play(
      "until NewStarterOfferPopup/btnBuy\nwait 1\ntap btnBuy\nuntil StoreSheet\ntap buyButton\nuntil-gone "
      "NewStarterOfferPopup");
}

// Its hour runs out while the popup stands open over a night away: it closes instead of reading "0h 0m", and a tap on
// its buy button on the way out starts no purchase.
TEST_F(NewStarterOfferPopupTest, APopupWhoseOfferRanOutClosesAndSellsNothing) {
  G::uiRoot->OpenNewStarterOfferPopup(View({PlayerCurrency::Gems(500)}));
  Play("until NewStarterOfferPopup/btnBuy\nwait 1\nskip 36000");
  G::userData->IapData.CurrentOfferPurchase = {};
  G::uiRoot->NewStarterOfferPopup.IfLoaded()->OnClickBuy();
  EXPECT_EQ(G::userData->IapData.CurrentOfferPurchase.ProductId, "");
  Play("until-gone NewStarterOfferPopup");
}

// The tier takes its 11.1 as a whole 11 %; 11.1 off $3.99 is $4.49 before the cent, and rounding that to whole dollars
// would strike through $3.99 over $3.99.
TEST_F(NewStarterOfferPopupTest, TheStarterShowsItsWholeDiscountAndAnOldPriceAboveItsPrice) {
  if (!G::uiRoot->NewStarterOfferPopup.IsOpen())
    ASSERT_TRUE(Await(G::offerHandler->OpenSpecialOfferPopup(OccasionType::NewStarter, false)));
  Play(
      "until NewStarterOfferPopup/btnBuy\nwait 1\nexpect NewStarterOfferPopup/discountText \"-11%\"\n"
      "expect NewStarterOfferPopup/oldPriceText \"$4.99\"\nexpect NewStarterOfferPopup/_price \"$3.99\"");
}

}  // namespace
