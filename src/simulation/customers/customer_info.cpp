#include "simulation/customers/customer_info.h"

#include "engine/core/not_built.h"

void CustomerInfo::SetPatienceDecaySpeed(std::vector<float> decaySpeeds) { NOT_BUILT(); }

void CustomerInfo::SetTip(float tip) { NOT_BUILT(); }

void CustomerInfo::OverrideTLSCustomerInfo(std::vector<float> decaySpeeds, float tip) { NOT_BUILT(); }

void CustomerInfo::SetCustomerInfoToDefault() { NOT_BUILT(); }
