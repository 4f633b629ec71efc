// The card collections' rules: weighted draws that fall with the copies held, chests opened lowest kind first, the
// missing-card rule of legendary chests, and collections that pay once.
#include "events/card_collection/card_collection_service.h"

#include <gmock/gmock.h>

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/commerce_target.h"
#include "commerce/shop/shop_service.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "meta/saga/saga_map_service.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

// Each test first plays the game up to the play button, then works on the live services, database
// and save through the globals in G. All but the last test replace the game's catalogue with a
// small one whose numbers can be worked out by hand.
class CardCollectionServiceTest : public GameTest {
 protected:
  void SetUp() override { Play("start-at 40\nuntil playButton"); }

  static CardCollectionService& Cards() { return *G::cardCollectionService; }
  static DBWrapper& Db() { return *G::dbService->db; }
  static CardCollectionCache& Cache() { return G::userData->CardCollectionCache; }

  // Ids start at 1, since the key is picked by (id - 1) % 4: card 4 gets music_harp and card 7
  // wraps round to music_drum. The default cardMax puts thresholds at one and at three copies
  // held.
  static CardDB Card(int collection, int id, CardRarity rarity, int weight = 10,
                     std::vector<int32_t> cardMax = {1, 3}) {
    // Real keys, so that the cards window finds their pictures and names.
    static const char* const keys[] = {"beach_shell", "beach_sun", "music_drum", "music_harp"};
    return {.collection = collection,
            .cardId = id,
            .key = keys[(id - 1) % 4],
            .rarity = rarity,
            .cardMax = std::move(cardMax),
            .weight = weight};
  }
  // Two collections of two cards each, the second locked; a chest of each kind.
  static void SmallCatalogue() {
    const PlayerCurrencyContainer gems{.Items = {PlayerCurrency::Gems(25)}};
    Db().cardCollectionDBs = {{.id = 0, .key = "beach", .unlockLevel = 1, .reward = gems},
                              {.id = 1, .key = "music", .unlockLevel = 500, .reward = gems}};
    // A card stands at index id - 1, and tests rely on it: cardDBs[1] is card 2, the legendary of
    // the unlocked collection.
    Db().cardDBs = {Card(0, 1, CardRarity::Common), Card(0, 2, CardRarity::Legendary), Card(1, 3, CardRarity::Common),
                    Card(1, 4, CardRarity::Legendary)};
    Db().collectionChestDBs.clear();
    for (int kind = 0; kind < 4; ++kind) {
      // A chest's index equals its kind and it holds kind + 1 common cards, so kind 1 gives two
      // and kind 3 gives four.
      Db().collectionChestDBs.push_back({.Chest = static_cast<CollectionChestType>(kind),
                                         .Items = {{.Card = CardRarity::Common, .Amount = kind + 1}}});
    }
    // The divisors pair up with the thresholds in cardMax: 2 applies from the first, 4 from the
    // second.
    Db().cardCollectionGeneralDB = {.weightCoef = {2, 4},
                                    .giveMissing = {CardRarity::Legendary},
                                    .giveMissingNthTime = 3,
                                    .giveMissingLevelCap = 20};
    // Resetting the cache has to come before the bought counts are set, as it would wipe them.
    Cache() = {};
    G::userData->Currencies.QueuedChests = {0, 0, 0, 0};
    Cache().BoughtCollectionChests = {0, 0, 0, 0};
  }
  static void Own(int cardId, int count) { Cards().AddCardToCollectionData(cardId, count); }
};

TEST_F(CardCollectionServiceTest, ACardsWeightFallsAtEachThresholdOfCopiesHeld) {
  SmallCatalogue();
  const std::vector<CardDB> pool{Card(0, 1, CardRarity::Common, 12)};
  // copies held, divisors, weight
  const std::vector<std::tuple<int, std::vector<int32_t>, int>> cases{{0, {2, 4}, 12}, {1, {2, 4}, 6}, {2, {2, 4}, 6},
                                                                      {3, {2, 4}, 3},  {1, {0, 4}, 0}, {1, {5, 4}, 2}};
  // With a base weight of 12 and thresholds 1 and 3, no copies leave 12, one or two give 12 / 2 =
  // 6, and three give 12 / 4 = 3: the divisor of the highest threshold reached is used alone, not
  // multiplied with the earlier one. A divisor of 0 gives weight 0, and 12 / 5 is cut down to 2.
  for (const auto& [held, divisors, weight] : cases) {
    Cache().CardCollection.clear();
    // With nothing held the card gets no entry at all, which is how a card never drawn looks in
    // the save.
    if (held > 0) Own(1, held);
    Db().cardCollectionGeneralDB.weightCoef = divisors;
    std::vector<std::pair<int, int>> table;
    // The pool has a single card, so the returned number can be compared directly with that card's
    // weight.
    EXPECT_EQ(Cards().FillProbabilityTable(pool, table), weight) << held << " held";
  }
}

