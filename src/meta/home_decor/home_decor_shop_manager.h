// The rules of the furniture shop: the table in force, prices, stock, unlocks, the purchase itself, and which slot
// categories have something to buy or to place.
#pragma once

#include "data/db/home_decor_rows.h"
#include "engine/core/fields.h"

struct HouseInfoData;

ENUM(FurniturePurchaseResult, None, Success, InsufficientStars, InsufficientGems, InsufficientStock);

class HomeDecorShopManager {
 public:
  void DoInitialize();

  // Buys one piece against its stock. It neither checks the unlock level nor places the piece.
  bool TryPurchaseFurniture(int furnitureIndex, int slotIndex, FurniturePurchaseResult& furniturePurchaseResult);
  int GetFurnitureRemainingStock(int furnitureIndex) const;
  int GetFurnitureOwnedCount(int furnitureIndex) const;
  int GetFurnitureUnlockLevel(int furnitureIndex) const;
  bool CheckFurnitureUnlocked(int furnitureIndex) const;
  // The furniture that opens on that level, numbered from 1.
  std::vector<HomeDecorFurnitureDB> GetFurnitureUnlockedOnLevel(int currentLevelIndex) const;
  bool CheckSlotCategoryValidInRoom(std::string_view roomCategory, std::string_view slotCategory) const;
  bool CheckSlotCategoryValidInRoom(const HouseInfoData& houseInfoData, std::string_view slotCategory) const;
  std::string GetShopCategoryName(int furnitureIndex) const;

  void RefreshPurchasableFurnitureNotification();
  void RefreshInventoryReadyFurnitureNotification();

  // Rows with no star price are sold for gems.
  static bool PaysInStars(const HomeDecorFurnitureDB& row) { return row.starCost != 0; }
};
