// Shows the coin of the current map on an image.
#pragma once

#include "engine/scene/component.h"

class Image;

class CurrencyVisualSetter : public Component {
 public:
  void UpdateCashVisuals(bool checkIsTLS);

 private:
  OptionalRef<Image> coinsImage;
  FIELDS(coinsImage)
};