TEST_F(CardCollectionServiceTest, AThresholdBeyondTheDivisorsKeepsTheBaseWeightAndSaysSo) {
  SmallCatalogue();
  // Five copies pass both thresholds, but only the first has a divisor. The result is the full 12,
  // not the 6 that the last known divisor would give.
  Db().cardCollectionGeneralDB.weightCoef = {2};
  Own(1, 5);
  std::vector<std::pair<int, int>> table;
  EXPECT_EQ(Cards().FillProbabilityTable({Card(0, 1, CardRarity::Common, 12)}, table), 12);
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("Card 1 has more CardMax")));
}

TEST_F(CardCollectionServiceTest, WhenNoCardWeighsAnythingTheFirstIsDrawnAndAnEmptyPoolGivesNone) {
  SmallCatalogue();
  const std::vector<CardDB> pool{Card(0, 7, CardRarity::Rare, 0), Card(0, 8, CardRarity::Rare, 0)};
  // Repeating the draw matters: an even pick between the two cards would pass five times in a row
  // only once in 32 runs.
  for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(Cards().GetRandomCard(CardRarity::Rare, pool)->cardId, 7);
  EXPECT_FALSE(Cards().GetRandomCard(CardRarity::Rare, {}));
}

TEST_F(CardCollectionServiceTest, QueuedChestsOpenOneAtATimeLowestKindFirst) {
  SmallCatalogue();
  G::userData->Currencies.QueuedChests = {0, 2, 0, 1};
  ASSERT_TRUE(Cards().TryClaimChest());
  EXPECT_THAT(G::userData->Currencies.QueuedChests, ElementsAre(0, 1, 0, 1));
  int copies = 0;
  // Copies are summed instead of counting entries, because two draws of the same card make one
  // entry with a count of 2.
  for (const CardCollectionData& held : Cache().CardCollection) copies += held.count;
  EXPECT_EQ(copies, 2) << "an uncommon chest of this catalogue holds two common cards";
  // Both cards may be the same one: it is held twice and new once.
  for (int card : Cache().NewCards) EXPECT_EQ(std::ranges::count(Cache().NewCards, card), 1);

  ASSERT_TRUE(Cards().TryClaimChest());
  ASSERT_TRUE(Cards().TryClaimChest());
  EXPECT_THAT(G::userData->Currencies.QueuedChests, ElementsAre(0, 0, 0, 0));
  EXPECT_FALSE(Cards().TryClaimChest());
}

TEST_F(CardCollectionServiceTest, ADepositedChestIsQueuedByItsKind) {
  SmallCatalogue();
  // The second number is the amount and the third the chest's kind, so two chests land in the last
  // slot of the queue.
  G::playerCurrencyService->TryDeposit({CurrencyType::Chest, 2, 3}, CurrencyOperationContext::Debug());
  EXPECT_THAT(G::userData->Currencies.QueuedChests, ElementsAre(0, 0, 0, 2));
}

