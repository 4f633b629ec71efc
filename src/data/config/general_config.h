// Game-wide remote settings: sessions, prompts, languages, tutorial triggers and the live-ops endpoint.
#pragma once

#include "commerce/currency/serializable_player_currency.h"

struct GeneralConfig {
  bool unlockQACertification = false;
  int32_t sessionResetInSeconds = 1800;  // A pause longer than this starts a new play session.
  int32_t rollingDayInSeconds = 86400;   // Length of the rolling day of the interstitial counters.
  bool premiumManagerEnabled = true;     // Premium-manager switch; only the developer tools read and toggle it.
  int32_t showPremiumManagerTeaserUntilLevel = 30;
  int32_t returningPlayerRewardInSeconds = 900;  // Size of the returning-player reward, in seconds.
  int64_t delayStartOfGameRPinHours = 192;       // Least time since the first start for a returning-player reward.
  int64_t delayLastOnlineRPinHours = 72;         // Least time since the last play for it.
  int32_t preLevelPopupLevelLimit = 9999;
  int32_t dailyCalendarUnlockLevel = 44;  // Unlocks above this level.
  float comboBoostDuration = 1.0f;        // Duration of the combo speed boost, in seconds.
  float comboBoostSpeedMultiplier = 1.5f;
  float tapToPlayReminderIdleInSec = 15.0f;
  float tapToPlayReminderDisappearInSec = 5.0f;
  int32_t tapToPlayReminderLevelLimit = 41;
  bool showWhatsNewForThisVersion = false;
  SerializablePlayerCurrency whatsNewReward = {CurrencyType::InfiniteEnergy, 1800};
  std::vector<int32_t> RateUsShowAtLevels = {8, 21};
  FIELDS(unlockQACertification, sessionResetInSeconds, rollingDayInSeconds, premiumManagerEnabled,
         showPremiumManagerTeaserUntilLevel, returningPlayerRewardInSeconds, delayStartOfGameRPinHours,
         delayLastOnlineRPinHours, preLevelPopupLevelLimit, dailyCalendarUnlockLevel, comboBoostDuration,
         comboBoostSpeedMultiplier, tapToPlayReminderIdleInSec, tapToPlayReminderDisappearInSec,
         tapToPlayReminderLevelLimit, showWhatsNewForThisVersion, whatsNewReward, RateUsShowAtLevels)

  static GeneralConfig GetDefault() { return {}; }
};

struct FeatureConfig {
  std::vector<std::string> disabledFeatures = {"A", "B"};
  FIELDS(disabledFeatures)

  static FeatureConfig GetDefault() { return {}; }
};

struct LocalizationConfig {
  std::vector<std::string> enabledLanguage = {"JP", "FR"};  // Country codes.
  FIELDS(enabledLanguage)

  static LocalizationConfig GetDefault() { return {}; }
};

struct FtueConfig {
  int32_t triggerFtueUpgradeReminder = 10;
  int32_t triggerFtueNextMap = 12;  // A saga chest id.
  FIELDS(triggerFtueUpgradeReminder, triggerFtueNextMap)

  static FtueConfig GetDefault() { return {}; }
};

struct SatoriConfig {
  bool overrideUrl = false;  // Replaces the live-ops host of the settings with urlLive.
  std::string urlSandbox = "127.0.0.1/";
  std::string urlLive = "127.0.0.1/";
  FIELDS(overrideUrl, urlSandbox, urlLive)

  static SatoriConfig GetDefault() { return {}; }
};
