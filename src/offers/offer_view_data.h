// One tier of one offer, priced, as offer windows and shop banners show it.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "commerce/shop/shop_button_data.h"
#include "engine/core/date_time.h"
#include "offers/offer_old_price_view.h"
#include "offers/special_offer_data.h"

struct OfferViewData {
  int32_t CurrentAmount = 0;  // Purchases left; zero or less for a tier without a limit.
  DateTime ExpireTime;
  bool HideTimer = false;
  int32_t MaxAmount = 0;  // 0 for no limit.
  int64_t OfferId = 0;
  OfferOldPriceView::ViewData OldPriceData;
  PriceViewData PriceData;
  std::string ProductId;  // Empty for a tier paid in game currency or given free.
  std::vector<CurrencyDisplayData> Rewards;
  std::string Theme;
  int32_t TierIndex = 0;
  OccasionType Type{};
  std::string productNameCopy;
  std::string tagCopy;
};
