/*
 * Translates between items, the stations that make them and the keys of their hand-held models.
 * ProducerOf maps an item to its station, and Products inverts that mapping once for lookups the
 * other way. Ice and Cocktail are exceptions, because their product depends on which other
 * stations the location unlocks; GetItemType works those out through FirstCombination instead of
 * the table. Lookups that must succeed throw std::out_of_range, while FindStationType returns an
 * empty optional.
 */
#include "simulation/stations/item_type_extensions.h"

#include <map>

#include "app/g.h"
#include "data/db/db_service.h"
#include "data/db/station_rows.h"
#include "framework/util/util.h"
#include "simulation/customers/toddler_balloon.h"
#include "simulation/level/level_data_storage.h"

namespace {

// An item is made at the station of its own name, unless it is listed here.
std::optional<StationType> ProducerOf(ItemType item) {
  using S = StationType;
  using enum ItemType;
  // Several items may share a station, as both iced drinks do with Ice, so this map cannot simply
  // be turned round.
  static const std::map<ItemType, S> irregular = {{Latte, S::Milk},
                                                  {SpiceTea, S::Spices},
                                                  {IceLemonade, S::Ice},
                                                  {IceCoconutWater, S::Ice},
                                                  {ChocCroissant, S::Chocolate},
                                                  {GrapeIceCream, S::IceCream},
                                                  {AvocadoSalad, S::Avocado},
                                                  {ChocolateBun, S::HotChocolate},
                                                  {CinnamonBun, S::CinnamonBuns},
                                                  {LemonadeCocktail, S::Cocktail},
                                                  {ItemA, S::StationItemA},
                                                  {ItemB, S::StationItemB},
                                                  {ItemBC, S::StationItemC},
                                                  {ItemD, S::StationItemD},
                                                  {ItemE, S::StationItemE},
                                                  {ItemEF, S::StationItemF},
                                                  {ItemG, S::StationItemG},
                                                  {ItemH, S::StationItemH},
                                                  {StrawberryScones, S::StrawberryJam},
                                                  {PetFood, S::CustomerStatusPetFood},
                                                  {ToddlerBalloon, S::CustomerStatusBalloon}};
  // Rejects numbers cast from outside the enum before their names are looked up. None is let
  // through.
  if (item < None || item > ToddlerBalloon) return std::nullopt;
  const auto found = irregular.find(item);
  // An unlisted item such as Coffee is matched by its enum name. If no station has that name, the
  // result is empty.
  return found != irregular.end() ? found->second : ParseEnum<S>(EnumName(item));
}

const std::map<StationType, ItemType>& Products() {
  // Built on the first call and kept, so later lookups don't parse the names again.
  static const auto products = [] {
    std::map<StationType, ItemType> byStation;
    for (const ItemType item : EnumValues<ItemType>()) {
      if (item == ItemType::None || item == ItemType::WakeUp) continue;
      // The first item to claim a station stays, because emplace doesn't overwrite. For Ice that
      // is one fixed drink, whatever the location, which is why GetItemType handles Ice before it
      // reads this table.
      if (const auto station = ProducerOf(item)) byStation.emplace(*station, item);
    }
    return byStation;
  }();
  return products;
}

std::string HandKey(ItemType item) {
  using enum ItemType;
  switch (item) {
    case EssentialOil: return "hand_essential_oil";
    case GoulashSoup: return "hand_item_goulash";
    case ChocCroissant: return "hand_item_croissant_choc";
    case StationBStationItem: return "hand_item_stationb_item";
    default: break;
  }
  // These names keep their words together: BathSalt gives "hand_item_bathsalt", while HerbalTea
  // gives "hand_item_herbal_tea". StationBStationItem also lies between ItemA and ItemH, but the
  // switch has already returned its key.
  const bool isOneWord = item == BathSalt || item >= PetFood || (item >= ItemA && item <= ItemH);
  return "hand_item_" + (isOneWord ? ToLower(EnumName(item)) : Util::ToSnakeCase(EnumName(item)));
}

// The first of the spa's stations whose product can be combined decides.
ItemType FirstCombination(int location, ItemType (*combine)(StationType)) {
  // Without unlock data for the location the result is None, the same as when no station combines.
  if (const auto unlocks = G::dbService->GetStationUnlockDBFrom(location)) {
    for (const StationUnlockConfig& config : unlocks->unlockConfigs) {
      if (const ItemType result = combine(config.stationType); result != ItemType::None) return result;
    }
  }
  return ItemType::None;
}

// Location 0 stands in when there is no level data storage.
int RunningLocation() { return G::levelDataStorage ? G::levelDataStorage->LevelInfo.Location : 0; }

}  // namespace

namespace ItemTypeExtensions {

// The level is appended to the hand key, so CinnamonBun at level 2 gives
// "hand_item_cinnamon_bun_2". None and WakeUp throw, as do values outside the enum.
std::string GetAddressableKey(ItemType type, int stationLevel) {
  if (type <= ItemType::None || type == ItemType::WakeUp || type > ItemType::ToddlerBalloon) {
    throw std::out_of_range(fmt::format("type: {} cannot be carried", type));
  }
  return fmt::format("{}_{}", HandKey(type), stationLevel);
}

std::optional<StationType> FindStationType(ItemType type) { return ProducerOf(type); }

StationType GetStationType(ItemType type) {
  if (const auto station = ProducerOf(type)) return *station;
  throw std::out_of_range(fmt::format("type: no station makes {}", type));
}

ItemType GetItemType(StationType type) {
  if (type == StationType::None) return ItemType::None;
  // Ice and Cocktail can return None without throwing, when nothing unlocked at the running
  // location combines with them.
  if (type == StationType::Ice) return GetIcedItemType();
  if (type == StationType::Cocktail) return GetCocktailItemType();
  if (!HasProduct(type)) throw std::out_of_range(fmt::format("type: the station {} makes no item", type));
  return Products().at(type);
}

// This ignores the location: Ice counts as having a product even where GetItemType returns None
// for it.
bool HasProduct(StationType type) { return Products().contains(type); }

ItemType GetIcedItemType(int location) { return FirstCombination(location, CombineResultWithIce); }

ItemType GetIcedItemType() { return GetIcedItemType(RunningLocation()); }

ItemType GetCocktailItemType(int location) { return FirstCombination(location, CombineResultWithCocktail); }

ItemType GetCocktailItemType() { return GetCocktailItemType(RunningLocation()); }

ItemType CombineResultWithIce(StationType type) {
  if (type == StationType::Lemonade) return ItemType::IceLemonade;
  return type == StationType::CoconutWater ? ItemType::IceCoconutWater : ItemType::None;
}

ItemType CombineResultWithCocktail(StationType type) {
  return type == StationType::Lemonade ? ItemType::LemonadeCocktail : ItemType::None;
}

}  // namespace ItemTypeExtensions
