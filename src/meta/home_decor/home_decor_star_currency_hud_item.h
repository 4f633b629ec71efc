// The room screen's count of stars, the currency that furniture is bought with.
#pragma once

#include "engine/core/not_built.h"
#include "engine/scene/component.h"

class HomeDecorStarCurrencyHUDItem : public Component {
 public:
  void Refresh() { NOT_BUILT(); }
};
