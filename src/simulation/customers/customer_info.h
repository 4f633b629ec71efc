// One kind of customer: how patient and how generous it is, and what it brings along.
#pragma once

#include "simulation/customers/customer_status_object.h"
#include "simulation/stations/item_info_chance.h"

ENUM(CustomerGender, Male, Female);
ENUM(CustomerCompanionType, None, PetA, PetB, Toddler);

using CustomerStatusList = std::vector<Ref<CustomerStatusObject>>;

// Of the speeds for green, yellow and red, the one for this many hearts.
float PatienceDecaySpeedAt(const std::vector<float>& decaySpeeds, float patience);

// What every description of a kind has.
class ICustomerInfo : public Asset {
 public:
  std::string customerName;
  float startingPatience = 1;
  float maxPatience = 5;
  std::vector<float> patienceDecaySpeeds{0, 0, 0};  // Hearts a second at green, yellow and red.
  float patienceTip = 0;
  float patienceInfluence = 0;  // A celebrity's factor on everybody else's drain.
  float rewardInfluence = 0;    // The share of a price that an influencer adds.
  bool rareAppearance = false;  // One at a time, and unmoved by celebrities.
  CustomerGender gender{};
  CustomerCompanionType companionType{};
  float maxRequestTime = 10;
  float serviceCompleteDurationModifier = 1;
  float minRequestTime = 3;
  float minWaitingTime = 1;  // Seconds of thinking.
  float maxWaitingTime = 2;
  std::vector<ItemInfoChance> itemInfoChancesStart;
  std::vector<ItemInfoChance> itemInfoChancesEnd;
  int32_t maxTotalItemRequests = 0;
  CustomerStatusList customerStatusObjects;
  bool immuneToNegativeEffects = false;
  FIELDS(customerName, startingPatience, maxPatience, patienceDecaySpeeds, patienceTip, patienceInfluence,
         rewardInfluence, rareAppearance, gender, companionType, maxRequestTime, serviceCompleteDurationModifier,
         minRequestTime, minWaitingTime, maxWaitingTime, itemInfoChancesStart, itemInfoChancesEnd, maxTotalItemRequests,
         customerStatusObjects, immuneToNegativeEffects)

  const std::string& CustomerName() const { return customerName; }
  const std::vector<ItemInfoChance>& ItemChanceEnd() const { return itemInfoChancesEnd; }
  const std::vector<ItemInfoChance>& ItemChanceStart() const { return itemInfoChancesStart; }
  float MaxPatience() const { return maxPatience; }
  float MaxRequestTime() const { return maxRequestTime; }
  int32_t MaxTotalItemRequests() const { return maxTotalItemRequests; }
  float MaxWaitingTime() const { return maxWaitingTime; }
  float MinRequestTime() const { return minRequestTime; }
  float MinWaitingTime() const { return minWaitingTime; }
  float PatienceInfluence() const { return patienceInfluence; }
  float PatienceTip() const { return patienceTip; }
  bool RareAppearance() const { return rareAppearance; }
  virtual int32_t RequestCount() const = 0;
  float RewardInfluence() const { return rewardInfluence; }
  float ServiceCompleteDurationModifier() const { return serviceCompleteDurationModifier; }
  float StartingPatience() const { return startingPatience; }
  CustomerGender Gender() const { return gender; }
  virtual const CustomerStatusList& CustomerStatusObjects() const { return customerStatusObjects; }
  bool ImmuneToNegativeEffects() const { return immuneToNegativeEffects; }
  CustomerCompanionType CompanionType() const { return companionType; }
  float GetPatienceDecaySpeed(float patience) const { return PatienceDecaySpeedAt(patienceDecaySpeeds, patience); }
  const std::vector<float>& GetAllPatienceDecaySpeed() const { return patienceDecaySpeeds; }

  void SetPatienceDecaySpeed(std::vector<float> decaySpeeds) { patienceDecaySpeeds = std::move(decaySpeeds); }
  void SetTip(float tip) { patienceTip = tip; }

  // A name matches every kind that begins with it.
  bool IsCustomerWithName(std::string_view prefix) const { return customerName.starts_with(prefix); }
  bool IsInfluencer() const { return IsCustomerWithName("Influencer"); }
};

// A kind as the content describes it.
class CustomerInfo : public ICustomerInfo {
 public:
  int32_t maxRequestCount = 0;
  int32_t minRequestCount = 0;
  CustomerStatusList customerStatusObjectsA;  // For the experiment on the VIPs' powers.
  FIELDS(maxRequestCount, minRequestCount, customerStatusObjectsA)

  int32_t RequestCount() const override;  // Drawn anew each time.
  const CustomerStatusList& CustomerStatusObjects() const override;
  void OnLoaded() override;

  // The event spa's values stand in until they are reverted. A kind that was not overridden stays as it is.
  void OverrideTLSCustomerInfo(std::vector<float> decaySpeeds, float tip);
  void SetCustomerInfoToDefault();

 private:
  std::optional<std::vector<float>> defaultPatienceDecaySpeeds;
  float defaultTip = 0;
};

// A kind made from plain data.
class NewCustomerInfo : public ICustomerInfo {
 public:
  int32_t requestCount = 0;
  FIELDS(requestCount)

  int32_t RequestCount() const override { return requestCount; }
};