TEST_F(CardCollectionServiceTest, ALegendaryChestHandsOutTheFirstMissingLegendaryOnItsTurnsOnly) {
  SmallCatalogue();
  // Two legendary cards per chest let the test tell the forced first card from the second, which
  // is drawn by weight.
  Db().collectionChestDBs[3].Items = {{.Card = CardRarity::Legendary, .Amount = 2}};
  Db().cardDBs[1].weight = 0;  // Drawn by weight, the first legendary could never come.
  // bought legendary chests, forced
  const std::vector<std::pair<int, bool>> turns{{0, true}, {1, true}, {2, false}, {3, true}, {4, false}, {6, true}};
  // With giveMissingNthTime at 3, the counts 0, 3 and 6 force the card as multiples of three, and
  // 1 forces it as the first purchase; 2 and 4 do not.
  for (const auto& [bought, forced] : turns) {
    // Card 2 must be missing again on each turn, or there would be nothing left to force.
    Cache().CardCollection.clear();
    Cache().BoughtCollectionChests = {0, 0, 0, bought};
    std::vector<CardDB> cards;
    Cards().ClaimChest(CollectionChestType::Legendary, cards);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].cardId == 2, forced) << bought << " bought";
    // Card 4 is the only legendary with a weight above zero, so a weighted draw has to land on it
    // whether or not card 2 came before.
    EXPECT_EQ(cards[1].cardId, 4) << "only the first legendary of a chest is forced";
  }
  // Up to the level cap the rule sleeps: it wakes only once the highest level is past it.
  const int highest = G::sagaMapService->GetMaxTotalUnlockedLevel();
  // level cap, forced
  const std::vector<std::pair<int, bool>> caps{{highest - 1, true}, {highest, false}, {1000, false}};
  // The bought count stays at 1, a turn that forces the card, so only the cap decides. A cap equal
  // to the highest level still holds the rule back; one level lower lets it act.
  for (const auto& [cap, forced] : caps) {
    Db().cardCollectionGeneralDB.giveMissingLevelCap = cap;
    Cache().CardCollection.clear();
    Cache().BoughtCollectionChests = {0, 0, 0, 1};
    std::vector<CardDB> cards;
    Cards().ClaimChest(CollectionChestType::Legendary, cards);
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(cards[0].cardId == 2, forced) << "cap " << cap << " at level " << highest;
  }
}

// A chest bought with gems counts once, so the first legendary chest bought is the one that brings a missing card.
TEST_F(CardCollectionServiceTest, AChestBoughtWithGemsCountsOnceAndTheFirstLegendaryBringsAMissingCard) {
  SmallCatalogue();
  Db().collectionChestDBs[3].Items = {{.Card = CardRarity::Legendary, .Amount = 1}};
  Db().cardDBs[1].weight = 0;  // Drawn by weight, the first legendary could never come.
  G::userData->Currencies.Gems = 10000;
  // The purchase is detached, not awaited, so the checks after it rely on its having finished by
  // the time Detach returns.
  Detach(G::shopService->PurchaseItem({.type = ProductType::Chest, .target = 0}));
  EXPECT_THAT(Cache().BoughtCollectionChests, ElementsAre(1, 0, 0, 0));

  Detach(G::shopService->PurchaseItem({.type = ProductType::Chest, .target = 3}));
  EXPECT_THAT(Cache().BoughtCollectionChests, ElementsAre(1, 0, 0, 1));
  EXPECT_THAT(G::userData->Currencies.QueuedChests, ElementsAre(1, 0, 0, 1));
  // The common chest opens first and can't hold card 2, so that card has to come from the
  // legendary one. The bought count is then 1, which forces the missing card; had the purchase
  // counted twice, it would be 2 and force nothing.
  ASSERT_TRUE(Cards().TryClaimChest());
  ASSERT_TRUE(Cards().TryClaimChest());
  EXPECT_EQ(Cards().OwnedCount(2), 1) << "the missing legendary";

  // A chest the player cannot pay for is not bought, and counts for nothing.
  G::userData->Currencies.Gems = 0;
  Detach(G::shopService->PurchaseItem({.type = ProductType::Chest, .target = 3}));
  EXPECT_THAT(Cache().BoughtCollectionChests, ElementsAre(1, 0, 0, 1));
}

TEST_F(CardCollectionServiceTest, ACompleteUnlockedCollectionPaysOnce) {
  SmallCatalogue();
  Own(1, 1);
  EXPECT_FALSE(Cards().TryClaimCollection()) << "one card still missing";
  Own(2, 1);
  Own(3, 1);
  Own(4, 1);  // The locked collection is complete too, and waits for its level.
  // The balance is read before the claim because the test doesn't set the starting gems.
  const int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  ASSERT_TRUE(Cards().TryClaimCollection());
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gems + 25);
  EXPECT_THAT(Cache().CollectionsClaimed, ElementsAre(0));
  // The first collection is already claimed and the second is locked until level 500, so nothing
  // is left to pay.
  EXPECT_FALSE(Cards().TryClaimCollection());
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gems + 25);
}

