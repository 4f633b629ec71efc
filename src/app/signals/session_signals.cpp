// Signals of the play session, the player's data and the control of the interface.
#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "assets/bundle_download_manager.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_container.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "events/bingo/bingo_service.h"
#include "events/card_collection/card_collection_service.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/lottery_wheel/lottery_wheel_service.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/special_event_service.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "meta/upgrades/upgrade_service.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/thematic_offer_manager.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/location_sequence_data.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/alerts/alert_type.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/popups/generic_reward_handler.h"
#include "ui/popups/no_internet_reason.h"
#include "ui/prelevel/booster_service.h"

// Raises the counter by one per call and does not check for repeats, so raise this signal once per
// session.
void F::SetNewSession() { ++G::gameSupport->trackingHandler->trackingData->sessionNumberByTime; }

// Tells the services directly, one after another in this order, that the player's data is loaded.
// shouldUpdate goes just to the saga map and the piggy service, loadedDataAppVersion just to the
// home decor manager. A new service that has to react to loaded data needs its own line here.
void F::PlayerDataLoaded(bool shouldUpdate, const std::string& loadedDataAppVersion) {
  G::popupAutoSurfaceManager->OnPlayerDataLoaded();
  G::rewardedAdHandler->OnPlayerDataLoaded();
  G::bingoService->OnPlayerDataLoaded();
  G::boosterService->OnPlayerDataLoaded();
  G::upgradeService->OnPlayerDataLoaded();
  G::sagaMapService->OnPlayerDataLoaded(shouldUpdate);
  G::cardCollectionService->OnPlayerDataLoaded();
  G::lotteryWheelService->OnPlayerDataLoaded();
  G::interstitialAdHandler->OnPlayerDataLoaded();
  G::loSpaRushManager->OnPlayerDataLoaded();
  G::specialEventService->OnPlayerDataLoaded();
  G::DollarDashManager->OnPlayerDataLoaded();
  G::loWinStreakManager->OnPlayerDataLoaded();
  G::loWinStreakBuffManager->OnPlayerDataLoaded();
  G::ChainedOfferManager->OnPlayerDataLoaded();
  G::liveEventManager->OnPlayerDataLoaded();
  G::piggyService->OnPlayerDataLoaded(shouldUpdate);
  G::homeDecorManager->OnPlayerDataLoaded(loadedDataAppVersion);
  G::timeLimitedSpaManager->OnPlayerDataLoaded();
  G::collectionBookManager->OnPlayerDataLoaded();
  // Unlike its neighbours, this call passes on no event: it tries to start downloads, after the
  // handlers above have run.
  G::bundleDownloadManager->TryDownloadLocationBundles();
  G::EndlessLevelManager->OnPlayerDataLoaded();
  G::ThematicOfferManager->OnPlayerDataLoaded();

  // Both lists below get one entry per location. resize keeps what is there and appends default
  // values: with 10 entries and 12 locations, entries 0 to 9 stay and two are added. With fewer
  // locations than entries, the tail is cut off.
  const int locations = G::locationSequenceData->GetLocationMax();
  G::userData->Currencies.PremiumManager.resize(locations);
  G::gameSupport->trackingHandler->trackingData->PremiumManagerBuyWithGems.resize(locations);
}

// Resets a smaller set of objects than PlayerDataLoaded notifies, and does not raise that signal
// itself. The saga map window is used without a null check, so it must exist by then.
void F::ResetAfterCloudSave() {
  G::boosterService->Reset();
  G::cardCollectionService->Reset();
  G::tutorialService->Reset();
  G::energyService->Reset();
  G::levelDataService->Reset();
  G::piggyService->Reset();
  G::tutorialAgentRegistry->Reset();
  G::sagaMapWindow->ResetMap();
}

// No count of blocks is kept here: each call goes straight to the UI root with the values it was
// given.
void F::BlockInput(bool block, bool showLoader, std::string_view memberName) {
  G::uiRoot->OnBlockInput(block, showLoader);
}

void F::BlockInputPopup(bool block, std::string_view memberName) { G::uiRoot->OnBlockInputPopup(block); }

// The alert runs as a detached task, so the caller goes on without waiting for it to end.
void F::ShowAlert(AlertType type, const std::string& title, float duration) {
  Detach(G::uiRoot->OnShowAlert(type, title, duration));
}

// The callback is moved on to the UI root, which from then on decides when it runs.
void F::AnimateCurrencies(const std::vector<PlayerCurrency>& rewards, bool showBoosterParticle,
                          bool forceUseCurrenciesAmount, Action onFinishCallback) {
  G::uiRoot->AnimateCurrencies(rewards, showBoosterParticle, forceUseCurrenciesAmount, std::move(onFinishCallback));
}

// Detached like the alert: code after this signal must not count on the dequeued item being
// finished.
void F::LobbyDequeue() { Detach(G::lobbyQueue->DequeueItem()); }

// The popup takes the reason and the action, while the url goes to tracking alone. customAction is
// moved away in the first call and cannot be used after it.
void F::OpenNoInternet(NoInternetReason reason, const std::string& url, Action customAction,
                       std::string_view memberName) {
  G::uiRoot->OpenNoInternetPopup(reason, std::move(customAction));
  G::gameSupport->trackingHandler->TrackNoInternetPopup(reason, url);
}

void F::OpenGenericRewardWindow(const std::vector<PlayerCurrencyContainer>& rewards, bool isAdReward) {
  G::genericRewardHandler->OpenWindowSignal(rewards, isAdReward);
}
