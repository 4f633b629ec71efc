#include "framework/util/formatted_amount.h"

#include "engine/core/not_built.h"

std::string FormattedAmount(const PlayerCurrency& currency, bool simplifyAmount) {
  NOT_BUILT();
  return {};
}

std::string FormattedAmount(const CurrencyDisplayData& currency, bool simplifyAmount) {
  NOT_BUILT();
  return {};
}
