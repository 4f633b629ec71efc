#include "simulation/stations/item_type_extensions.h"

#include "engine/core/not_built.h"

std::string ItemTypeExtensions::GetAddressableKey(ItemType type, int stationLevel) {
  NOT_BUILT();
  return {};
}

auto ItemTypeExtensions::GetStationType(ItemType type) -> StationType {
  NOT_BUILT();
  return {};
}

auto ItemTypeExtensions::GetItemType(StationType type) -> ItemType {
  NOT_BUILT();
  return {};
}

auto ItemTypeExtensions::GetIcedItemType(int location) -> ItemType {
  NOT_BUILT();
  return {};
}

auto ItemTypeExtensions::GetIcedItemType() -> ItemType {
  NOT_BUILT();
  return {};
}

auto ItemTypeExtensions::GetCocktailItemType(int location) -> ItemType {
  NOT_BUILT();
  return {};
}

auto ItemTypeExtensions::GetCocktailItemType() -> ItemType {
  NOT_BUILT();
  return {};
}

auto ItemTypeExtensions::CombineResultWithIce(StationType type) -> ItemType {
  NOT_BUILT();
  return {};
}

auto ItemTypeExtensions::CombineResultWithCocktail(StationType type) -> ItemType {
  NOT_BUILT();
  return {};
}
