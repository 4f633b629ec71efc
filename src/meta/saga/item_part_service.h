// Finds item parts among rewards, and turns full sets of them into their items.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "meta/saga/item_part_data.h"

class ItemPartService {
 public:
  // Each appends the parts that it finds and is true if there were any. alreadyAdded: the rewards were deposited.
  bool CheckForItemParts(const std::vector<PlayerCurrencyContainer>& rewards, std::vector<ItemPartData>& itemParts,
                         bool alreadyAdded) const;
  bool CheckForItemParts(const std::vector<PlayerCurrency>& rewards, std::vector<ItemPartData>& itemParts,
                         bool alreadyAdded) const;
  void TryCompleteItems(const std::string& source);
};
