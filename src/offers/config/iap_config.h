// A store product with its normal and discounted ids, as a remote table may describe it.
#pragma once

#include "platform/store/store.h"

// Which store a table of products is meant for.
ENUM(StorePlatform, Android, IPhone);

struct IAPConfig {
  std::string defaultId;      // At the normal price.
  std::string discountId;     // At the discounted price.
  std::string engineIapType;  // The name of a StoreProductType.
  int32_t amount = 0;
  int32_t amount2 = 0;
  int32_t amount3 = 0;
  int32_t extraPercentage = 0;
  bool isDiscount = false;
  bool isLiveOps = false;
  std::string saleTag = "None";
  FIELDS(defaultId, discountId, engineIapType, amount, amount2, amount3, extraPercentage, isDiscount, isLiveOps,
         saleTag)

  IAPConfig() = default;
  IAPConfig(std::string inDefaultId, std::string inDiscountId, StoreProductType type, int inAmount1, int inAmount2,
            int inAmount3, int inExtraPercentage);

  // The game ships no table of its own: every product comes from the offer catalogue.
  static std::vector<IAPConfig> GetDefault(StorePlatform platform);
  void DeepCopy(const IAPConfig& other) { *this = other; }
};
