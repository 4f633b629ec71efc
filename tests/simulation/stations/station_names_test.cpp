/*
 * Checks the name and type tables of stations and items, and the rounding of a bill, without
 * starting a game. The name tests pair regular names with irregular ones, so a general rule cannot
 * replace the exceptions unnoticed. Types that have no entry must throw std::out_of_range.
 */
#include <gtest/gtest.h>

#include "simulation/stations/item_type_extensions.h"
#include "simulation/stations/register_checkout.h"
#include "simulation/stations/station_type_extensions.h"

TEST(StationNames, TemplatesFollowTheTypeExceptWhereIrregular) {
  const std::pair<StationType, const char*> names[] = {
      {StationType::HeadMassage, "station_head_massage_2"},
      {StationType::StationBStationItem, "station_station_b_station_item_2"},
      {StationType::CustomerStatusPetFood, "station_customer_status_pet_food_2"},
      {StationType::Scones, "station_item_scone_2"},
  };
  for (const auto& [type, name] : names) EXPECT_EQ(StationTypeExtensions::GetStationAssetName(type, 2), name);
  EXPECT_THROW(StationTypeExtensions::GetStationAssetName(StationType::WakeUp, 0), std::out_of_range);
}

TEST(StationNames, HandItemsFollowTheTypeExceptWhereIrregular) {
  const std::pair<ItemType, const char*> keys[] = {
      {ItemType::IceCoconutWater, "hand_item_ice_coconut_water_1"},
      {ItemType::EssentialOil, "hand_essential_oil_1"},
      {ItemType::ItemBC, "hand_item_itembc_1"},
      {ItemType::StationBStationItem, "hand_item_stationb_item_1"},
      {ItemType::RoyalJelly, "hand_item_royal_jelly_1"},
      {ItemType::ToddlerBalloon, "hand_item_toddlerballoon_1"},
  };
  for (const auto& [item, key] : keys) EXPECT_EQ(ItemTypeExtensions::GetAddressableKey(item, 1), key);
  EXPECT_THROW(ItemTypeExtensions::GetAddressableKey(ItemType::WakeUp, 0), std::out_of_range);
}

TEST(StationNames, EveryItemButTwoHasAStation) {
  for (const ItemType item : EnumValues<ItemType>()) {
    // These two items have no station and must throw; a new item without one fails the other
    // branch, which prints its name.
    if (item == ItemType::ItemC || item == ItemType::ItemF) {
      EXPECT_THROW(ItemTypeExtensions::GetStationType(item), std::out_of_range);
    } else {
      EXPECT_NO_THROW(ItemTypeExtensions::GetStationType(item)) << EnumName(item);
    }
  }
  // An exact count, so adding or removing an item station means changing this number too.
  EXPECT_EQ(std::ranges::count_if(EnumValues<StationType>(), StationTypeExtensions::IsItemStation), 80);
  // The item need not share its station's name: the milk station gives a latte.
  EXPECT_EQ(ItemTypeExtensions::GetItemType(StationType::Milk), ItemType::Latte);
  EXPECT_THROW(ItemTypeExtensions::GetItemType(StationType::WakeUp), std::out_of_range);
}

TEST(RegisterCheckout, MultipliersRoundHalvesToEven) {
  // 25 × 1.5 is 37.5 and goes up to 38, while 3 × 1.5 is 4.5 and goes down to 4; rounding halves
  // up would make the tip 5.
  RegisterCheckout::Bill bill{.cash = 25, .tip = 3};
  bill.Scale(1.5f);
  EXPECT_EQ(bill.cash, 38);
  EXPECT_EQ(bill.tip, 4);
}
