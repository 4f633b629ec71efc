// What the window of one collection shows: its cards, whether it is complete and its reward; and what the wild-card
// use view needs: the player's wild cards and the collection's missing cards by their place.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "commerce/currency/currency_display_data.h"
#include "data/db/event_rows.h"
#include "events/card_collection/card_view_data.h"

struct SingleCardCollectionViewData {
  std::vector<CardViewData> Cards;  // In table order.
  bool Completed = false;
  std::string CollectionKey;
  std::vector<CurrencyDisplayData> CollectionReward;
};

struct SingleCardCollectionWindowData {
  int CollectionId = 0;
  SingleCardCollectionViewData CollectionViewData;
};

struct WildCardUseViewData {
  int64_t WildCards = 0;
  std::map<int, CardDB> MissingCards;  // By the card's place in its collection.
};
