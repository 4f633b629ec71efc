// How a score race shows a claimed prize, granted before: one reward in the claim window, several in the prize
// window (the grand one for the last milestone), and drawn furniture afterwards as new decorations. Ends when the
// player has closed them.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "engine/core/task.h"

Task<> ShowClaimedRewards(size_t configuredRewards, bool lastMilestone, std::vector<PlayerCurrency> granted,
                          std::vector<PlayerCurrencyContainer> containers, std::vector<PlayerCurrency> drawnFurniture);
