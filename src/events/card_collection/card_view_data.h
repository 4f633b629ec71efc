// What one card widget shows: which card of which collection, how rare, how many are held and whether it is new.
#pragma once

#include <string>

struct CardViewData {
  std::string CollectionKey;
  std::string Key;
  int32_t CardId = 0;
  int32_t Rarity = 0;  // A CardRarity.
  int32_t Amount = 0;  // One for a card drawn from a chest; the copies held in a collection's window.
  bool New = false;
};
