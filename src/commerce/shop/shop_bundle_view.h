// The banner of one offer.
#pragma once

#include "engine/scene/component.h"

struct ShopBundleViewData {
  std::string Theme;
};

class ShopBundleView : public Component {
 public:
  using Data = ShopBundleViewData;
  enum class OfferedSource { Shop, NearMissPopup };

  void SetUp(const Data& data, OfferedSource offeredSource) { NOT_BUILT(); }
};
