// Opens the offer windows.
#pragma once

#include "commerce/shop/shop_bundle_view.h"
#include "engine/core/task.h"

struct OfferViewData;
struct SpecialOfferData;

class OfferHandler {
 public:
  // The priced view of one tier of an offer; with the check, only of a tier that can still be bought.
  bool GetSpecialOfferViewData(const SpecialOfferData& offerData, int tier, OfferViewData& viewData,
                               bool checkValidity) const {
    NOT_BUILT();
    return false;
  }
  // The offers of one view of the shop, in their order.
  void FillShopBundles(std::vector<ShopBundleView::Data>& list, bool preShop) const { NOT_BUILT(); }
  ShopBundleView::Data GetShopBundleViewDataFromProductId(const std::string& productId) const {
    NOT_BUILT();
    return {};
  }
};
