// The offers that the game adds to the default catalogue, so that a new player meets a tiered offer in the lobby,
// the extra-customers offer around a near miss, a regular sale and the bingo tokens' offer.
#pragma once

#include "offers/config/offer.h"

namespace LobbyOffers {

std::vector<Offer> GetDefault();

}  // namespace LobbyOffers
