// The rules of the card collections: chests open into weighted card draws, complete collections pay once, and the
// windows get their figures from here. Everything it keeps is in the save; nothing here saves by itself.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "data/db/event_rows.h"
#include "events/card_collection/card_view_data.h"
#include "events/card_collection/collection_chest_type.h"

struct CardCollectionData;

class CardCollectionService {
 public:
  // True while a chain of chest and collection windows is on screen; flows that could start one wait for it.
  bool ChestClaimInProgress = false;

  void OnPlayerDataLoaded();
  void Reset() { ChestClaimInProgress = false; }

  // --- Chests
  // Opens the first queued chest, lowest kind first, and shows its cards.
  bool TryClaimChest();
  void ClaimChest(CollectionChestType type, std::vector<CardDB>& buffer);
  void GetCards(std::vector<CardDB>& buffer, const std::vector<ChestItem>& items, bool forceMissing) const;
  std::optional<CardDB> GetCard(CardRarity type, bool forceMissing, std::vector<CardRarity>& forcedBuffer) const;
  bool GiveMissing(CardRarity type, std::vector<CardRarity>& forcedBuffer) const;
  std::optional<CardDB> GetFirstMissingCard(CardRarity type) const;
  void GetAllUnlockedCardsOfType(CardRarity type, std::vector<CardDB>& buffer) const;
  std::optional<CardDB> GetRandomCard(CardRarity type, const std::vector<CardDB>& unlockedCards) const;
  // One [start, end) range of weight for each card; returns the total.
  int FillProbabilityTable(const std::vector<CardDB>& unlockedCards, std::vector<std::pair<int, int>>& buffer) const;
  const CardCollectionGeneralDB& GetSettings() const;
  int GetChestItemCount(int chestType) const;
  void CountBoughtChest(int chestType);

  // --- Cards held
  void ClaimCards(const std::vector<CardDB>& cards);
  void ClaimCard(const CardDB& card, bool shouldAddToNew);
  bool AddCardToCollectionData(int cardId, int amount);
  const CardCollectionData* GetCardCollectionData(int cardId) const;
  bool TryFindCardCollectionData(int cardId, CardCollectionData& data) const;
  int OwnedCount(int cardId) const;

  // --- Collections
  // Pays the first complete, unclaimed and unlocked collection, and opens its window.
  bool TryClaimCollection();
  bool HasCollectionAllCards(int collectionId) const;
  void GetCollectionProgress(int collectionId, int& progress, int& max, bool& notification) const;
  bool GetCollectionCards(int collectionId, std::vector<CardDB>& buffer) const;
  bool IsCollectionUnlocked(int collectionId) const;
  bool IsCollectionsUnlocked(int& collectionUnlockLevel) const;
  void TryClearNewCards(int collectionId);

  // --- Views
  void GetCardViews(std::vector<CardViewData>& buffer, const std::vector<CardDB>& cards, bool single) const;
  bool GetCardView(const CardDB& cardDB, CardViewData& viewData, bool single) const;
  bool GetCollectionKey(int id, std::string& collectionKey) const;
  static std::string GetCollectionColorId(const std::string& collectionName);

  // How many cards of a collection there are taken to be when it has none.
  static constexpr int EmptyCollectionSize = 8;
};
