// Design rows of houses, rooms, slots and furniture.
#pragma once

#include "engine/core/fields.h"

// Describes houses, the furniture for them and the steps by which rooms are filled. Progression
// nests three deep, from a wrapper to a house to its room settings, while furniture is a flat
// table. The two sides meet through slotCategory, which is text, so a spelling that differs on one
// side finds no match.
struct HomeDecorHouseDB {
  int32_t index = 0;
  int32_t roomCount = 0;
  int32_t roomReadyCount = 0;
  bool available = false;
  FIELDS(index, roomCount, roomReadyCount, available)
};

struct HomeDecorFurnitureDB {
  // A stored number beside the text furnitureId. It need not equal the row's position, so do not
  // index the table with it unchecked.
  int32_t index = 0;
  std::string furnitureId;
  std::string shopCategory;
  std::string slotCategory;
  int32_t unlockLevel = 0;
  int32_t starCost = 0;
  int32_t gemCost = 0;
  int32_t stock = 0;
  bool isPaint = false;
  bool isPremium = false;
  int32_t bundleIndex = 0;
  FIELDS(index, furnitureId, shopCategory, slotCategory, unlockLevel, starCost, gemCost, stock, isPaint, isPremium,
         bundleIndex)
};

// The shop, slot and room lists share this type, so only the member name in DBWrapper tells them
// apart.
struct HomeDecorCategoryList {
  std::vector<std::string> categories;
  FIELDS(categories)
};

struct HomeDecorRoomProgressionSetting {
  int32_t roomIndex = 0;
  std::string roomCategory;
  int32_t slotIndex = 0;
  std::vector<int32_t> requirements;
  bool isMandatory = false;
  std::string slotCategory;
  std::string feedbackDialogCopy;
  FIELDS(roomIndex, roomCategory, slotIndex, requirements, isMandatory, slotCategory, feedbackDialogCopy)
};

struct HomeDecorHouseProgressionDB {
  int32_t houseIndex = 0;
  // The category appears here and again in each room setting, and nothing keeps the two equal.
  std::string roomCategory;
  std::vector<HomeDecorRoomProgressionSetting> roomProgression;
  FIELDS(houseIndex, roomCategory, roomProgression)
};

struct HomeDecorHouseProgressionDBWrapper {
  std::vector<HomeDecorHouseProgressionDB> houseProgression;
  FIELDS(houseProgression)
};

struct HomeDecorFurnitureGachaDB {
  // Whole numbers, so an entry cannot be a furnitureId, which is text.
  std::vector<int32_t> pool;
  FIELDS(pool)
};
