// Everything that can be tuned from the server. A record's numbers default in its header, its tables in GetDefault.
#pragma once

#include "data/config/ab_test_config.h"
#include "data/config/ads_config.h"
#include "data/config/bundle_download_config.h"
#include "data/config/endless_level_config.h"
#include "data/config/general_config.h"
#include "data/config/level_config.h"
#include "data/config/live_event_config.h"
#include "data/config/lobby_config.h"
#include "data/config/side_mode_config.h"
#include "data/config/special_event_config.h"
#include "engine/core/field_types.h"
#include "offers/config/offer_config.h"
#include "offers/config/scheduled_offer_config.h"
#include "offers/config/shop_priority_config.h"

struct GameConfig {
  // The id of the configuration that ships in the design database.
  static constexpr std::string_view kFallbackId = "default";

  AdsConfig adsConfig;
  GeneralConfig generalConfig;
  ABTestConfig abTestConfig;
  FeatureConfig featureConfig;
  OfferConfig offerConfig;
  DollarDashConfig dollarDashConfig;
  HUDPriorityConfig hudPriorityConfig;
  LOWinStreakConfig loWinStreakConfig;
  LiveEventConfig liveEventConfig;
  ScheduledLiveOpsConfig scheduledLiveOpsConfig;
  ScheduledOfferConfig scheduledOfferConfig;
  ShopPriorityConfig shopPriorityConfig;
  FtueConfig ftueConfig;
  OutOfGemsPriorityConfig outOfGemsPriorityConfig;
  LocalizationConfig localizationConfig;
  BoosterConfig boosterConfig;
  SatoriConfig satoriConfig;
  HomeDecorConfig homeDecorConfig;
  TimeLimitedSpaConfig timeLimitedSpaConfig;
  MiniGameConfig miniGameConfig;
  LevelConfig levelConfig;
  PopupAutoSurfaceConfig popupAutoSurfaceConfig;
  BundleDownloadConfig bundleDownloadConfig;
  ProgressiveNoAdsConfig progressiveNoAdsConfig;
  SpaPassConfigData spaPassConfig;
  CustomerStatusConfig customerStatusConfig;
  CollectionBookConfig collectionBookConfig;
  NewComboConfig newComboConfig;
  StaticWinStreakBuffConfig staticWinStreakBuffConfig;
  EndlessLevelConfig endlessLevelConfig;
  std::string lastEdit;  // A note of the configuration's authors.
  std::string configId;  // Empty until a configuration is applied.
  FIELDS(adsConfig, generalConfig, abTestConfig, featureConfig, offerConfig, dollarDashConfig, hudPriorityConfig,
         loWinStreakConfig, liveEventConfig, scheduledLiveOpsConfig, scheduledOfferConfig, shopPriorityConfig,
         ftueConfig, outOfGemsPriorityConfig, localizationConfig, boosterConfig, satoriConfig, homeDecorConfig,
         timeLimitedSpaConfig, miniGameConfig, levelConfig, popupAutoSurfaceConfig, bundleDownloadConfig,
         progressiveNoAdsConfig, spaPassConfig, customerStatusConfig, collectionBookConfig, newComboConfig,
         staticWinStreakBuffConfig, endlessLevelConfig, lastEdit, configId)

  // The built-in defaults, under a random id.
  GameConfig();
  std::string ToString() const;
  // The records keep their addresses; what their lists held does not.
  void InitFromOtherData(const GameConfig& other);
};

// Its description is large, so it is compiled once.
extern template const FieldType& TypeOf<GameConfig>();
