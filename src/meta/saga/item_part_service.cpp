/*
 * Works out, for the item parts in a reward list, how many were held before and how many the
 * reward adds, and separately turns full sets of held parts into their items. The container
 * overload picks containers by type and passes their contents to the currency overload, which
 * appends to the caller's list. Held parts are counted under the single currency type ItemPart,
 * with the item's own type as the id.
 */
#include "meta/saga/item_part_service.h"

#include "app/g.h"
#include "app/game_support.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/db/saga_rows.h"
#include "services/tracking/tracking_handler.h"

namespace {

int64_t PartsHeld(CurrencyType item) { return G::playerCurrencyService->GetCount(CurrencyType::ItemPart, ToInt(item)); }

}  // namespace

bool ItemPartService::CheckForItemParts(const std::vector<PlayerCurrencyContainer>& rewards,
                                        std::vector<ItemPartData>& itemParts, bool alreadyAdded) const {
  bool found = false;
  for (const PlayerCurrencyContainer& container : rewards) {
    if (container.Type != PlayerCurrencyContainer::ContainerType::ItemPart) continue;
    // The |= does not short-circuit, so later containers are still scanned and appended after a
    // match.
    found |= CheckForItemParts(container.Items, itemParts, alreadyAdded);
  }
  return found;
}

bool ItemPartService::CheckForItemParts(const std::vector<PlayerCurrency>& rewards,
                                        std::vector<ItemPartData>& itemParts, bool alreadyAdded) const {
  const size_t before = itemParts.size();
  for (const PlayerCurrency& reward : rewards) {
    if (reward.type != CurrencyType::ItemPart) continue;
    const auto item = static_cast<CurrencyType>(reward.id);
    // With alreadyAdded the held count includes this reward, so it is taken off again: 12 held
    // after a reward of 5 gives a start of 7.
    const int64_t starting = PartsHeld(item) - (alreadyAdded ? reward.count : 0);
    itemParts.push_back({PlayerCurrency::ItemPart(starting, item), reward});
  }
  // Compared with the size on entry, because the caller's list may already hold entries.
  return itemParts.size() > before;
}

void ItemPartService::TryCompleteItems(const std::string& source) {
  std::vector<PlayerCurrency> costs, items;
  for (const ItemPartDB& recipe : G::dbService->db->itemPartDBs) {
    // Integer division counts whole sets and leaves the rest held: 25 parts at 10 a set make 2
    // items and cost 20. A required amount of 0 or less gives no sets instead of dividing by zero.
    const int64_t sets = recipe.requiredAmount > 0 ? PartsHeld(recipe.type) / recipe.requiredAmount : 0;
    if (sets <= 0) continue;
    const auto reason = CurrencyOperationContext::ItemPartAssemble(recipe.type);
    items.emplace_back(recipe.type, sets);
    costs.push_back(PlayerCurrency::ItemPart(sets * recipe.requiredAmount, recipe.type));
    G::playerCurrencyService->TryDeposit(items.back(), reason);
    G::playerCurrencyService->TryWithdraw({reason, costs.back()});
  }
  if (!items.empty()) G::gameSupport->trackingHandler->TrackItemPartsConverted(costs, items, source);
}
