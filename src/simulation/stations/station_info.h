// How the stations of one type behave.
#pragma once

#include "engine/content/asset.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station_type.h"

class StationInfo : public Asset {
 public:
  StationType type = StationType::None;
};

class CustomerStationInfo : public StationInfo {};

class ItemStationInfo : public StationInfo {
 public:
  ItemType producedItemType = ItemType::None;
};
