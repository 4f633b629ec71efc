/*
 * Plays the premium manager popups through scripted taps and compares the result with the save
 * data: how often a manager is owned, how many gems are left and which popup is open. The fixture
 * starts the game past the level from which managers are offered, and the tests then set the
 * wallet before the tap that spends from it. Scripts wait for a named element before tapping it,
 * so the order of their lines matters. The last test changes the language of the shared copy
 * manager and has to put it back.
 */
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "offers/offer_handler.h"
#include "offers/offer_view_data.h"
#include "offers/premium_managers/manager_obtained_popup.h"
#include "offers/premium_managers/special_offer_manager_all_pack_popup.h"
#include "offers/premium_managers/special_offer_manager_bundle_popup.h"
#include "offers/special_offer_service.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

namespace {

// Serves both as the id handed to the popup and as the index into the owned list, so that list
// needs two entries before this manager can be marked as owned.
constexpr int kFirstManager = 1;

class PremiumManagerPopupsTest : public GameTest {
 protected:
  void SetUp() override {
    StartAt(game, 31);
    Play("until playButton\nwait 3");
  }
  static Currencies& Wallet() { return G::userData->Currencies; }
  // The saved list can be shorter than the manager's index; an index past its end counts as 0, not
  // owned. With an empty list, manager 1 gives 1 < 0, which is false, so nothing is read. The
  // signed size keeps that comparison free of unsigned conversion.
  static int Owned(int manager) {
    const auto& owned = Wallet().PremiumManager;
    return manager < std::ssize(owned) ? owned[manager] : 0;
  }
  // The tests dereference the result at once, so call this after OpenAllPack has waited for the
  // popup's button.
  static Ref<SpecialOfferManagerAllPackPopup> AllPack() {
    return G::uiRoot->specialOfferManagerAllPackPopup.IfLoaded();
  }
  // Skips the pre-level window and shows the offer directly. Set the wallet first, so that the
  // popup opens on the balance under test.
  void OpenAllPack() {
    G::uiRoot->ShowPremiumManagerOfferAllPackPopup(kFirstManager, false, -1, false);
    Play("until SpecialOffer_ManagerAllPack/singleGemsButton\nwait 1");
  }
};

// The way a player meets the first manager: the pre-level window's block offers them (from level 30, before which the
// block is a teaser), 300 gems hire them, the splash names them and the block says they are at work. One gem short,
// the shop opens over the offer and nothing is bought.
TEST_F(PremiumManagerPopupsTest, ThePreLevelBlockHiresTheFirstManagerForExactlyTheirGems) {
  struct Case {
    int gems;
    bool hired;
  };
  for (const Case& wallet : {Case{299, false}, Case{300, true}}) {
    SCOPED_TRACE(wallet.gems);
    // Each case needs its own start: the first one ends with the shop open and 299 gems in the
    // wallet.
    StartAt(game, 31);
    Play("until playButton\nwait 3\ntap playButton\nuntil Classic/playButton\nwait 1");
    EXPECT_FALSE(Sees("managerStatusText"));
    Wallet().Gems = wallet.gems;
    Play("tap managerPurchaseButton\nuntil SpecialOffer_ManagerAllPack/singleGemsButton\nwait 1\ntap singleGemsButton");
    if (!wallet.hired) {
      // A starter offer comes up ahead of the shop and has to be closed before the shop window can
      // be waited for.
      Play("until NewStarterOfferPopup\ntap NewStarterOfferPopup/btnClose\nuntil ShopWindow\nwait 1");
      EXPECT_EQ(Owned(kFirstManager), 0);
      EXPECT_EQ(Wallet().Gems, 299);
      EXPECT_TRUE(Sees("managerPurchaseButton")) << "the block still sells the manager";
      continue;
    }
    Play("until ManagerObtainedPopup/singleName\nexpect singleName \"Kenji\"\nwait 1");
    EXPECT_EQ(Owned(kFirstManager), 1);
    EXPECT_EQ(Wallet().Gems, 0);
    Play("tap ManagerObtainedPopup/confirmButton\nuntil-gone ManagerObtainedPopup\nwait 1");
    Play("expect Classic/managerStatusText \"Active\"");
    EXPECT_FALSE(Sees("managerPurchaseButton"));
  }
}

TEST_F(PremiumManagerPopupsTest, GemsHireTheManagerAndTheSplashNamesThem) {
  Wallet().Gems = 300;
  OpenAllPack();
  // Checked before the purchase, because buying closes this popup, as the last line of the test
  // confirms.
  EXPECT_TRUE(AllPack()->ShowsSingle() && AllPack()->ShowsPack() && AllPack()->ShowsBundle());
  Play("tap singleGemsButton\nuntil ManagerObtainedPopup/singleName\nexpect singleName \"Kenji\"");
  EXPECT_EQ(Owned(kFirstManager), 1);
  EXPECT_EQ(Wallet().Gems, 0);
  EXPECT_FALSE(G::uiRoot->specialOfferManagerAllPackPopup.IsOpen());
}

// The gem attempt that lacked gems opens the shop; neither it nor a later purchase for money is taken for a gem
// purchase, and the popup that comes back after the shop knows the manager was bought there.
TEST_F(PremiumManagerPopupsTest, AShortGemAttemptBuysNothingAndLeavesNoMarkOnTheNextPurchase) {
  Wallet().Gems = 299;
  OpenAllPack();
  Play("tap singleGemsButton\nuntil NewStarterOfferPopup\ntap NewStarterOfferPopup/btnClose\nuntil ShopWindow\nwait 1");
  EXPECT_EQ(Owned(kFirstManager), 0);
  EXPECT_EQ(Wallet().Gems, 299);

  // Nothing reopens the offer here: closing the shop brings it back by itself, and the money
  // purchase runs on that returned popup.
  Play("tap ShopWindow/closeButton\nuntil SpecialOffer_ManagerAllPack/singleMoneyButton\nwait 1");
  Play("tap singleMoneyButton\nuntil StoreSheet\ntap buyButton\nuntil PurchaseSuccess\nwait 1");
  EXPECT_EQ(Owned(kFirstManager), 1);
  EXPECT_EQ(Wallet().Gems, 299);
  EXPECT_FALSE(Sees("ManagerObtainedPopup")) << "the gem splash opened for a purchase for money";
}

TEST_F(PremiumManagerPopupsTest, BackFromTheShopThePopupStaysClosedOnceTheManagerIsOwned) {
  Wallet().Gems = 0;
  OpenAllPack();
  Play("tap addGemsButton\nuntil NewStarterOfferPopup\ntap NewStarterOfferPopup/btnClose\nuntil ShopWindow\nwait 1");
  EXPECT_FALSE(G::uiRoot->specialOfferManagerAllPackPopup.IsOpen());
  // Writes the ownership straight into the save while the shop is open, in place of a purchase
  // made there. The list is resized to 2 first so that index 1 exists.
  Wallet().PremiumManager.resize(kFirstManager + 1);
  Wallet().PremiumManager[kFirstManager] = 1;
  // A popup that must stay away gives nothing to wait for, hence the fixed wait.
  Play("tap ShopWindow/closeButton\nwait 2");
  EXPECT_FALSE(G::uiRoot->specialOfferManagerAllPackPopup.IsOpen());
}

TEST_F(PremiumManagerPopupsTest, TheFirstBundleSellsThreeManagersAtAThirdOfTheirPrice) {
  // Bundle and tier are filled by the service and then feed the view data, so both calls are
  // asserted: without them there is no view to show.
  SpecialOfferData bundle;
  int tier = -1;
  ASSERT_TRUE(G::specialOfferService->GetNextManagerBundleToOffer(false, bundle, tier, -1));
  OfferViewData view;
  ASSERT_TRUE(G::offerHandler->GetSpecialOfferViewData(bundle, tier, view, false));
  G::uiRoot->ShowPremiumManagerOfferBundlePopup(view);
  Play("until SpecialOffer_ManagerComboPack/bundleSide\nwait 1");
  EXPECT_FALSE(G::uiRoot->specialOfferManagerBundlePopup.IfLoaded()->ShowsPack());
  Play("expect bundleSide/discountText \"-66%\"\nexpect bundleSide \"400\"");
  Play("tap SpecialOffer_ManagerComboPack/closeButton\nuntil-gone SpecialOffer_ManagerComboPack");
  // The discount is the same "-66%" in every language, in the bundle's window and on the shop's card.
  for (const LangSupport language : {LangSupport::FR, LangSupport::JA}) {
    // The view was built before this switch and is reused, so the discount has to hold without
    // building it again.
    Zoq::Copy()->ChangeLanguage(language, false);
    G::uiRoot->ShowPremiumManagerOfferBundlePopup(view);
    Play("until SpecialOffer_ManagerComboPack/bundleSide\nwait 1\nexpect bundleSide/discountText \"-66%\"");
    Play("tap SpecialOffer_ManagerComboPack/closeButton\nuntil-gone SpecialOffer_ManagerComboPack");
    Play("tap shopButton\nuntil ShopWindow/txtDiscount\nexpect ShopWindow/txtDiscount \"-66%\"");
    Play("tap ShopWindow/closeButton\nuntil-gone ShopWindow");
  }

  // The welcome lists the three, joined by a comma and a blank in every language.
  for (const auto& [language, names] :
       {std::pair{LangSupport::EN, "Kenji, Sam, Lena"}, std::pair{LangSupport::JA, "ケンジ, サム, レナ"}}) {
    Zoq::Copy()->ChangeLanguage(language, false);
    // The third value of a manager entry is its id, and ids 1 to 3 give the three names in that
    // order. The coins and gems must add nothing to the names.
    G::uiRoot->ShowManagerObtainedPopupBundle({{CurrencyType::PremiumManager, 1, 1},
                                               {CurrencyType::PremiumManager, 1, 2},
                                               {CurrencyType::PremiumManager, 1, 3},
                                               {CurrencyType::Coins, 400},
                                               {CurrencyType::Gems, 400}});
    Play(fmt::format("until ManagerObtainedPopup/comboNames\nwait 1\nexpect comboNames \"{}\"", names));
    EXPECT_TRUE(Sees("ManagerObtainedPopup/comboSlots"));
    EXPECT_FALSE(Sees("ManagerObtainedPopup/singleName"));
    Play("tap ManagerObtainedPopup/confirmButton\nuntil-gone ManagerObtainedPopup");
  }
  // The copy manager is shared, and other tests here expect English texts such as "Active".
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
}

}  // namespace
