// A named icon above a station.
#pragma once

#include "presentation/stations/station_widget.h"

class Image;
class Station;

class StationIconUI : public StationWidget {
 public:
  // The factory calls this once per icon, right after cloning it; later requests for the station
  // reuse that icon.
  void SetUp(Vec3 worldPosition, Vec2 offset, Ref<Station> owner);
  void SetItemSprite(const std::string& spriteKey);

 private:
  Ref<Image> stationItemImage;
  FIELDS(stationItemImage)
};
