// The banner of one offer.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "commerce/shop/shop_button_data.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "offers/special_offer_data.h"

struct ShopBundleViewData {
  OccasionType Type{};
  std::string Theme;
  PriceViewData Price;
  std::vector<CurrencyDisplayData> Currencies;
  int64_t OfferId = 0;
  ::OfferValue OfferValue{};
  DateTime expireTime;
  std::string productNameCopy;
  std::string productSkuId;  // The store's full id; empty for a pack paid in game currency.
  int32_t Tier = 0;
};

class ShopBundleView : public Component {
 public:
  using Data = ShopBundleViewData;
  enum class OfferedSource { Shop, NearMissPopup };

  void SetUp(const Data& data, OfferedSource offeredSource) { NOT_BUILT(); }
};
