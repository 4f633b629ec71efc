#include "meta/saga/item_part_service.h"

#include "engine/core/not_built.h"

bool ItemPartService::CheckForItemParts(const std::vector<PlayerCurrencyContainer>& rewards,
                                        std::vector<ItemPartData>& itemParts, bool alreadyAdded) const {
  NOT_BUILT();
  return {};
}

bool ItemPartService::CheckForItemParts(const std::vector<PlayerCurrency>& rewards,
                                        std::vector<ItemPartData>& itemParts, bool alreadyAdded) const {
  NOT_BUILT();
  return {};
}

void ItemPartService::TryCompleteItems(const std::string& source) { NOT_BUILT(); }
