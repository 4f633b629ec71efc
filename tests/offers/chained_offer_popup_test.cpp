#include "offers/chained_offer/chained_offer_popup.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

namespace {

class ChainedOfferPopupTest : public GameTest {
 protected:
  void SetUp() override {
    StartAt(game, 42);
    Play("until chainedOfferBadge\nwait 2\ntap chainedOfferBadge\nuntil ChainedOfferPopup/Slot0\nwait 1");
  }
  static ChainedOfferUserData& Chain() { return G::userData->chainedOfferUserData; }
  static Ref<ChainedOfferPopup> Popup() { return G::uiRoot->chainedOfferPopup.IfLoaded(); }
  // A tap on the current tier, and the slide that follows it.
  void TakeCurrentTier() { Play("tap Slot0/btnBuy\nwait 2.5"); }
};

TEST_F(ChainedOfferPopupTest, FreeTiersAreTakenInOrderUpToTheFirstStoreStep) {
  const int64_t boosters = G::userData->Currencies.BoostAssistantSpeed;
  TakeCurrentTier();
  EXPECT_EQ(Chain().currTierIdx, 1);
  EXPECT_EQ(G::userData->Currencies.BoostAssistantSpeed, boosters + 1);
  TakeCurrentTier();
  EXPECT_EQ(Chain().currTierIdx, 2);
  Play("tap Slot0/btnBuy\nuntil StoreSheet");
  EXPECT_EQ(Chain().lastPurchasedTierIdx, 2);
}

// Each slot shows one lock while its tier waits behind the current one, and the current tier none, however the chain
// has moved on: a slot that had shown a store step's lock kept it under the free step's lock that came to it, two
// locks on one slot.
TEST_F(ChainedOfferPopupTest, EachWaitingTierShowsOneLockAndTheCurrentNone) {
  const auto locksOf = [](int slot) {
    int shown = 0;
    for (const char* kind : {"LockIAP", "LockFree"}) {
      if (Sees(fmt::format("Slot{}/{}/Lock", slot, kind))) ++shown;
    }
    return shown;
  };
  for (int taken = 0; taken < 2; ++taken) {
    SCOPED_TRACE(fmt::format("{} tiers taken", taken));
    EXPECT_EQ(locksOf(0), 0);
    for (int slot = 1; slot < 5; ++slot)
      EXPECT_EQ(locksOf(slot), Sees(fmt::format("Slot{}/btnBuy", slot)) ? 1 : 0) << slot;
    TakeCurrentTier();
  }
}

TEST_F(ChainedOfferPopupTest, ALockedTierShowsItsAlertForThreeSecondsAgainAtEachTap) {
  Play("tap Slot2/btnBuy\nwait 2");
  EXPECT_TRUE(Popup()->IsAlertShown());
  Play("tap Slot3/btnBuy\nwait 2");
  EXPECT_TRUE(Popup()->IsAlertShown()) << "the second tap starts the three seconds again";
  Play("wait 1.2");
  EXPECT_FALSE(Popup()->IsAlertShown());
  EXPECT_EQ(Chain().currTierIdx, 0);
}

// A chain that ended while its window stayed open gives and sells nothing more.
TEST_F(ChainedOfferPopupTest, AChainThatEndedIgnoresTaps) {
  Chain().isEnded = true;
  const int64_t boosters = G::userData->Currencies.BoostAssistantSpeed;
  TakeCurrentTier();
  EXPECT_EQ(Chain().currTierIdx, 0);
  EXPECT_EQ(G::userData->Currencies.BoostAssistantSpeed, boosters);
}

// The window's own check holds before the purchase is asked for: offline, a store step of a chain that ran out while
// its window stayed open must neither say there is no connection nor mark the step as the one being bought.
TEST_F(ChainedOfferPopupTest, AStoreStepOfAChainThatEndedDoesNotTryTheStore) {
  TakeCurrentTier();
  TakeCurrentTier();
  ASSERT_EQ(Chain().currTierIdx, 2);
  Chain().lastPurchasedTierIdx = 0;
  Chain().isEnded = true;
  Play("network off\ntap Slot0/btnBuy\nwait 2");
  EXPECT_FALSE(G::uiRoot->NoInternetUI.IsOpen());
  EXPECT_FALSE(Sees("StoreSheet"));
  EXPECT_EQ(Chain().lastPurchasedTierIdx, 0);
}

}  // namespace

namespace {

// A tier without rewards has no entry: the window shows the saved tier's own entry, not the one at its place.
TEST_F(ChainedOfferPopupTest, TheCurrentTierIsFoundByItsNumberNotItsPlace) {
  TieredOfferViewData view;
  for (const int tier : {0, 2, 3}) {
    view.Tiers.push_back({.Currencies = {{.Currency = PlayerCurrency::Gems(100 + tier), .Count = 100 + tier}},
                          .Price = {.Free = true},
                          .TierIndex = tier});
  }
  Chain().currTierIdx = 2;
  Popup()->Setup(view);
  Play("wait 1\nexpect Slot0 \"102\"\nexpect Slot1 \"103\"");
  Chain().currTierIdx = 4;
  Popup()->Setup(view);
  Play("wait 1");
  EXPECT_TRUE(Sees("ChainedOfferPopup/rootEnding")) << "past the last tier the chain is all claimed";
}

}  // namespace
