// Opens the offer windows.
#pragma once

#include "commerce/shop/shop_bundle_view.h"
#include "engine/core/task.h"

class OfferHandler {
 public:
  ShopBundleView::Data GetShopBundleViewDataFromProductId(const std::string& productId) const {
    NOT_BUILT();
    return {};
  }
};
