// The interface side of the card collections: turns the service's state into the records of the collection windows,
// opens those windows, follows every collection update, runs the wild-card flow and gives the lobby its entry.
// It keeps nothing of its own.
#pragma once

#include "engine/core/task.h"
#include "events/card_collection/card_view_data.h"
#include "events/card_collection/collection_badge_data.h"
#include "events/card_collection/single_collection_data.h"

class SingleCardCollectionWindow;
struct CardDB;
enum class UpdateType : int32_t;

// What the lobby's cards button shows.
struct CollectionsLobbyBadgeData {
  bool Unlocked = false;  // At least one collection is.
  int UnlockedLevel = 0;  // The lowest unlock level of all collections.
  bool Notification = false;
};

class CardCollectionHandler {
 public:
  std::vector<CollectionBadgeData> GetCardCollectionWindowData() const;
  bool GetCardCollectionBadgeView(int id, CollectionBadgeData& badgeView) const;
  void SetCollectionBadge(int id) const;
  void SetCollectionsBadges() const;
  void OnCollectionUpdated(UpdateType update, int target);

  void OpenCards();
  bool CanOpenCollection(int collectionId) const;
  void OpenSingleCollectionWindow(int collectionId);
  Task<> SetSingleCollectionWindow(int collectionId);
  Task<> SetSingleCollectionWindow(Ref<SingleCardCollectionWindow> window, int collectionId);
  // Sending and asking for cards go no further than the log.
  void SendCard(int id) const;
  void AskCard(int id) const;
  void GetLobbyBadge(CollectionsLobbyBadgeData& data) const;

  // --- Wild cards
  Task<> OpenWildCardInfoPopup(int collectionId);
  void TryStartWildCardUsage(int collectionId);
  void OpenWildCardUseView(WildCardUseViewData viewData);
  // Spends one wild card on the card; false when none could be spent.
  bool TryUseWildCard(const CardDB& card, CardViewData& viewData);
  void OnWildCardUsed(const CardDB& card, const CardViewData& viewData);
};
