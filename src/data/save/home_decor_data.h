// The saved home: furniture owned and placed, and the rooms completed.
#pragma once

#include "engine/core/fields.h"

// Stores home progress as indexes, with a house and room pair as the shared way to name a room.
// HomeDecorData mixes two kinds of list: inventory, purchase counts and offline claims are found
// by position, while placed decorations and room progress carry their indexes inside the entry and
// have to be searched.
struct HouseInfoData {
  int32_t houseIndex = 0;
  int32_t roomIndex = 0;
  FIELDS(houseIndex, roomIndex)

  bool IsEquals(const HouseInfoData& other) const {
    // Both parts must match: house 1, room 0 is not house 0, room 0.
    return houseIndex == other.houseIndex && roomIndex == other.roomIndex;
  }
};

struct AppliedDecorationData {
  int32_t houseIndex = 0;
  int32_t roomIndex = 0;
  int32_t slotIndex = 0;
  int32_t furnitureIndex = 0;
  FIELDS(houseIndex, roomIndex, slotIndex, furnitureIndex)
};

struct HouseProgressData {
  HouseInfoData houseInfo;
  bool isMandatoryCompleted = false;
  FIELDS(houseInfo, isMandatoryCompleted)
};

struct HomeDecorData {
  bool unlocked = false;
  // Defaults to house 0, room 0, so the value alone cannot tell a fresh save from one that stored
  // that room.
  HouseInfoData lastUnlockedHouseInfo;
  std::vector<int32_t> furnitureInventoryArray;  // By furniture index.
  std::vector<int32_t> furniturePurchaseCounts;  // By furniture index.
  std::vector<AppliedDecorationData> appliedDecorationData;
  std::vector<HouseProgressData> HouseProgressDatas;
  // Empty in a fresh save, so check the size before indexing by house.
  std::vector<int64_t> locationLastClaimOfflineEarning;  // Unix seconds, by house.
  bool freeStarsGiven = false;
  bool hasVisitRoomOnce = false;
  bool hasVisitHouseOnce = false;
  bool waitingForNewRoom = false;
  std::vector<int32_t> recentlyUnlockedFurnitureIndexes;
  std::vector<std::string> slotCategoryNewApplicableFurniture;
  bool showRoomSelectionCompletedAnimation = false;
  bool showHouseSelectionCompletedAnimation = false;
  FIELDS(unlocked, lastUnlockedHouseInfo, furnitureInventoryArray, furniturePurchaseCounts, appliedDecorationData,
         HouseProgressDatas, locationLastClaimOfflineEarning, freeStarsGiven, hasVisitRoomOnce, hasVisitHouseOnce,
         waitingForNewRoom, recentlyUnlockedFurnitureIndexes, slotCategoryNewApplicableFurniture,
         showRoomSelectionCompletedAnimation, showHouseSelectionCompletedAnimation)
};
