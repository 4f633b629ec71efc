// Names the three images of an icon with a backing.
#pragma once

#include "engine/scene/component.h"

class Image;

class ImageSpecifier : public Component {
 public:
  Ref<Image> Icon() const { return icon; }
  Ref<Image> DefaultBg() const { return defaultBg; }
  Ref<Image> StationBg() const { return stationBg; }

 private:
  Ref<Image> icon, defaultBg, stationBg;
  FIELDS(icon, defaultBg, stationBg)
};
