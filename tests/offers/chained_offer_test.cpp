// The chained offer: steps taken one after another, free or from the store, over appearances in later runs.
#include <fstream>

#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/config/offer.h"
#include "offers/raw_offer_data_provider.h"
#include "platform/settings.h"
#include "platform/store/store.h"
#include "support/game_test.h"
#include "support/stored_save.h"
#include "ui/hub/ui_root.h"

namespace {

using enum CurrencyType;

constexpr const char* kAwaitsApproval = "\"Your purchase is waiting for approval. It will arrive once approved.\"";

class ChainedOfferTest : public GameTest {
 protected:
  // The default chain opens at level 41 once its first sub-level is done.
  void SetUp() override {
    StartAt(game, 45);
    Play("until playButton\nwait 1");
  }

  static ChainedOfferManager& Chain() { return *G::ChainedOfferManager; }
  static ChainedOfferUserData& Saved() { return G::userData->chainedOfferUserData; }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }

  // A refresh of the configuration within this run.
  static void Refresh(Offer chain) {
    G::gameConfig->offerConfig.offers = {std::move(chain)};
    Await(G::rawOfferDataProvider->RefreshOccasionData());
  }
  // The same at the start of a later run, which may bring the chain back.
  static void Rerun(Offer chain) {
    G::ChainedOfferManager = std::make_shared<ChainedOfferManager>();
    Refresh(std::move(chain));
  }
  static Offer DefaultChain() {
    for (const Offer& offer : OfferConfig::GetDefault().offers) {
      if (offer.Id == 909) return offer;
    }
    throw std::runtime_error("no chained offer in the defaults");
  }
  static std::vector<PlayerCurrency> ClaimFree() {
    std::vector<PlayerCurrency> rewards;
    EXPECT_TRUE(Chain().TryClaimFreeTier(rewards));
    return rewards;
  }
};

TEST_F(ChainedOfferTest, ItStartsForAWeekAndItsPaidStepGivesItsRewardsThroughAClaimWindow) {
  ASSERT_TRUE(Chain().IsChainedOfferActive());
  EXPECT_EQ(Saved().recurrenceCount, 1);
  EXPECT_NEAR(Chain().GetTimeRemaining().TotalHours(), 7 * 24, 0.01);

  ClaimFree();
  ClaimFree();
  EXPECT_EQ(Saved().currTierIdx, 2);
  // A paid step cannot be claimed for free.
  std::vector<PlayerCurrency> none;
  EXPECT_FALSE(Chain().TryClaimFreeTier(none));

  const int64_t gems = Count(Gems), moreTime = Count(MoreTime);
  Saved().lastPurchasedTierIdx = Saved().currTierIdx;
  ASSERT_TRUE(Chain().TryPurchase());
  Play("tap buyButton\nuntil ChainedOfferPurchase/btnClaim\nwait 1");
  EXPECT_EQ(Count(Gems), gems + 300);
  EXPECT_EQ(Count(MoreTime), moreTime + 2);
  EXPECT_EQ(Saved().currTierIdx, 3);
  EXPECT_TRUE(Sees("\"Chain reward!\""));
  EXPECT_FALSE(Sees("ChainedOfferPurchase/currencyDisplayViews[2]"));

  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 1\nshot " + PicturePath(fmt::format("chained_purchase_{}.png", width)));
    EXPECT_TRUE(SeesWhole("ChainedOfferPurchase/btnClaim")) << width;
    EXPECT_FALSE(Overlap("ChainedOfferPurchase/txtDesc", "ChainedOfferPurchase/rtRewardContainer")) << width;
  }
  Play(R"(tap btnClaim
          tap btnClaim
          wait 1.5)");
  EXPECT_EQ(Count(Gems), gems + 300) << "a second press flies nothing more";
  EXPECT_EQ(Sees("ChainedOfferPurchase"), true) << "the window waits two seconds";
  Play("until-gone ChainedOfferPurchase");
}

// A step of the chain sells once, and the chain moves on only once its order is delivered. Where a parent approves
// purchases, the step stays on offer while its order awaits approval; asked for again, it is not asked of the store,
// so that the step is paid for once, its goods come once and the chain moves on by one step, past none never offered.
TEST_F(ChainedOfferTest, APaidStepAwaitingApprovalIsPaidForOnce) {
  std::ofstream(tempFolder / "ask.json") << R"({"store": {"askToBuy": true}})";
  ClaimFree();
  ClaimFree();
  const int64_t gems = Count(Gems);
  const int32_t bought = G::userData->IapData.iapBoughtTotal;
  Settings::Load(tempFolder / "ask.json");
  for (int ask = 0; ask < 2; ++ask) {
    Saved().lastPurchasedTierIdx = Saved().currTierIdx;
    Chain().TryPurchase();
    if (ask == 1) EXPECT_TRUE(StepUntil([] { return Sees(kAwaitsApproval); }, 2)) << "the player told why";
    if (StepUntil([] { return Store::IsAsking(); }, 3)) {
      EXPECT_EQ(ask, 0) << "the step awaiting approval, asked of the store again";
      Play("wait 1\ntap buyButton\nwait 4");
    }
  }
  Settings::Load({});
  Play("restart\nwait 8\nrestart\nwait 8");
  EXPECT_EQ(Count(Gems), gems + 300) << "the step's goods, once";
  EXPECT_EQ(Saved().currTierIdx, 3);
  EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, 1) << "orders paid for one step";
}