// A chest's cards show one by one; a new card drawn twice is new once, and its second draw is a copy.
TEST_F(CardCollectionServiceTest, ANewCardDrawnTwiceFromOneChestIsNewOnce) {
  SmallCatalogue();
  // Card 3 is held before the chest, so its draw must show as a copy.
  Own(3, 1);
  const std::vector<CardDB> drawn = {Db().cardDBs[0], Db().cardDBs[2], Db().cardDBs[0], Db().cardDBs[1]};
  // Claiming comes before building the views, as it records the copies and the new cards. The
  // draws are cards 1, 3, 1 and 2, hence new, copy, copy, new.
  Cards().ClaimCards(drawn);
  std::vector<CardViewData> views;
  Cards().GetCardViews(views, drawn, true);
  ASSERT_EQ(views.size(), 4u);
  EXPECT_THAT((std::vector{views[0].New, views[1].New, views[2].New, views[3].New}),
              ElementsAre(true, false, false, true));
  EXPECT_EQ(Cards().OwnedCount(1), 2);
  // The collection's own window still marks each new card, once each.
  views.clear();
  // The new marks outlast the earlier call: building the chest's views does not use them up.
  Cards().GetCardViews(views, {Db().cardDBs[0], Db().cardDBs[1]}, false);
  EXPECT_TRUE(views.at(0).New && views.at(1).New);
}

TEST_F(CardCollectionServiceTest, ACollectionWithoutCardsOrWithoutARewardIsNeverComplete) {
  SmallCatalogue();
  Db().cardCollectionDBs.push_back({.id = 2, .key = "toys", .unlockLevel = 1});
  // Starting values that differ from the expected ones prove that the call writes all three
  // results, even for a collection without cards.
  int progress = -1, max = -1;
  bool news = true;
  Cards().GetCollectionProgress(2, progress, max, news);
  EXPECT_EQ(std::tuple(progress, max, news), std::tuple(0, 8, false));
  EXPECT_FALSE(Cards().HasCollectionAllCards(2));

  // The first collection is unlocked and about to be complete, so only its empty reward can stop
  // the payment.
  Db().cardCollectionDBs[0].reward = {};
  Own(1, 1);
  Own(2, 1);
  EXPECT_FALSE(Cards().TryClaimCollection()) << "an empty reward is never paid";
}

TEST_F(CardCollectionServiceTest, ShortChestCountsOfAnOlderSaveAreFilledOutToEveryKind) {
  SmallCatalogue();
  // One list is short and the other empty; counts already there must keep their places, with zeros
  // added behind them.
  Cache().BoughtCollectionChests = {2, 1};
  G::userData->Currencies.QueuedChests.clear();
  Cards().OnPlayerDataLoaded();
  EXPECT_THAT(Cache().BoughtCollectionChests, ElementsAre(2, 1, 0, 0));
  EXPECT_THAT(G::userData->Currencies.QueuedChests, ElementsAre(0, 0, 0, 0));
}

TEST_F(CardCollectionServiceTest, TheDefaultGameHasSixCollectionsOfCardsThatEachHaveAPictureAndAName) {
  const auto& db = *G::dbService->db;
  ASSERT_GE(db.cardCollectionDBs.size(), 6u);
  // Ids have to match positions in the list, with no gaps or reordering.
  for (size_t i = 0; i < db.cardCollectionDBs.size(); ++i) EXPECT_EQ(db.cardCollectionDBs[i].id, static_cast<int>(i));
  EXPECT_EQ(db.collectionChestDBs.size(), 4u);
  EXPECT_GT(db.cardCollectionGeneralDB.giveMissingNthTime, 0);
  for (const CardDB& card : db.cardDBs) {
    // A card with more thresholds than there are divisors would log an error and fall back to its
    // base weight once enough copies are held.
    EXPECT_LE(card.cardMax.size(), db.cardCollectionGeneralDB.weightCoef.size()) << card.key;
    std::string collection;
    ASSERT_TRUE(Cards().GetCollectionKey(card.collection, collection));
    // The picture's name is built from the collection's key and the card's key, so changing either
    // one calls for a matching sprite.
    EXPECT_TRUE(G::asset->GetSprite("collectioncard_" + collection + "_" + card.key)) << card.key;
  }
}

}  // namespace
