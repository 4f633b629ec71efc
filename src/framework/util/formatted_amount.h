// The amount that is shown under a reward's icon.
#pragma once

#include <string>

struct CurrencyDisplayData;
struct PlayerCurrency;

// A duration for the timed kinds, "3x" for chests, and nothing for a count of 0.
std::string FormattedAmount(const PlayerCurrency& currency, bool simplifyAmount = false);
std::string FormattedAmount(const CurrencyDisplayData& currency, bool simplifyAmount = false);
