// The tiered offer window: only the current tier is open, and a purchase moves the ladder round by one.
#include "offers/tiered_offers/tiered_offer_window.h"
#include "app/g.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "drive/start_at.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "offers/config/offer.h"
#include "offers/config/offer_config.h"
#include "offers/offer_handler.h"
#include "offers/offer_purchase_service.h"
#include "offers/offer_view_data.h"
#include "offers/raw_offer_data_provider.h"
#include "offers/special_offer_service.h"
#include "offers/tiered_offers/tiered_offer_entry.h"
#include "offers/tiered_offers/tiered_offer_ui.h"
#include "support/game_test.h"
#include "ui/animation/animation_queue_service.h"
#include "ui/hub/ui_root.h"

namespace {

constexpr int64_t kOfferId = 77;

class TieredOfferWindowTest : public GameTest {
 protected:
  void SetUp() override { Boot(); }

  static TieredOfferViewData Offer(int tiers, int bought) {
    TieredOfferViewData view{.CurrentTierIndex = bought, .OfferId = kOfferId, .Theme = "spaday"};
    for (int tier = 0; tier < tiers; ++tier) {
      view.Tiers.push_back(
          {.Currencies = {CurrencyDisplayData::AsCurrency(PlayerCurrency(CurrencyType::Gems, 10 * (tier + 1)),
                                                          {.displayShape = CurrencyDisplayShape::OverlayedAnimation})},
           .OfferId = kOfferId,
           .Price = {.Currency = PlayerCurrency(CurrencyType::Gems, 5)},
           .TierIndex = tier});
    }
    return view;
  }
  static Ref<TieredOfferUi> Body() {
    return G::uiRoot->TieredOfferWindow.IfLoaded()->Owner()->GetComponentInChildren<TieredOfferUi>();
  }
  // The tier each slot shows, from the top; -1 for an empty slot.
  static std::vector<int> Slots() {
    const auto& entries = Body()->Entries();
    std::vector<int> shown;
    for (size_t k = 0; k < entries.size(); ++k) {
      const TieredOfferEntryData& data = entries[(Body()->StartIndex() + k) % entries.size()]->ViewData();
      shown.push_back(data.Empty ? -1 : data.TierIndex);
    }
    return shown;
  }
  // Whether each slot's price button, from the top, wears its locked grey.
  static std::vector<bool> GreyPrices() {
    const auto& entries = Body()->Entries();
    std::vector<bool> grey;
    for (size_t k = 0; k < entries.size(); ++k) {
      const Ref<SceneObject> entry = entries[(Body()->StartIndex() + k) % entries.size()]->Owner();
      const Ref<SceneObject> look = entry->FindDescendant("lockedVisuals");
      grey.push_back(look && look->ActiveInHierarchy());
    }
    return grey;
  }
  // The words on each shown free price panel, from the top.
  static std::vector<std::string> FreePrices() {
    const auto& entries = Body()->Entries();
    std::vector<std::string> words;
    for (size_t k = 0; k < entries.size(); ++k) {
      const Ref<SceneObject> entry = entries[(Body()->StartIndex() + k) % entries.size()]->Owner();
      const Ref<SceneObject> panel = entry->FindDescendant("freePanel");
      if (panel && panel->ActiveInHierarchy()) words.push_back(panel->GetComponentInChildren<Text>()->GetText());
    }
    return words;
  }
  void Purchase(int tier) {
    F::TieredSpecialOfferPurchased(kOfferId, tier);
    ASSERT_TRUE(StepUntil([] { return !G::animationQueueService->AnyPlaying(); }, 20));
  }
};

// A step of the ladder bought from the store moves the open window on from that step, as its order's record holds it:
// here the spa day ladder with its last two steps swapped, three steps bought, and then its last, from the store, which
// claims every step.
TEST_F(TieredOfferWindowTest, TheLastStepBoughtFromTheStoreShowsEveryStepClaimed) {
  constexpr int64_t kLadder = 2001;
  StartAt(game, 60);
  Play("until playButton\nwait 1");
  auto& offers = G::gameConfig->offerConfig.offers;
  const auto spaDay = std::ranges::find(offers, kLadder, &::Offer::Id);
  ASSERT_NE(spaDay, offers.end());
  ASSERT_EQ(spaDay->Tiers.size(), 4);
  std::swap(spaDay->Tiers[2], spaDay->Tiers[3]);
  Await(G::rawOfferDataProvider->RefreshOccasionData());
  for (int step = 0; step < 3; ++step) G::offerPurchaseService->IncreaseOfferPurchaseAmount(kLadder, "");
  SpecialOfferData ladder;
  ASSERT_TRUE(G::specialOfferService->GetActiveOfferById(kLadder, ladder));
  TieredOfferViewData view;
  ASSERT_TRUE(G::offerHandler->GetTieredOfferViewData(ladder, view));
  ASSERT_EQ(view.CurrentTierIndex, 3);
  G::uiRoot->OpenTieredOffersPopup(view);
  Play("until TieredOfferWindow\nwait 1");
  ASSERT_EQ(Slots().front(), 3);
  ASSERT_TRUE(G::offerHandler->TryPurchaseSpecialOffer(kLadder, 3, false));
  Play("until StoreSheet\ntap buyButton\nwait 3");
  ASSERT_TRUE(StepUntil([] { return !G::animationQueueService->AnyPlaying(); }, 20));
  EXPECT_EQ(G::offerPurchaseService->GetSpecialOfferPurchaseCount(kLadder), 4);
  EXPECT_TRUE(Sees("\"You claimed every step!\""));
  EXPECT_FALSE(Sees("Ladder"));
}

TEST_F(TieredOfferWindowTest, EachPurchaseMovesTheLadderRoundAndTheLastShowsAllClaimed) {
  G::uiRoot->OpenTieredOffersPopup(Offer(6, 0));
  Play("until TieredOfferWindow\nwait 1");
  EXPECT_THAT(Slots(), testing::ElementsAre(0, 1, 2, 3));

  EXPECT_THAT(GreyPrices(), testing::ElementsAre(false, true, true, true));
  Purchase(0);
  EXPECT_EQ(Body()->StartIndex(), 1);
  EXPECT_THAT(Slots(), testing::ElementsAre(1, 2, 3, 4));
  // The tier that unlocks loses its grey price button with its lock; it once kept it, looking as if it could not buy.
  EXPECT_THAT(GreyPrices(), testing::ElementsAre(false, true, true, true));
  Purchase(1);
  Purchase(2);
  EXPECT_THAT(Slots(), testing::ElementsAre(3, 4, 5, -1));
  EXPECT_TRUE(Sees("Ladder"));

  // Another offer's purchase moves nothing.
  F::TieredSpecialOfferPurchased(kOfferId + 1, 3);
  EXPECT_THAT(Slots(), testing::ElementsAre(3, 4, 5, -1));

  Purchase(3);
  Purchase(4);
  Purchase(5);
  EXPECT_FALSE(Sees("Ladder"));
  EXPECT_TRUE(Sees("\"You claimed every step!\""));
}

// A free tier's price says "FREE" in the same English word in every language, while it waits behind a lock and once
// a purchase has opened it.
TEST_F(TieredOfferWindowTest, AFreeTierSaysFreeInEveryLanguage) {
  for (const LangSupport language : {LangSupport::EN, LangSupport::FR, LangSupport::JA}) {
    Zoq::Copy()->ChangeLanguage(language, false);
    TieredOfferViewData offer = Offer(3, 0);
    offer.Tiers.at(1).Price = {.Free = true};
    offer.Tiers.at(2).Price = {.Free = true};
    G::uiRoot->OpenTieredOffersPopup(offer);
    Play("until TieredOfferWindow\nwait 1");
    EXPECT_THAT(FreePrices(), testing::ElementsAre("FREE", "FREE")) << EnumName(language);
    Purchase(0);
    EXPECT_THAT(FreePrices(), testing::ElementsAre("FREE", "FREE")) << EnumName(language);
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
}

TEST_F(TieredOfferWindowTest, ReopeningStartsTheRingFromTheBoughtCount) {
  G::uiRoot->OpenTieredOffersPopup(Offer(3, 0));
  Play("until TieredOfferWindow\nwait 1");
  Purchase(0);
  G::uiRoot->OpenTieredOffersPopup(Offer(3, 3));
  EXPECT_EQ(Body()->StartIndex(), 0);
  EXPECT_THAT(Slots(), testing::ElementsAre(-1, -1, -1, -1));
  Play("wait 1");
  EXPECT_TRUE(Sees("\"You claimed every step!\""));
}

}  // namespace
