// Remote settings of a level's economy: revenue, boosters, customer status, the combo and the collection book.
#pragma once

#include "commerce/currency/serializable_player_currency.h"
#include "offers/config/shop_priority_config.h"

// Holds one percentage for each patience colour, on a scale of 100 rather than 1. LevelConfig has
// two of these, for station revenue and for tips, so they can be tuned apart although they start
// out equal.
struct PatienceBasedRevenue {
  float percentageOnGreen = 100;
  float percentageOnYellow = 75;
  float percentageOnRed = 50;
  FIELDS(percentageOnGreen, percentageOnYellow, percentageOnRed)
};

// One band of player tenure with its own switches for adverts and purchases. The built-in bands
// set neither switch, so both stay off until a remote configuration turns them on.
struct OutOfCustomerTenureConfig {
  std::string tenureId;
  // Upper end of the band. The built-in bands are listed from the shortest to the longest; keep
  // that order when adding one.
  int32_t maxTenureInSeconds = 0;
  bool rvEnabled = false;
  bool iapEnabled = false;
  double ltvRVStop = 0;  // Lifetime spending from which adverts stop.
  FIELDS(tenureId, maxTenureInSeconds, rvEnabled, iapEnabled, ltvRVStop)
};

// Settings for one player segment. Constructed plainly, it has no priorities and no tenures;
// GetDefault fills both.
struct OutOfCustomerConfig {
  int32_t rvExtraCustomerCount = 1;
  int32_t rvExtraTimerSec = 10;
  int32_t rvMaxWatchCount = 1;
  bool showRVInTLS = true;
  std::vector<ShopPriorityEnum> outOfCustomerIAPPriorities;
  std::vector<OutOfCustomerTenureConfig> tenures;
  FIELDS(rvExtraCustomerCount, rvExtraTimerSec, rvMaxWatchCount, showRVInTLS, outOfCustomerIAPPriorities, tenures)

  static OutOfCustomerConfig GetDefault();
};

// Joins the out-of-customer settings with the percentages that depend on patience. Its segment
// list is empty unless it comes from GetDefault or from a remote record.
struct LevelConfig {
  int32_t unlockLevelShowOutOfCustomerIAPAndRV = 5;
  // The two built-in segments differ only in their generated tenure ids.
  std::vector<OutOfCustomerConfig> outOfCustomerSegments;
  bool enableOutOfCustomerIAPAndRVInTLS = true;
  int32_t triggerCustomerShowReminderCount = 1;
  PatienceBasedRevenue patienceBasedStationsRevenue;
  PatienceBasedRevenue patienceBasedTipRevenue;
  // In percent, so 10 means a tenth.
  int32_t restorePatiencePercentageOnFinishRequest = 10;
  FIELDS(unlockLevelShowOutOfCustomerIAPAndRV, outOfCustomerSegments, enableOutOfCustomerIAPAndRVInTLS,
         triggerCustomerShowReminderCount, patienceBasedStationsRevenue, patienceBasedTipRevenue,
         restorePatiencePercentageOnFinishRequest)

  static LevelConfig GetDefault();
};

// Prices, pack sizes and unlock levels of boosters and helpers. Boosters share two lists, while
// each helper has fields of its own, so adding a booster means extending lists and adding a helper
// means adding fields.
struct BoosterConfig {
  // Runs parallel to boosterGetAmount, so both need the same length and order. Index 1, for
  // example, sells 3 pieces for 100 gems, and index 0 is a blank entry with no price and no
  // amount.
  std::vector<int32_t> boosterGemCost = {0, 100, 100, 100};  // The price of a pack, by Boost.
  std::vector<int32_t> boosterGetAmount = {0, 3, 3, 3};      // The size of a pack, by Boost.
  // The price is for the whole pack below it: 100 gems for 3 helpers, not 100 for each.
  int32_t restorePatienceHelperGemCost = 100;
  int32_t restorePatienceHelperGetAmount = 3;
  int32_t extraCustomerGemCost = 60;
  int32_t extraCustomerRestoreAmount = 3;
  int32_t extraTimeGemCost = 60;
  int32_t extraTimeRestoreAmount = 30;  // Seconds.
  int32_t freezeHelperGemCost = 60;
  int32_t freezeHelperGetAmount = 3;
  int32_t freezeHelperDuration = 20;  // Seconds.
  int32_t unlockRestorePatienceHelper = 15;
  int32_t unlockFreezeHelper = 27;
  // In percent, so 40 rather than 0.4.
  float reworkRestorePatienceHelperRestorePercentage = 40.0f;
  float rewarkRestorePatienceHelperDecayBlockDurationSec = 7.0f;
  int32_t boosterRefundGemAmount = 3;
  int32_t boosterPartRefundGemAmount = 1;
  FIELDS(boosterGemCost, boosterGetAmount, restorePatienceHelperGemCost, restorePatienceHelperGetAmount,
         extraCustomerGemCost, extraCustomerRestoreAmount, extraTimeGemCost, extraTimeRestoreAmount,
         freezeHelperGemCost, freezeHelperGetAmount, freezeHelperDuration, unlockRestorePatienceHelper,
         unlockFreezeHelper, reworkRestorePatienceHelperRestorePercentage,
         rewarkRestorePatienceHelperDecayBlockDurationSec, boosterRefundGemAmount, boosterPartRefundGemAmount)

