// Offers, priced, as offer windows, shop banners and lobby badges show them.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "commerce/shop/shop_button_data.h"
#include "commerce/shop/shop_price_group.h"
#include "engine/core/date_time.h"
#include "offers/offer_old_price_view.h"
#include "offers/special_offer_data.h"

// One tier of one offer.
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

// One tier as the tiered and chained offer windows show it.
struct TieredOfferEntryData {
  std::vector<CurrencyDisplayData> Currencies;
  bool Empty = false;  // A slot past the last tier.
  int64_t OfferId = 0;
  TieredOfferPriceViewData Price;
  int32_t TierIndex = 0;  // The tier's own index in its offer, which buys it.

  static TieredOfferEntryData EmptyView() { return {.Empty = true}; }
};

// A tiered or chained offer, with an entry for each tier that has something to show.
struct TieredOfferViewData {
  int32_t CurrentTierIndex = 0;  // How many tiers have been bought.
  DateTime ExpireTime;
  bool HideTimer = false;
  int64_t OfferId = 0;
  std::string Theme;
  std::vector<TieredOfferEntryData> Tiers;
  OccasionType Type{};
};

// Names the offer behind a badge.
struct SimpleOfferData {
  int64_t DbId = 0;
  std::string Id;  // The product of its first tier.
};

// What an offer's lobby badge shows.
struct OfferBadgeData {
  DateTime ExpireTime;
  bool ShowDuration = false;
  std::string Theme;
};
