// Opens the offer windows.
#pragma once

#include "commerce/shop/shop_bundle_view.h"
#include "engine/core/task.h"

class OfferHandler {
 public:
  // The offers of one view of the shop, in their order.
  void FillShopBundles(std::vector<ShopBundleView::Data>& list, bool preShop) const { NOT_BUILT(); }
  ShopBundleView::Data GetShopBundleViewDataFromProductId(const std::string& productId) const {
    NOT_BUILT();
    return {};
  }
};
