// One kind of customer.
#pragma once

#include "engine/content/asset.h"

class CustomerInfo : public Asset {
 public:
  void SetPatienceDecaySpeed(std::vector<float> decaySpeeds);
  void SetTip(float tip);
  void OverrideTLSCustomerInfo(std::vector<float> decaySpeeds, float tip);
  void SetCustomerInfoToDefault();
  std::string customerName;
};
