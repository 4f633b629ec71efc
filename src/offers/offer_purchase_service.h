// Counts how often the player bought each offer and each plain store product, in the saved purchase record.
#pragma once

#include "engine/core/task.h"

struct Offer;
struct SpecialOfferPurchaseData;

class OfferPurchaseService {
 public:
  // Of the first entry of the offer, and of the product when one is given.
  int32_t GetSpecialOfferPurchaseCount(int64_t offerId, std::optional<std::string> productId = std::nullopt) const;
  int32_t GetAllSpecialOfferPurchaseCount(int64_t offerId) const;
  void IncreaseOfferPurchaseAmount(int64_t offerId, const std::string& productId);
  void IncreaseBasicOfferPurchaseAmount(const std::string& productId);
  // Drops the counts of offers that left the list.
  void OnOccasionDataRefreshed(const std::vector<std::shared_ptr<Offer>>& offers, std::shared_ptr<Offer> piggy,
                               std::shared_ptr<Offer> chainedOffer);
  // Reports nothing yet.
  Task<> SendOfferPurchaseData(SpecialOfferPurchaseData data);
};