TEST_F(ChainedOfferTest, TheClaimWindowReadsInJapanese) {
  Zoq::Copy()->ChangeLanguage(LangSupport::JA, false);
  ClaimFree();
  ClaimFree();
  Saved().lastPurchasedTierIdx = Saved().currTierIdx;
  ASSERT_TRUE(Chain().TryPurchase());
  Play(R"(tap buyButton
          until ChainedOfferPurchase/btnClaim
          wait 1
          expect btnClaim "受け取る")");
  Play("shot " + PicturePath("chained_purchase_ja.png"));
}

// Later appearances start at the conversion step, and the chain stops coming once its appearances are used up.
TEST_F(ChainedOfferTest, AppearancesStartAtTheConversionStepAndRunOut) {
  Offer chain = DefaultChain();
  chain.ExtraData = R"({"Type": 10, "SubLevelUnlock": 1, "RecurrenceValue": 3, "ConversionTier": 2,
                        "ConversionRecurrencePeriod": 1})";
  Saved() = {};
  G::rawOfferDataProvider->RemoveCachedExpireTime(909);
  std::vector<int> starts;
  for (int run = 0; run < 4; ++run) {
    Rerun(chain);
    starts.push_back(Chain().IsChainedOfferActive() ? Saved().currTierIdx : -1);
    Chain().EndOffer();
  }
  EXPECT_THAT(starts, testing::ElementsAre(0, 2, 2, -1));
  EXPECT_EQ(Saved().recurrenceCount, 3);
}

// A saved step past the list, from a shorter list or a large conversion step, ends the chain instead of indexing it.
TEST_F(ChainedOfferTest, AStepPastTheListEndsTheChainAndGivesNothing) {
  Offer shorter = DefaultChain();
  shorter.Tiers.resize(3);
  Saved().currTierIdx = 5;
  Refresh(shorter);
  EXPECT_TRUE(Saved().isEnded);
  std::vector<PlayerCurrency> rewards;
  EXPECT_FALSE(Chain().TryClaimFreeTier(rewards));
  EXPECT_TRUE(rewards.empty());
  EXPECT_FALSE(Chain().TryPurchase());

  Offer converted = DefaultChain();
  converted.ExtraData = R"({"Type": 10, "SubLevelUnlock": 1, "RecurrenceValue": 9, "ConversionTier": 40,
                            "ConversionRecurrencePeriod": 0})";
  Saved() = {};
  Rerun(converted);
  EXPECT_TRUE(Saved().isEnded);
  EXPECT_FALSE(Chain().IsChainedOfferActive());
}

TEST_F(ChainedOfferTest, AnExpiredChainGivesNoFreeStepAndEndsWithinASecond) {
  Chain().EndOffer();
  Saved().isEnded = false;
  std::vector<PlayerCurrency> rewards;
  const int64_t boosters = Count(BoostAssistantSpeed);
  EXPECT_FALSE(Chain().TryClaimFreeTier(rewards));
  EXPECT_EQ(Count(BoostAssistantSpeed), boosters);
  Play("wait 1.1");
  EXPECT_TRUE(Saved().isEnded);
}

// The offers' record, damaged in the stored save, once started the chain again at its free first step. Its copy brings
// the record back, and with no copy left the chain still goes on from the step it was at.
TEST_F(ChainedOfferTest, ADamagedOffersRecordNeverOffersAFreeStepTwice) {
  ClaimFree();
  const std::filesystem::path data = game.Options().dataFolder;
  for (const bool copyDamagedToo : {false, true}) {
    SCOPED_TRACE(copyDamagedToo ? "no copy holds the record" : "the copy holds the record");
    game.Quit();
    EditStoredField(data / "preferences.db", "OfferCache", [](std::string_view) { return "\xab\xab"; }, copyDamagedToo);
    if (copyDamagedToo) {
      Database(data / "preferences.db").Run("DELETE FROM entries WHERE key = 'userData.lastRead'");
    }
    Boot();
    Play("until playButton\nwait 1");
    EXPECT_EQ(Saved().currTierIdx, 1);
    EXPECT_EQ(Saved().recurrenceCount, 1);
    EXPECT_TRUE(Chain().IsChainedOfferActive());
  }
}

TEST_F(ChainedOfferTest, TakingTheLastStepEndsTheChain) {
  Saved().currTierIdx = static_cast<int>(DefaultChain().Tiers.size()) - 1;
  ClaimFree();
  EXPECT_TRUE(Saved().isEnded);
  EXPECT_FALSE(Chain().IsChainedOfferActive());
  DateTime cached;
  EXPECT_FALSE(G::rawOfferDataProvider->GetCachedExpireTime(909, cached));
}

}  // namespace
