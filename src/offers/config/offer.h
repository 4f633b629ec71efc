// An offer as the remote configuration describes it.
#pragma once

#include "commerce/currency/serializable_player_currency.h"
#include "engine/core/date_time.h"

struct OfferTier {
  std::string ProductId;  // Empty for a tier that is not sold for money.
  std::vector<SerializablePlayerCurrency> Items;
  std::string ExtraData;  // JSON.
  FIELDS(ProductId, Items, ExtraData)
};

struct Offer {
  std::string offerType;  // The first product id among the tiers.
  int64_t Id = 0;
  int64_t Version = 0;
  std::string validUntilDate;          // ISO 8601; empty for no end.
  std::optional<DateTime> ValidUntil;  // Parsed from validUntilDate when the offers are read.
  std::vector<OfferTier> Tiers;
  std::string ExtraData;       // JSON.
  int64_t durationSecond = 0;  // Counted from when the player first sees it.
  int32_t unlockLevel = 0;
  std::string productNameCopy;
  std::string tagCopy;
  FIELDS(offerType, Id, Version, validUntilDate, Tiers, ExtraData, durationSecond, unlockLevel, productNameCopy,
         tagCopy)

  void RefreshOfferType();
};
