/*
 * Assembles the complete configuration from the defaults of its parts, and copies it or turns it
 * into JSON as one unit. The constructor first fills each record on its own and then completes the
 * offer list, which draws on more than one source. Replacing a configuration later is a plain
 * assignment over the same object, so code that holds on to it sees the new values.
 */
#include "data/config/game_config.h"

#include "data/config/short_id.h"
#include "engine/core/json.h"
#include "offers/config/lobby_offers.h"
#include "offers/config/time_limited_spa_offer.h"

// Pairs with the extern template declaration in the header, which stops other files from
// instantiating this themselves. Without this line they would fail to link.
template const FieldType& TypeOf<GameConfig>();

// Members are initialised in the order of their declaration, whatever the order written here, so a
// new record should take the same place in both. lastEdit is not listed and starts empty.
GameConfig::GameConfig()
    : adsConfig(AdsConfig::GetDefault()),
      generalConfig(GeneralConfig::GetDefault()),
      abTestConfig(ABTestConfig::GetDefault()),
      featureConfig(FeatureConfig::GetDefault()),
      offerConfig(OfferConfig::GetDefault()),
      dollarDashConfig(DollarDashConfig::GetDefault()),
      hudPriorityConfig(HUDPriorityConfig::GetDefault()),
      loWinStreakConfig(LOWinStreakConfig::GetDefault()),
      liveEventConfig(LiveEventConfig::GetDefault()),
      scheduledLiveOpsConfig(ScheduledLiveOpsConfig::GetDefault()),
      scheduledOfferConfig(ScheduledOfferConfig::GetDefault()),
      shopPriorityConfig(ShopPriorityConfig::GetDefault()),
      ftueConfig(FtueConfig::GetDefault()),
      outOfGemsPriorityConfig(OutOfGemsPriorityConfig::GetDefault()),
      localizationConfig(LocalizationConfig::GetDefault()),
      boosterConfig(BoosterConfig::GetDefault()),
      satoriConfig(SatoriConfig::GetDefault()),
      homeDecorConfig(HomeDecorConfig::GetDefault()),
      timeLimitedSpaConfig(TimeLimitedSpaConfig::GetDefault()),
      miniGameConfig(MiniGameConfig::GetDefault()),
      levelConfig(LevelConfig::GetDefault()),
      popupAutoSurfaceConfig(PopupAutoSurfaceConfig::GetDefault()),
      bundleDownloadConfig(BundleDownloadConfig::GetDefault()),
      progressiveNoAdsConfig(ProgressiveNoAdsConfig::GetDefault()),
      spaPassConfig(SpaPassConfigData::GetDefault()),
      customerStatusConfig(CustomerStatusConfig::GetDefault()),
      collectionBookConfig(CollectionBookConfig::GetDefault()),
      newComboConfig(NewComboConfig::GetDefault()),
      staticWinStreakBuffConfig(StaticWinStreakBuffConfig::GetDefault()),
      endlessLevelConfig(EndlessLevelConfig::GetDefault()),
      configId(NewShortId()) {
  // The catalogue's own defaults hold no tiered, customers, regular-sale or bingo offer.
  for (Offer& offer : LobbyOffers::GetDefault()) offerConfig.offers.push_back(std::move(offer));
  // Has to follow the loop, so that the list it is given already includes the lobby's offers.
  TimeLimitedSpaOffer::Configure(offerConfig.offers);
}

std::string GameConfig::ToString() const { return ToJson(*this); }

// A pointer to levelConfig stays valid and shows the new values, but one to an element of
// offerConfig.offers must be fetched again.
void GameConfig::InitFromOtherData(const GameConfig& other) { *this = other; }
