/*
 * Sells furniture for stars or gems and answers questions about stock, ownership and unlock
 * levels. Furniture rows come from the database service, while the counts of pieces bought and
 * owned live in the save record reached through HomeDecorManager::Data(). A purchase checks stock,
 * withdraws the price, raises the bought count, deposits the piece and then reports it to
 * tracking. The two refresh methods rebuild lists that are stored on HomeDecorManager, so those
 * lists show the state at the last refresh, and TryPurchaseFurniture does not call either method
 * itself.
 */
#include "meta/home_decor/home_decor_shop_manager.h"

#include "app/g.h"
#include "app/game_support.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/save/save_batch.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"

namespace {

// The entry of a per-furniture array of the save, or 0 past its end.
int Entry(const std::vector<int32_t>& counts, int furnitureIndex) {
  // The arrays may be shorter than the furniture table, and a missing entry means none. With 3
  // entries, index 2 reads the last one, while 3 and -1 both give 0.
  return furnitureIndex >= 0 && furnitureIndex < static_cast<int>(counts.size()) ? counts[furnitureIndex] : 0;
}

// PaysInStars picks the currency here and also the failure reason in TryPurchaseFurniture, so the
// two agree.
PlayerCurrency PriceOf(const HomeDecorFurnitureDB& row) {
  return HomeDecorShopManager::PaysInStars(row) ? PlayerCurrency::Stars(row.starCost)
                                                : PlayerCurrency::Gems(row.gemCost);
}

}  // namespace

// The save is read through the manager each time, so a cloud load never leaves the shop counting into an old record.
void HomeDecorShopManager::DoInitialize() {
  // Both refreshes go through the global services and HomeDecorManager, so these must exist before
  // this runs.
  RefreshPurchasableFurnitureNotification();
  RefreshInventoryReadyFurnitureNotification();
}

// The result is written on every path, and the return value is true only for Success. slotIndex
// has no effect on the sale; it is just passed on to tracking.
bool HomeDecorShopManager::TryPurchaseFurniture(int furnitureIndex, int slotIndex,
                                                FurniturePurchaseResult& furniturePurchaseResult) {
  const auto row = G::dbService->GetFurnitureDB(furnitureIndex);
  const int stock = GetFurnitureRemainingStock(furnitureIndex);
  // An index without a row also ends here, as InsufficientStock. The stock call above is fine with
  // such an index because it returns 0 for it.
  if (!row || stock < 1) {
    furniturePurchaseResult = FurniturePurchaseResult::InsufficientStock;
    return false;
  }
  // The price, the stock and the piece reach the disk in one write, so a kill neither charges for nothing nor sells
  // the piece twice.
  const SaveBatch batch;
  // Comes before any count changes, so a refused payment leaves the stock as it was.
  if (!G::playerCurrencyService->TryWithdraw({CurrencyOperationContext::FurnitureBuy(), PriceOf(*row)})) {
    furniturePurchaseResult =
        PaysInStars(*row) ? FurniturePurchaseResult::InsufficientStars : FurniturePurchaseResult::InsufficientGems;
    return false;
  }
  HomeDecorData& home = HomeDecorManager::Data();
  // The array grows on demand. With 4 entries and index 6 it is resized to 7, the new entries 4 to
  // 6 start at 0, and entry 6 then becomes 1.
  if (furnitureIndex >= static_cast<int>(home.furniturePurchaseCounts.size())) {
    home.furniturePurchaseCounts.resize(furnitureIndex + 1, 0);
  }
  // Counts pieces bought, not pieces held: remaining stock is worked out from this array, while
  // GetFurnitureOwnedCount reads furnitureInventoryArray.
  ++home.furniturePurchaseCounts[furnitureIndex];
  const PlayerCurrency piece(CurrencyType::Furniture, 1, furnitureIndex);
  G::playerCurrencyService->TryDeposit(piece, CurrencyOperationContext::FurnitureBuy());
  G::gameSupport->trackingHandler->TrackHomeDecorEconomyEvent(piece, *row, slotIndex);
  furniturePurchaseResult = FurniturePurchaseResult::Success;
  return true;
}

int HomeDecorShopManager::GetFurnitureRemainingStock(int furnitureIndex) const {
  const auto row = G::dbService->GetFurnitureDB(furnitureIndex);
  if (!row) return 0;
  // With a stock of 3 and 1 bought, 2 remain. If the table's stock is later lowered below the
  // bought count, the clamp gives 0 and not a negative number.
  return std::max(row->stock - Entry(HomeDecorManager::Data().furniturePurchaseCounts, furnitureIndex), 0);
}

