/*
 * Builds the level defaults that need lists or generated ids; settings not named here keep their
 * header values.
 */
#include "data/config/level_config.h"

#include "data/config/short_id.h"

OutOfCustomerConfig OutOfCustomerConfig::GetDefault() {
  using enum ShopPriorityEnum;
  OutOfCustomerConfig config{.outOfCustomerIAPPriorities = {WellnessGift, NewStarter, LuxuryPack, SpaPass, SpaPack}};
  // The limits ascend: 2 days, 5 days and 9,999 days, so the last tenure is practically
  // open-ended.
  for (const int seconds : {172800, 432000, 863913600}) {
    config.tenures.push_back({.tenureId = NewShortId(), .maxTenureInSeconds = seconds, .ltvRVStop = 0.1});
  }
  return config;
}

LevelConfig LevelConfig::GetDefault() {
  // Two calls rather than one copied result, so each segment generates its own tenure ids.
  return {.outOfCustomerSegments = {OutOfCustomerConfig::GetDefault(), OutOfCustomerConfig::GetDefault()}};
}

NewComboConfig NewComboConfig::GetDefault() {
  using enum ComboMilestoneRewardType;
  // A combo of 8 earns a speed boost of 50 percent with duration 5; a combo of 10 restores 25
  // percent patience, with no duration.
  return {.comboMilestoneRewardDatas = {{8, SpeedBoost, 5, 50}, {10, RestorePatience, 0, 25}}, .unlockLevel = 3};
}

CollectionBookConfig CollectionBookConfig::GetDefault() {
  const std::vector<SerializablePlayerCurrency> rewards = {{CurrencyType::Gems, 3}, {CurrencyType::Coins, 500}};
  return {.customerGroupCompletedRewards = rewards, .managerGroupCompletedRewards = rewards};
}
