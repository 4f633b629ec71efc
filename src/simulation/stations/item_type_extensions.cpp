#include "simulation/stations/item_type_extensions.h"

#include "engine/core/not_built.h"

auto ItemTypeExtensions::GetIcedItemType() -> ItemType {
  NOT_BUILT();
  return {};
}

auto ItemTypeExtensions::GetCocktailItemType() -> ItemType {
  NOT_BUILT();
  return {};
}
