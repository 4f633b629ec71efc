#include "commerce/currency/currency_extensions.h"

#include "engine/core/not_built.h"

std::string CurrencyAddress(CurrencyType type, int32_t sagaMapId, int32_t currencyId, int32_t currencyVersion,
                            bool shop_currency) {
  NOT_BUILT();
  return {};
}
