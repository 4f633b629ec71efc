// What the badge of one card collection shows: its progress, its lock, its news and its rewards.
#pragma once

#include "commerce/currency/currency_display_data.h"

struct CollectionBadgeData {
  int32_t Id = 0;
  std::string CollectionKey;
  int32_t Progress = 0;     // Cards owned.
  int32_t MaxProgress = 0;  // Cards in the collection.
  int32_t UnlockLevel = 0;
  bool Locked = false;        // The player has not reached UnlockLevel yet.
  bool Notification = false;  // An owned card is new.
  std::vector<CurrencyDisplayData> Rewards;
};
