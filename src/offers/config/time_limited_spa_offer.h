// The event spa's offer as the game's configuration sells it: a day for its first pair, and five products of their own.
#pragma once

#include "offers/config/offer.h"

namespace TimeLimitedSpaOffer {

inline constexpr int64_t kOfferId = 991;

// Gives the catalogue's event offer its window and its five products; a list without it is left alone.
void Configure(std::vector<Offer>& offers);

}  // namespace TimeLimitedSpaOffer
