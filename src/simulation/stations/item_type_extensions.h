// Maps hand items to their stations and their visuals.
#pragma once

#include "simulation/stations/item_type.h"
#include "simulation/stations/station_type.h"

namespace ItemTypeExtensions {

std::optional<StationType> FindStationType(ItemType type);
// These three throw std::out_of_range where there is no answer.
std::string GetAddressableKey(ItemType type, int stationLevel);
StationType GetStationType(ItemType type);
ItemType GetItemType(StationType type);
bool HasProduct(StationType type);

// What the ice and cocktail stations make depends on the spa's other drinks. Without a location: the running level's.
ItemType GetIcedItemType(int location);
ItemType GetIcedItemType();
ItemType GetCocktailItemType(int location);
ItemType GetCocktailItemType();
ItemType CombineResultWithIce(StationType type);
ItemType CombineResultWithCocktail(StationType type);

}  // namespace ItemTypeExtensions
