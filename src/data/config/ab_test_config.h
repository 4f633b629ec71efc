// The experiment switches. A text ending in AB picks variant "A", "B" or "C" of a design table.
#pragma once

#include "engine/core/fields.h"

// Strengths of the debuffs, written in percent: 10 stands for a tenth, not 0.1. GetDefault returns
// these initializers unchanged, so a new default is set on the member itself.
struct DebuffConfig {
  float increaseAllStationDurationInPercent = 10;
  float speedUpCustomerPatienceDecayInPercent = 10;
  float reduceCustomerMoveSpeedInPercent = 10;
  float reducePlayerMoveSpeedInPercent = 10;
  float reduceCustomerIntervalInPercent = 10;
  // The list repeats the member names, so a new member has to be added here as well to be part of
  // it.
  FIELDS(increaseAllStationDurationInPercent, speedUpCustomerPatienceDecayInPercent, reduceCustomerMoveSpeedInPercent,
         reducePlayerMoveSpeedInPercent, reduceCustomerIntervalInPercent)

  static DebuffConfig GetDefault() { return {}; }
};

// One customer's replacement values. The defaults fill it by position, so swapping members would
// break or misassign those rows: Karen's row gives speeds 0.09, 0.13 and 0.17, then a tip of 25.
struct CustomerInfoOverride {
  std::string customerName;
  // The type sets no length; the default rows hold three speeds, rising from stage to stage.
  std::vector<float> patienceDecaySpeeds;  // By patience stage.
  int32_t tip = 0;
  FIELDS(customerName, patienceDecaySpeeds, tip)
};

// A plain ABTestConfig has its flags off, its texts at CONTROL and its lists empty. GetDefault
// differs from that only in the customer rows, so code that needs those rows must start from
// GetDefault.
struct ABTestConfig {
  bool customerSpawnRequest = false;
  bool stationUpgradesValue = false;
  bool customerSpawnCap = false;
  bool levelTarget = false;
  DebuffConfig debuffConfig;
  bool levelConfig = false;
  bool extendUpgradeStation = false;
  // Empty by default, and GetDefault leaves it so.
  std::vector<int32_t> overrideCoinPackPrice;
  bool currencyExchange = false;
  // This flag and customerTip stay false in GetDefault although the customer rows are filled
  // there: having rows does not switch a flag on.
  bool customerPatienceDecay = false;
  bool customerTip = false;
  bool preLevelUpgradeFlag = false;
  std::vector<CustomerInfoOverride> customerInfoOverrides;
  bool removeSubLevels = false;
  bool removeKeys = false;
  bool showUpgradeButtonInSagaMap = false;
  bool showUpgradePopupImprovement = false;
  bool activateUpgradeNowShowConditionImprovement = false;
  bool useNewCombo = false;
  bool useComboMilestone = false;
  bool useSimplifiedPatience = false;
  bool showReworkHelperRestorePatience = false;
  bool removeSpeedBoosters = false;
  bool moveFtueLikes = false;
  bool moveFtueHappiness = false;
  bool unlockLiveEventBySession = false;
  bool useStaticWinStreakBuff = false;
  bool setDefaultDontRestorePatience = false;
  bool hidePurchaseManagerWithGems = false;
  // CONTROL is none of the variant letters, so by default no variant is picked for this or the
  // texts below.
  std::string customerSpawnAB = "CONTROL";
  std::string stationUnlockAB = "CONTROL";
  std::string stationUpgradeAB = "CONTROL";
  std::string customerSpawnCapAB = "CONTROL";
  std::string levelConfigAB = "CONTROL";
  std::string stationUpgradePriceAB = "CONTROL";
  std::string homeDecorFurnitureAB = "CONTROL";
  std::string vipPowerAB = "CONTROL";
  std::string vipUnlockRequirementAB = "CONTROL";
  std::string customerCollectionAB = "CONTROL";
  std::string sagaChestRewardAB = "CONTROL";
  std::string sagaLevelBoxAB = "CONTROL";
  std::string sagaSpaLocationRewardsAB = "CONTROL";
  std::string tlsLevelConfigAB = "CONTROL";
  std::string tlsCustomerSpawnAB = "CONTROL";
  std::string tlsStationUnlockAB = "CONTROL";
  std::string tlsStationUpgradeAB = "CONTROL";
  std::string tlsStationUpgradePriceAB = "CONTROL";
  std::string endlessLevelAB = "CONTROL";
  std::string endlessLevelSpawnAB = "CONTROL";
  // Flags, nested settings and texts are listed in declaration order; keeping both in step makes a
  // forgotten member easy to spot.
  FIELDS(customerSpawnRequest, stationUpgradesValue, customerSpawnCap, levelTarget, debuffConfig, levelConfig,
         extendUpgradeStation, overrideCoinPackPrice, currencyExchange, customerPatienceDecay, customerTip,
         preLevelUpgradeFlag, customerInfoOverrides, removeSubLevels, removeKeys, showUpgradeButtonInSagaMap,
         showUpgradePopupImprovement, activateUpgradeNowShowConditionImprovement, useNewCombo, useComboMilestone,
         useSimplifiedPatience, showReworkHelperRestorePatience, removeSpeedBoosters, moveFtueLikes, moveFtueHappiness,
         unlockLiveEventBySession, useStaticWinStreakBuff, setDefaultDontRestorePatience, hidePurchaseManagerWithGems,
         customerSpawnAB, stationUnlockAB, stationUpgradeAB, customerSpawnCapAB, levelConfigAB, stationUpgradePriceAB,
         homeDecorFurnitureAB, vipPowerAB, vipUnlockRequirementAB, customerCollectionAB, sagaChestRewardAB,
         sagaLevelBoxAB, sagaSpaLocationRewardsAB, tlsLevelConfigAB, tlsCustomerSpawnAB, tlsStationUnlockAB,
         tlsStationUpgradeAB, tlsStationUpgradePriceAB, endlessLevelAB, endlessLevelSpawnAB)

  static ABTestConfig GetDefault();
};