int HomeDecorShopManager::GetFurnitureOwnedCount(int furnitureIndex) const {
  return Entry(HomeDecorManager::Data().furnitureInventoryArray, furnitureIndex);
}

int HomeDecorShopManager::GetFurnitureUnlockLevel(int furnitureIndex) const {
  const auto row = G::dbService->GetFurnitureDB(furnitureIndex);
  return row ? row->unlockLevel : 0;
}

bool HomeDecorShopManager::CheckFurnitureUnlocked(int furnitureIndex) const {
  // The comparison is strict: a piece with unlock level 10 is still locked when the highest level
  // is 10 and opens at 11. An unknown index has level 0.
  return GetFurnitureUnlockLevel(furnitureIndex) < G::sagaMapService->GetMaxTotalUnlockedLevel();
}

std::vector<HomeDecorFurnitureDB> HomeDecorShopManager::GetFurnitureUnlockedOnLevel(int currentLevelIndex) const {
  std::vector<HomeDecorFurnitureDB> rows;
  for (const HomeDecorFurnitureDB& row : G::dbService->GetFurnitureDB()) {
    // Matches this exact level only, so pieces unlocked earlier are left out. The rows are
    // returned as copies.
    if (row.unlockLevel == currentLevelIndex) rows.push_back(row);
  }
  return rows;
}

bool HomeDecorShopManager::CheckSlotCategoryValidInRoom(std::string_view roomCategory,
                                                        std::string_view slotCategory) const {
  const auto slots = G::dbService->GetRoomProgressionDBList(roomCategory);
  // A room category with no rows gives false.
  return std::ranges::any_of(slots, [&](const auto& slot) { return slot->slotCategory == slotCategory; });
}

bool HomeDecorShopManager::CheckSlotCategoryValidInRoom(const HouseInfoData& houseInfoData,
                                                        std::string_view slotCategory) const {
  // Asks the manager about a particular house's data, where the overload above looks only at the
  // progression table.
  return G::homeDecorManager->IsSlotCategoryExistsInRoom(houseInfoData, slotCategory);
}

std::string HomeDecorShopManager::GetShopCategoryName(int furnitureIndex) const {
  const auto row = G::dbService->GetFurnitureDB(furnitureIndex);
  return Zoq::Copy()->GetCopy("Popup_Meta_Shop_Shop_Category_Tab_" + (row ? row->shopCategory : ""));
}

void HomeDecorShopManager::RefreshPurchasableFurnitureNotification() {
  HomeDecorManager& manager = *G::homeDecorManager;
  // Both lists are rebuilt from nothing, or pieces no longer affordable would stay in them.
  manager.purchasableFurnitureIndexes.clear();
  manager.purchasableFurnitureSlotCategories.clear();
  for (const HomeDecorFurnitureDB& row : G::dbService->GetFurnitureDB()) {
    // Rows without a star price are skipped, so a piece sold only for gems is never listed. Each
    // row is tested alone against the whole balance: with 5 stars, two pieces costing 4 each are
    // both listed, though only one can be bought.
    if (!CheckFurnitureUnlocked(row.index) || GetFurnitureRemainingStock(row.index) < 1 || row.starCost <= 0 ||
        !G::playerCurrencyService->CanWithdraw(PlayerCurrency::Stars(row.starCost))) {
      continue;
    }
    manager.purchasableFurnitureIndexes.push_back(row.index);
    Util::SafeAdd(manager.purchasableFurnitureSlotCategories, row.slotCategory);
  }
}

void HomeDecorShopManager::RefreshInventoryReadyFurnitureNotification() {
  HomeDecorManager& manager = *G::homeDecorManager;
  manager.inventoryReadyFurnitureSlotCategories.clear();
  const auto& owned = HomeDecorManager::Data().furnitureInventoryArray;
  for (int index = 0; index < static_cast<int>(owned.size()); ++index) {
    // Owning a piece is not enough; the manager must also report at least one as available.
    if (owned[index] <= 0 || manager.GetAvailableFurnitureCount(index) <= 0) continue;
    // The position in the save array is the furniture index, and an entry whose row is not in the
    // table is skipped.
    if (const auto row = G::dbService->GetFurnitureDB(index)) {
      Util::SafeAdd(manager.inventoryReadyFurnitureSlotCategories, row->slotCategory);
    }
  }
}
