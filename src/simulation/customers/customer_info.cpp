/*
 * Looks up a kind's drain speed by hearts, draws its request count and lets temporary speeds and a
 * tip stand in for its own. Loading lowers a minimum that exceeds its maximum. The first override
 * stores the original values and the reset hands them back.
 */
#include "simulation/customers/customer_info.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "engine/content/asset.h"
#include "engine/core/class_registry.h"
#include "engine/core/random.h"

REGISTER_CLASS(CustomerStatusObject, Asset);
REGISTER_CLASS(ICustomerInfo, Asset);
REGISTER_CLASS(CustomerInfo, ICustomerInfo);
REGISTER_CLASS(NewCustomerInfo, ICustomerInfo);

float PatienceDecaySpeedAt(const std::vector<float>& decaySpeeds, float patience) {
  constexpr int kGreenHearts = 3;
  // Speeds are stored green first: 2.4 hearts round up to 3 and read index 0, 0.5 rounds up to 1
  // and reads index 2.
  return decaySpeeds.at(kGreenHearts - std::clamp(CeilToInt(patience), 1, kGreenHearts));
}

int32_t CustomerInfo::RequestCount() const { return Random::Range(minRequestCount, maxRequestCount + 1); }

const CustomerStatusList& CustomerInfo::CustomerStatusObjects() const {
  const bool variant = !customerStatusObjectsA.empty() && G::gameConfig->abTestConfig.vipPowerAB == "A";
  return variant ? customerStatusObjectsA : customerStatusObjects;
}

void CustomerInfo::OnLoaded() {
  minRequestTime = std::min(minRequestTime, maxRequestTime);
  minRequestCount = std::min(minRequestCount, maxRequestCount);
}

void CustomerInfo::OverrideTLSCustomerInfo(std::vector<float> decaySpeeds, float tip) {
  // A second override before the reset must not save the first one's values as the defaults.
  if (!defaultPatienceDecaySpeeds) {
    defaultPatienceDecaySpeeds = patienceDecaySpeeds;
    defaultTip = patienceTip;
  }
  patienceDecaySpeeds = std::move(decaySpeeds);
  patienceTip = tip;
}

void CustomerInfo::SetCustomerInfoToDefault() {
  if (!defaultPatienceDecaySpeeds) return;
  patienceDecaySpeeds = *std::exchange(defaultPatienceDecaySpeeds, std::nullopt);
  patienceTip = defaultTip;
}
