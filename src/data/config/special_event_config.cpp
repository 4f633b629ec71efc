/*
 * Turns one table of pass tiers into the default spa pass data. GetDefault walks the table once
 * and splits each row over three parallel vectors, so one index means the same tier in Experience,
 * RewardsFree and RewardsPaid.
 */
#include "data/config/special_event_config.h"

namespace {

using enum CurrencyType;

struct PassTier {
  int32_t experience;
  SerializablePlayerCurrency free;
  SerializablePlayerCurrency paid;
};

// Five parts of one booster; the third value is the booster's enum number, which tells its parts
// from those of another.
constexpr SerializablePlayerCurrency Parts(CurrencyType booster) { return {ItemPart, 5, ToInt(booster)}; }

// 2,419,200 seconds.
constexpr int64_t kPassSeconds = 28 * 86400;
// Experience is the step from the tier before, not a running total: 0, 10, 10, 10 and 25 put the
// fifth tier at 55 points, and all thirty add up to 2345. The first tier costs nothing. Inserting
// a row therefore raises the total needed for each tier after it.
constexpr PassTier kPassTiers[] = {
    {0, {InfiniteEnergy, 900}, {BoostCoins, 1}},
    {10, {RestorePatienceHelper, 1}, Parts(BoostAssistantSpeed)},
    {10, Parts(BoostAssistantSpeed), {InfiniteEnergy, 1800}},
    {10, Parts(BoostStationSpeed), {BoostStationSpeed, 1}},
    {25, {Gems, 5}, Parts(BoostAssistantSpeed)},
    {30, {InfiniteEnergy, 900}, Parts(BoostStationSpeed)},
    {40, {RestorePatienceHelper, 1}, {Gems, 10}},
    {50, {BoostStationSpeed, 1}, {BoostCoins, 1}},
    {60, Parts(BoostAssistantSpeed), {Gems, 20}},
    {70, {Gems, 5}, {InfiniteEnergy, 1800}},
    {70, {RestorePatienceHelper, 1}, {BoostAssistantSpeed, 1}},
    {70, {InfiniteEnergy, 900}, Parts(BoostStationSpeed)},
    {80, {RestorePatienceHelper, 1}, Parts(BoostAssistantSpeed)},
    {80, Parts(BoostAssistantSpeed), {BoostStationSpeed, 1}},
    {80, Parts(BoostStationSpeed), Parts(BoostAssistantSpeed)},
    {90, {Gems, 5}, {BoostCoins, 1}},
    {90, {RestorePatienceHelper, 1}, {Gems, 30}},
    {90, {InfiniteEnergy, 900}, Parts(BoostAssistantSpeed)},
    {100, {RestorePatienceHelper, 1}, {InfiniteEnergy, 1800}},
    {100, {BoostAssistantSpeed, 1}, {BoostStationSpeed, 1}},
    {100, {RestorePatienceHelper, 1}, Parts(BoostAssistantSpeed)},
    {100, {Gems, 5}, {MoreTime, 1}},
    {100, Parts(BoostAssistantSpeed), Parts(BoostStationSpeed)},
    {100, {InfiniteEnergy, 900}, {BoostCoins, 1}},
    {120, {RestorePatienceHelper, 1}, {Gems, 50}},
    {120, Parts(BoostStationSpeed), Parts(BoostAssistantSpeed)},
    {120, Parts(BoostAssistantSpeed), {InfiniteEnergy, 1800}},
    {140, {Gems, 5}, {BoostStationSpeed, 1}},
    {140, {BoostAssistantSpeed, 1}, Parts(BoostStationSpeed)},
    {150, {InfiniteEnergy, 900}, {MoreCustomers, 1}},
};

}  // namespace

SpaPassConfigData SpaPassConfigData::GetDefault() {
  SpaPassConfigData data{.Duration = kPassSeconds};
  for (const PassTier& tier : kPassTiers) {
    data.Experience.push_back(tier.experience);
    // The inner braces make a reward list with a single entry.
    data.RewardsFree.push_back({{tier.free}});
    data.RewardsPaid.push_back({{tier.paid}});
  }
  return data;
}