  static BoosterConfig GetDefault() { return {}; }
};

// One step of the streak table: the points it takes and the value that goes with them.
struct CustomerStatusStreakRewardConfig {
  int32_t requiredPoint = 0;
  int32_t value = 0;
  FIELDS(requiredPoint, value)
};

struct CustomerStatusConfig {
  // Both columns ascend. The first row requires 0 points, so even an empty streak meets one row.
  // With 7 points the highest row met is {5, 50}, since the next one needs 10.
  std::vector<CustomerStatusStreakRewardConfig> streakMilestoneConfig = {
      {0, 10}, {3, 25}, {5, 50}, {10, 100}, {15, 200}};
  // Together with the field below this bounds a range, 2 to 3 customers, so the minimum must not
  // be raised above the maximum.
  int32_t spawnVipDelayCustomersNumMin = 2;
  int32_t spawnVipDelayCustomersNumMax = 3;
  float spawnDelayAfterVipSec = 5.0f;
  // A chance out of 100: 50 is one in two, and the 20 for indecisive customers below is one in
  // five.
  int32_t spawnFavoriteVipChancePercentage = 50;
  float showCustomerTraitsWarningOnLevelDelaySec = 5.0f;
  int32_t indecisiveRandomItemChancePercentage = 20;
  FIELDS(streakMilestoneConfig, spawnVipDelayCustomersNumMin, spawnVipDelayCustomersNumMax, spawnDelayAfterVipSec,
         spawnFavoriteVipChancePercentage, showCustomerTraitsWarningOnLevelDelaySec,
         indecisiveRandomItemChancePercentage)

  static CustomerStatusConfig GetDefault() { return {}; }
};

ENUM(ComboMilestoneRewardType, RestorePatience, SpeedBoost);

// GetDefault fills these rows by position, so the order of the fields matters. The two floats are
// neighbours, and swapping them would compile without complaint.
struct ComboMilestoneRewardData {
  int32_t breakNumber = 0;  // The combo count that earns the reward.
  // The empty braces zero the value, so a row that names no type still holds a defined one.
  ComboMilestoneRewardType rewardType{};
  // The built-in patience row leaves this at 0, as restoring patience happens at once; the speed
  // boost sets 5.
  float duration = 0;
  float percentage = 0;
  FIELDS(breakNumber, rewardType, duration, percentage)
};

// Holds two progressions, one that shrinks and one that grows, besides the milestone rewards.
struct NewComboConfig {
  float comboLingerDurationBaseSec = 8.0f;
  // Below 1, so it shortens the time: 8 seconds become 7.6, then 7.22. Repeated, it falls under
  // the 3.5 second minimum at the seventeenth step, which is where the floor matters.
  float comboLingerDurationDecreaseMultiplier = 0.95f;
  float comboLingerDurationMin = 3.5f;
  int32_t comboStreakRewardAmountBase = 5;
  // Above 1, so it raises the amount: 5 becomes 6.75, then about 9.11. The base is an integer but
  // the products are not, so their use needs rounding.
  float comboStreakRewardMultiplier = 1.35f;
  std::vector<ComboMilestoneRewardData> comboMilestoneRewardDatas;
  // GetDefault raises this to 3, so a plainly constructed record differs from the default one.
  int32_t unlockLevel = 0;
  FIELDS(comboLingerDurationBaseSec, comboLingerDurationDecreaseMultiplier, comboLingerDurationMin,
         comboStreakRewardAmountBase, comboStreakRewardMultiplier, comboMilestoneRewardDatas, unlockLevel)

  static NewComboConfig GetDefault();
};

// Unlock levels and completion rewards of the collection book. The reward lists start empty;
// GetDefault gives customers and managers the same 3 gems and 500 coins, as separate copies that
// can be changed independently.
struct CollectionBookConfig {
  int32_t collectionBookUnlockLevel = 5;
  int32_t vipCustomerUnlockLevel = 22;  // Unlocks above this level.
  std::vector<SerializablePlayerCurrency> customerGroupCompletedRewards;
  std::vector<SerializablePlayerCurrency> managerGroupCompletedRewards;
  FIELDS(collectionBookUnlockLevel, vipCustomerUnlockLevel, customerGroupCompletedRewards, managerGroupCompletedRewards)

  static CollectionBookConfig GetDefault();
};
