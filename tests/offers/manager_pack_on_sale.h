// The pack of the next manager the game offers, as the lobby's manager badge opens it.
#pragma once

#include <optional>

#include "app/g.h"
#include "offers/offer_handler.h"
#include "offers/offer_view_data.h"
#include "offers/special_offer_service.h"

// Its largest tier, or nothing when no manager is on sale.
inline std::optional<OfferViewData> ManagerPackOnSale() {
  SpecialOfferData offer;
  OfferViewData pack;
  if (!G::specialOfferService->GetNextManagerToOffer(false, offer) ||
      !G::offerHandler->GetSpecialOfferViewData(offer, 2, pack, false)) {
    return std::nullopt;
  }
  return pack;
}
