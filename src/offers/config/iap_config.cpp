/*
 * Builds a store product from its ids, amounts and extra percentage, keeping the product type as
 * its enum name; the default table is empty for either platform.
 */
#include "offers/config/iap_config.h"

IAPConfig::IAPConfig(std::string inDefaultId, std::string inDiscountId, StoreProductType type, int inAmount1,
                     int inAmount2, int inAmount3, int inExtraPercentage)
    : defaultId(std::move(inDefaultId)),
      discountId(std::move(inDiscountId)),
      engineIapType(EnumName(type)),
      amount(inAmount1),
      amount2(inAmount2),
      amount3(inAmount3),
      extraPercentage(inExtraPercentage) {}

std::vector<IAPConfig> IAPConfig::GetDefault(StorePlatform) { return {}; }
