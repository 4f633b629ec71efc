/*
 * Turns queued chests into cards, keeps the count of each card held, pays for full collections and
 * builds the card views. A chest runs from TryClaimChest through ClaimChest and GetCards, where
 * each draw is either a forced missing card or a weighted one, and ends in ClaimCards, which
 * updates the held cards and the new marks. The state lives in G::userData, in CardCollectionCache
 * and Currencies.QueuedChests, and OnPlayerDataLoaded puts the chest lists in shape after a load.
 * Changes are made first and announced through F afterwards, so listeners read the finished state.
 */
#include "events/card_collection/card_collection_service.h"

#include <algorithm>
#include <climits>

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_extensions.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "events/card_collection/update_type.h"
#include "events/reward_icon_style.h"
#include "meta/saga/saga_map_service.h"

namespace {

// The lists of queued and of bought chests are indexed by chest kind, so both are padded to this
// length. A longer list is left as it is.
constexpr int ChestKinds = 4;

const DBWrapper& Db() { return *G::dbService->db; }
CardCollectionCache& Cache() { return G::userData->CardCollectionCache; }
int HighestLevel() { return G::sagaMapService->GetMaxTotalUnlockedLevel(); }

// A collection's id is its position in the table. The pointer leads into the table itself, and an
// id outside it gives null.
const CardCollectionDB* FindCollection(int id) {
  const auto& collections = Db().cardCollectionDBs;
  if (id < 0 || id >= std::ssize(collections)) return nullptr;
  return &collections[id];
}

// Older saves may hold fewer chest kinds than the game has now.
void PadToChestKinds(std::vector<int32_t>& counts) {
  // Missing kinds are added at the end with zero and existing counts stay: {2, 1} becomes {2, 1,
  // 0, 0}.
  if (std::ssize(counts) < ChestKinds) counts.resize(ChestKinds, 0);
}

// The chests waiting are opened one after another at the next return to the lobby, and each grant adds one, so a
// player never has more than a few waiting. A count past this, which only damage writes, would hold the player in the
// chests' windows for good: it is read as this many.
constexpr int32_t kMostQueuedChests = 99;

// Works in place and trims from above: 250 becomes 99 and 99 stays. Zero or negative counts are
// left alone, since TryClaimChest looks for a count of at least 1.
void BoundQueuedChests(std::vector<int32_t>& counts) {
  for (int32_t& count : counts) {
    if (count <= kMostQueuedChests) continue;
    Log::Warning("The save's {} chests waiting of one kind are read as {}", count, kMostQueuedChests);
    count = kMostQueuedChests;
  }
}

bool Contains(const std::vector<int32_t>& list, int value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace

// Bought counts are padded but not bounded: they feed the every-nth test in ClaimChest and hold no
// chests waiting to open.
void CardCollectionService::OnPlayerDataLoaded() {
  PadToChestKinds(Cache().BoughtCollectionChests);
  PadToChestKinds(G::userData->Currencies.QueuedChests);
  BoundQueuedChests(G::userData->Currencies.QueuedChests);
}

// --- Chests

bool CardCollectionService::TryClaimChest() {
  auto& queued = G::userData->Currencies.QueuedChests;
  const auto first = std::ranges::find_if(queued, [](int32_t count) { return count >= 1; });
  if (first == queued.end()) return false;

  std::vector<CardDB> cards;
  // The position in the list is the chest kind. With {0, 0, 2, 1} queued, kind 2 is opened and {0,
  // 0, 1, 1} remains.
  const auto kind = static_cast<CollectionChestType>(first - queued.begin());
  {
    // The chest leaves the queue in the save that holds its cards, or a kill could open it twice or for nothing.
    const SaveBatch batch;
    --*first;
    ClaimChest(kind, cards);
    G::Save(false);
  }
  // Sent after the batch's scope has closed. The target is a filler, as the handler refreshes
  // every badge on a ChestClaim.
  F::CollectionUpdated(UpdateType::ChestClaim, 0);
  F::OpenCardsClaimPopupWindow(kind, cards);
  return true;
}

void CardCollectionService::ClaimChest(CollectionChestType type, std::vector<CardDB>& buffer) {
  const auto& chests = Db().collectionChestDBs;
  const auto chest = std::ranges::find(chests, type, &CollectionChestDB::Chest);
  // A kind without a row in the table claims nothing and leaves the buffer as it was.
  if (chest == chests.end()) return;

  // A legendary chest hands out a missing card on the first one bought and then on every nth, once past the cap.
  const auto& settings = GetSettings();
  const auto& bought = Cache().BoughtCollectionChests;
  const int index = static_cast<int>(type);
  const int boughtCount = index < std::ssize(bought) ? bought[index] : 0;
  // With giveMissingNthTime 5, the bought counts 1, 5 and 10 are on turn, while 2, 3 and 4 are
  // not. The setting is tested for being above 0 first because a remainder by zero is undefined.
  const bool onTurn =
      boughtCount == 1 || (settings.giveMissingNthTime > 0 && boughtCount % settings.giveMissingNthTime == 0);
  // The cap itself is still excluded: with a cap of 30, forcing begins at level 31.
  const bool forceMissing =
      type == CollectionChestType::Legendary && HighestLevel() > settings.giveMissingLevelCap && onTurn;

  // GetCards appends and ClaimCards then claims the whole buffer, so the caller must pass it in
  // empty; a card already in it would be claimed too.
  GetCards(buffer, chest->Items, forceMissing);
  ClaimCards(buffer);
}

// All of a chest's cards are drawn against the collection as it stood before the chest, so one chest may repeat a card.
void CardCollectionService::GetCards(std::vector<CardDB>& buffer, const std::vector<ChestItem>& items,
                                     bool forceMissing) const {
  // Shared by all draws of this chest, so it remembers which rarities have had their forced card.
  // It starts empty for the next chest.
  std::vector<CardRarity> forced;
  for (const ChestItem& item : items) {
    for (int i = 0; i < item.Amount; ++i) {
      // A rarity with no cards in the table yields nothing, so a chest can hand out fewer cards
      // than its items add up to.
      if (auto card = GetCard(item.Card, forceMissing, forced)) buffer.push_back(std::move(*card));
    }
  }
}

std::optional<CardDB> CardCollectionService::GetCard(CardRarity type, bool forceMissing,
                                                     std::vector<CardRarity>& forcedBuffer) const {
  // GiveMissing uses up the rarity's turn when it returns true, so it must be asked once per draw
  // and only when forcing is on.
  if (forceMissing && GiveMissing(type, forcedBuffer)) return GetFirstMissingCard(type);
  std::vector<CardDB> pool;
  GetAllUnlockedCardsOfType(type, pool);
  return GetRandomCard(type, pool);
}

// At most one card of each listed rarity is forced in a chest: the first one drawn.
bool CardCollectionService::GiveMissing(CardRarity type, std::vector<CardRarity>& forcedBuffer) const {
  if (std::ranges::find(forcedBuffer, type) != forcedBuffer.end()) return false;
  const auto& giveMissing = GetSettings().giveMissing;
  if (std::ranges::find(giveMissing, type) == giveMissing.end()) return false;
  forcedBuffer.push_back(type);
  return true;
}

// Takes the first card in table order that isn't held, without regard to weight. Once all cards of
// the rarity are held it falls back to a weighted draw.
std::optional<CardDB> CardCollectionService::GetFirstMissingCard(CardRarity type) const {
  std::vector<CardDB> pool;
  GetAllUnlockedCardsOfType(type, pool);
  for (const CardDB& card : pool) {
    if (OwnedCount(card.cardId) < 1) return card;
  }
  return GetRandomCard(type, pool);
}

// Locked collections are in the pool too: their cards count once the collection unlocks.
void CardCollectionService::GetAllUnlockedCardsOfType(CardRarity type, std::vector<CardDB>& buffer) const {
  for (const CardDB& card : Db().cardDBs) {
    if (card.rarity == type) buffer.push_back(card);
  }
}

// Picks the card whose range holds the roll. Weights 10, 0 and 5 give the ranges [0, 10), [10, 10)
// and [10, 15), so a roll of 12 takes the third card. An empty pool gives no card.
std::optional<CardDB> CardCollectionService::GetRandomCard(CardRarity, const std::vector<CardDB>& unlockedCards) const {
  if (unlockedCards.empty()) return std::nullopt;
  std::vector<std::pair<int, int>> table;
  const int total = FillProbabilityTable(unlockedCards, table);
  const int roll = total > 0 ? Random::Range(0, total) : 0;
  for (size_t i = 0; i < table.size(); ++i) {
    const auto [start, end] = table[i];
    if (start != end && start <= roll && roll < end) return unlockedCards[i];
  }
  // Reached when all weights are zero: each range is then empty and no roll can match, yet the
  // chest still owes a card.
  return unlockedCards.front();
}

// A card's weight falls with the copies held: the last threshold reached picks the divisor.
int CardCollectionService::FillProbabilityTable(const std::vector<CardDB>& unlockedCards,
                                                std::vector<std::pair<int, int>>& buffer) const {
  const auto& coefficients = GetSettings().weightCoef;
  int total = 0;
  for (const CardDB& card : unlockedCards) {
    const int owned = OwnedCount(card.cardId);
    int reached = -1;
    for (int i = 0; i < std::ssize(card.cardMax); ++i) {
      // The last match wins, so cardMax is expected in ascending order. With cardMax {1, 3, 5} and
      // 4 copies held, reached ends at 1; weightCoef {2, 4, 8} then turns a weight of 100 into 25.
      if (card.cardMax[i] <= owned) reached = i;
    }
    int weight = card.weight;
    if (reached >= 0) {
      if (reached < std::ssize(coefficients)) {
        // A divisor of 0 takes the card out of the draw instead of dividing by it. The division is
        // whole, so a weight of 3 over a divisor of 4 also ends at 0.
        weight = coefficients[reached] == 0 ? 0 : weight / coefficients[reached];
      } else {
        // With no divisor for the threshold, the card keeps its full weight and the draw goes on.
        Log::Error("Card {0} has more CardMax defined than Settings.WeightCoef!", card.cardId);
      }
    }
    // An entry is added even for zero weight, because GetRandomCard uses the same index for the
    // table and the cards.
    buffer.emplace_back(total, total + weight);
    total += weight;
  }
  return total;
}

const CardCollectionGeneralDB& CardCollectionService::GetSettings() const { return Db().cardCollectionGeneralDB; }

// Adds up the amounts in the chest's row, so items of 3 and 1 give 4; nothing is drawn. An unknown
// kind counts as 0.
int CardCollectionService::GetChestItemCount(int chestType) const {
  const auto& chests = Db().collectionChestDBs;
  const auto chest = std::ranges::find(chests, static_cast<CollectionChestType>(chestType), &CollectionChestDB::Chest);
  if (chest == chests.end()) return 0;
  int count = 0;
  for (const ChestItem& item : chest->Items) count += item.Amount;
  return count;
}

// ClaimChest treats a count of 1 as the first chest bought, so a purchase has to be counted before
// its chest is opened. A kind outside the list is ignored.
void CardCollectionService::CountBoughtChest(int chestType) {
  auto& bought = Cache().BoughtCollectionChests;
  PadToChestKinds(bought);
  if (chestType >= 0 && chestType < std::ssize(bought)) ++bought[chestType];
}

// --- Cards held

void CardCollectionService::ClaimCards(const std::vector<CardDB>& cards) {
  for (const CardDB& card : cards) ClaimCard(card, true);
}

void CardCollectionService::ClaimCard(const CardDB& card, bool shouldAddToNew) {
  // The order of the two conditions matters: the call on the left adds the card. Swapped, a card
  // claimed with shouldAddToNew false, as a wild card does, would not be added at all.
  if (AddCardToCollectionData(card.cardId, 1) && shouldAddToNew) Cache().NewCards.push_back(card.cardId);
}

// Returns true when the card had no record before, which is what makes it new; further copies
// raise the count and return false.
bool CardCollectionService::AddCardToCollectionData(int cardId, int amount) {
  auto& held = Cache().CardCollection;
  const auto record = std::ranges::find(held, cardId, &CardCollectionData::cardId);
  if (record != held.end()) {
    record->count += amount;
    return false;
  }
  held.push_back({.cardId = cardId, .count = amount});
  return true;
}

// The pointer leads into the CardCollection vector. Adding a record can move that vector's
// contents, so don't keep the pointer across a claim.
const CardCollectionData* CardCollectionService::GetCardCollectionData(int cardId) const {
  const auto& held = Cache().CardCollection;
  const auto record = std::ranges::find(held, cardId, &CardCollectionData::cardId);
  return record == held.end() ? nullptr : &*record;
}

// Leaves data untouched when the card has no record.
bool CardCollectionService::TryFindCardCollectionData(int cardId, CardCollectionData& data) const {
  const CardCollectionData* record = GetCardCollectionData(cardId);
  if (record) data = *record;
  return record != nullptr;
}

int CardCollectionService::OwnedCount(int cardId) const {
  const CardCollectionData* record = GetCardCollectionData(cardId);
  return record ? record->count : 0;
}

// --- Collections

bool CardCollectionService::TryClaimCollection() {
  const int level = HighestLevel();
  for (const CardCollectionDB& collection : Db().cardCollectionDBs) {
    // Cheap tests come first; the card lookup runs for collections that are unlocked and
    // unclaimed. One call pays one collection, so two complete ones need two calls.
    if (level < collection.unlockLevel || Contains(Cache().CollectionsClaimed, collection.id) ||
        !HasCollectionAllCards(collection.id)) {
      continue;
    }
    const auto style = RewardIconStyle(CurrencyDisplayShape::Below, Vec2(260, 210), 65, Vec2(260, 50));
    const auto displays = ConvertContainerToDisplays(collection.reward, style);
    // Skipped before it is noted as claimed, so the collection stays open for a later call.
    if (displays.empty()) continue;

    // The claim is noted before the deposit, whose currency change saves, so the reward is paid once.
    Cache().CollectionsClaimed.push_back(collection.id);
    G::playerCurrencyService->TryDeposit(collection.reward,
                                         CurrencyOperationContext::CardCollectionClaim(collection.id));
    // The handler answers CollectionClaim with a badge refresh and does not try another claim, so
    // the signal doesn't lead back here.
    F::CollectionUpdated(UpdateType::CollectionClaim, collection.id);
    F::OpenCollectionClaim(collection.key, displays);
    return true;
  }
  return false;
}

bool CardCollectionService::HasCollectionAllCards(int collectionId) const {
  std::vector<CardDB> cards;
  // all_of is true for an empty list, so without this return a collection with no cards would
  // count as complete and be paid.
  if (!GetCollectionCards(collectionId, cards)) return false;
  return std::ranges::all_of(cards, [&](const CardDB& card) { return GetCardCollectionData(card.cardId) != nullptr; });
}

// With 9 cards of which 4 are held, one of them new, this gives 4, 9 and true. The defaults set
// first are what a collection without cards reports.
void CardCollectionService::GetCollectionProgress(int collectionId, int& progress, int& max, bool& notification) const {
  progress = 0;
  max = EmptyCollectionSize;
  notification = false;
  std::vector<CardDB> cards;
  if (!GetCollectionCards(collectionId, cards)) return;
  max = static_cast<int>(cards.size());
  for (const CardDB& card : cards) {
    if (OwnedCount(card.cardId) < 1) continue;
    ++progress;
    notification = notification || Contains(Cache().NewCards, card.cardId);
  }
}

// Appends to the buffer and returns whether this call added anything, whatever the buffer held
// before. The range from 0 to INT_MAX takes in every card id from zero up.
bool CardCollectionService::GetCollectionCards(int collectionId, std::vector<CardDB>& buffer) const {
  const size_t before = buffer.size();
  for (const auto& card : G::dbService->FindCardsByCollectionAndID(collectionId, 0, INT_MAX)) buffer.push_back(*card);
  return buffer.size() > before;
}

bool CardCollectionService::IsCollectionUnlocked(int collectionId) const {
  const CardCollectionDB* collection = FindCollection(collectionId);
  return collection && collection->unlockLevel <= HighestLevel();
}

// The level reported is the lowest in the table whether reached or not: unlock levels 20, 35 and
// 50 give 20, with true at level 30 and false at level 10. An empty table gives false and INT_MAX.
bool CardCollectionService::IsCollectionsUnlocked(int& collectionUnlockLevel) const {
  collectionUnlockLevel = INT_MAX;
  const int level = HighestLevel();
  bool any = false;
  for (const CardCollectionDB& collection : Db().cardCollectionDBs) {
    collectionUnlockLevel = std::min(collectionUnlockLevel, collection.unlockLevel);
    any = any || collection.unlockLevel <= level;
  }
  return any;
}

void CardCollectionService::TryClearNewCards(int collectionId) {
  std::vector<CardDB> cards;
  GetCollectionCards(collectionId, cards);
  auto& newCards = Cache().NewCards;
  bool removed = false;
  for (const CardDB& card : cards) {
    const auto entry = std::ranges::find(newCards, card.cardId);
    if (entry == newCards.end()) continue;
    // Erasing one entry is enough, since ClaimCard marks a card when its record is first created
    // and later copies add no mark.
    newCards.erase(entry);
    removed = true;
  }
  // Sent when a mark was really removed, so showing a collection with nothing new causes no badge
  // refresh.
  if (removed) F::CollectionUpdated(UpdateType::CardViewed, collectionId);
}

// --- Views

void CardCollectionService::GetCardViews(std::vector<CardViewData>& buffer, const std::vector<CardDB>& cards,
                                         bool single) const {
  // A chest that draws one new card twice brings it once and a copy of it: only the first of them is new.
  std::vector<int32_t> shown;
  for (const CardDB& card : cards) {
    CardViewData view;
    // A card whose collection isn't in the table gets no view, so the buffer may grow by fewer
    // entries than there are cards.
    if (!GetCardView(card, view, single)) continue;
    if (single && Contains(shown, card.cardId)) view.New = false;
    shown.push_back(card.cardId);
    buffer.push_back(std::move(view));
  }
}

// With single the view stands for one drawn card and shows 1; without it, Amount is the number of
// copies held, which may be 0.
bool CardCollectionService::GetCardView(const CardDB& cardDB, CardViewData& viewData, bool single) const {
  viewData = {};
  std::string collectionKey;
  if (!GetCollectionKey(cardDB.collection, collectionKey)) return false;
  viewData = {.CollectionKey = collectionKey,
              .Key = cardDB.key,
              .CardId = cardDB.cardId,
              .Rarity = static_cast<int32_t>(cardDB.rarity),
              .Amount = single ? 1 : OwnedCount(cardDB.cardId),
              .New = Contains(Cache().NewCards, cardDB.cardId)};
  return true;
}

// An unknown id clears the key as well as returning false, so no earlier key is left in the
// string.
bool CardCollectionService::GetCollectionKey(int id, std::string& collectionKey) const {
  const CardCollectionDB* collection = FindCollection(id);
  collectionKey = collection ? collection->key : "";
  return collection != nullptr;
}

// The match is exact: "music" gives "9", while a key not in the list falls back to "1", the same
// as "beach".
std::string CardCollectionService::GetCollectionColorId(const std::string& collectionName) {
  static const std::pair<const char*, const char*> colours[] = {
      {"beach", "1"}, {"gardening", "2"}, {"cosmetics", "3"},    {"plants", "4"}, {"cooking", "5"},
      {"food", "6"},  {"culture", "7"},   {"farm_animals", "8"}, {"music", "9"},  {"toys", "10"}};
  for (const auto& [key, colour] : colours) {
    if (collectionName == key) return colour;
  }
  return "1";
}
