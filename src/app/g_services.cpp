// Builds the services, and takes them down again so that the game can boot afresh.
#include "app/g.h"
#include "app/game_support.h"
#include "app/main.h"
#include "app/network_service.h"
#include "app/rate_us_handler.h"
#include "app/scenes/dynamic_camera_physics.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_manager.h"
#include "assets/bundle_download_manager.h"
#include "commerce/currency/currency_exchange_service.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_data.h"
#include "commerce/shop/shop_handler.h"
#include "commerce/shop/shop_service.h"
#include "commerce/store/commerce_service.h"
#include "commerce/store/purchase_handler.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "engine/core/frame.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "events/bingo/bingo_handler.h"
#include "events/bingo/bingo_service.h"
#include "events/card_collection/card_collection_handler.h"
#include "events/card_collection/card_collection_service.h"
#include "events/daily_calendar/daily_calendar_handler.h"
#include "events/daily_calendar/daily_calendar_service.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/lottery_wheel/lottery_wheel_handler.h"
#include "events/lottery_wheel/lottery_wheel_service.h"
#include "events/mini_game/mini_game_manager.h"
#include "events/spa_pass/spa_pass_handler.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/special_event_service.h"
#include "events/special_event_teaser_service.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/tls_saga_map_window.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/game_settings.h"
#include "framework/audio/settings_service.h"
#include "framework/feature_manager.h"
#include "framework/time_manager.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/chapter_service.h"
#include "meta/saga/item_part_service.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "meta/upgrades/upgrade_service.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/offer_handler.h"
#include "offers/offer_purchase_service.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "offers/raw_offer_data_provider.h"
#include "offers/special_offer_service.h"
#include "offers/thematic_offer_manager.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/stations/station_presentation_factory.h"
#include "server/compensation_manager.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/ads/rewarded_ad_handler.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_global_settings.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/game_state.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_event_manager.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/location_sequence_data.h"
#include "simulation/level/player_progress_service.h"
#include "simulation/level/win_condition_manager.h"
#include "simulation/level/win_service.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/staff/assistant_queue_ui_manager.h"
#include "simulation/staff/inventory_service.h"
#include "simulation/stations/combo_manager.h"
#include "simulation/stations/customer_register_queue.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/status_effect_service.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "simulation/tutorials/tutorial_manager.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_ui_factory.h"
#include "social/invite_friends_handler.h"
#include "social/teams/team_data_store.h"
#include "social/teams/team_operation_handler.h"
#include "ui/alerts/alert_service.h"
#include "ui/animation/animation_queue_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_manager.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/helper_service.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/near_miss/near_miss_handler.h"
#include "ui/near_miss/near_miss_service.h"
#include "ui/popups/generic_reward_handler.h"
#include "ui/prelevel/booster_service.h"
#include "ui/prelevel/pre_level_handler.h"
#include "ui/prelevel/returning_player_manager.h"
#include "ui/results/level_difficulty_service.h"
#include "ui/results/level_finished_window_factory.h"

namespace {

// Holds one closure for each service built, in the order in which they were built. The closures
// refer to the static pointers in G rather than to copies of them, so an entry empties the slot
// that the rest of the game reads and does not itself keep a service alive.
std::vector<std::function<void()>> teardown;

// Builds each service with its default constructor, taking the type from the pointer that is
// passed in. The fold over the comma operator runs strictly left to right, and each step finishes
// its assignment before the next service is built. Construct(a, b, c) therefore leaves the
// teardown list as a, b, c. An entry is added only once its service exists, so if the constructor
// of c throws, a and b are still listed for teardown and c is not. Each type must be complete
// here, hence the long list of includes.
template <class... Services>
void Construct(std::shared_ptr<Services>&... services) {
  ((services = std::make_shared<Services>(), teardown.push_back([&services] { services.reset(); })), ...);
}

// Covers whatever Construct has built, without naming the services again. A service added to the
// list in StaticConstruct needs no entry of its own among these hooks.
const ResetHook resetServices([] {
  // Runs from the newest service to the oldest, so a destructor can still use the services that
  // were built before its own, while the slots of later ones are already null. The entry is popped
  // only after its call returns, because the closure must exist while it runs. Resetting a slot
  // drops G's share alone: a service that something else still holds lives on until that is
  // released. The list ends up empty, so a second run does nothing and the next StaticConstruct
  // starts from a clean list.
  for (; !teardown.empty(); teardown.pop_back()) teardown.back()();
});
// StaticConstruct builds neither of these, so the teardown list knows nothing of them and they
// have to be named here.
const ResetHook resetRecords = ResetHook::For(G::userData, G::levelDataStorage);
// These refer to things that belong to the scene, not to services. Apart from mainCamera,
// dynamicCameraPhysics and main itself, each has a field of the same name in Main. Nothing
// registers them on its own as Construct does for the services, so a new scene reference in G has
// to be added to this list by hand, or the next boot would begin with the one from the previous
// run.
const ResetHook resetScene =
    ResetHook::For(G::ui, G::uiRoot, G::audioPlayer, G::sceneLoader, G::dbService, G::canvas, G::lobbyUI,
                   G::winConditionManager, G::gameSettings, G::customerPresentationFactory, G::dialogUiFactory,
                   G::tutorialUIFactory, G::hudPresentationFactory, G::levelFinishedWindowFactory,
                   G::stationPresentationFactory, G::sagaMapWindow, G::tlsSagaMapWindow, G::sagaMapCamera,
                   G::mainCamera, G::dynamicCameraPhysics, G::locationSequenceData, G::customerGlobalSettings, G::main);
// Plain values in G are static and outlive a run, so they would carry over into the next one. With
// initialized still true, for example, Main::OnUpdate would call the debug handler's OnGUI before
// the new start-up had reached its handlers, and with platformServiceProcessing still true,
// GameSupport::HasAnyProcess would report a sign-in that no longer exists.
const ResetHook resetState = ResetHook::For(
    G::internetAvailable, G::gameReady, G::initialized, G::iPhoneX, G::firstTimePlaying, G::resyncingTime,
    G::pausedWhileStarting, G::returnedWhileStarting, G::platformServiceId, G::platformServiceProcessing,
    G::platformServiceSignedIn, G::deleteAccount, G::urlScheme, G::cancellationToken, G::dtBuff, G::dtSaveBuff,
    G::fixedTimeStep, G::firstFocus, G::animationDelay, G::timeRetrieved, G::lastCachedVersion);

}  // namespace

// A constructor may use the services before it in this list, but not the save record, which is loaded afterwards.
void G::StaticConstruct() {
  // The order matters twice, as teardown runs through the same list backwards: gameConfig is built
  // last and released first, rewardedAdHandler the other way round. On a fresh boot the slots
  // further down are still null while a constructor runs. The constructor of bingoHandler, sixth
  // in the list, can reach the five services before it but not bingoService, which comes next. A
  // service that needs a later one has to look it up through G when it is used, not when it is
  // built. Before moving an entry, check what both its constructor and its destructor use.
  Construct(G::rewardedAdHandler, G::alertService, G::animationQueueService, G::assistantFactory,
            G::assistantQueueUIManager, G::bingoHandler, G::bingoService, G::boosterService, G::cardCollectionHandler,
            G::cardCollectionService, G::chapterService, G::commerceService, G::currencyExchangeService,
            G::currencyTweens, G::customerFactory, G::customerRegisterQueue, G::dailyCalendarHandler,
            G::dailyCalendarService, G::energyService, G::genericRewardHandler, G::helperService,
            G::interstitialAdHandler, G::inventoryService, G::inviteFriendsHandler, G::itemPartService,
            G::levelDataService, G::levelDifficultyService, G::levelEventControllers, G::levelEventManager,
            G::levelProgress, G::lotteryWheelHandler, G::lotteryWheelService, G::nearMissHandler, G::nearMissService,
            G::networkService, G::offerHandler, G::offerPurchaseService, G::piggyService, G::piggyUiHelper,
            G::playerCurrencyService, G::playerProgressService, G::popupHandler, G::preLevelHandler, G::purchaseHandler,
            G::rateUsHandler, G::rawOfferDataProvider, G::sagaMapHandler, G::sagaMapService, G::settingsService,
            G::shopData, G::shopHandler, G::shopService, G::spaPassHandler, G::spaPassService, G::loSpaRushManager,
            G::specialEventService, G::specialEventTeaserService, G::specialOfferService, G::stationFactory,
            G::statusEffectService, G::teamDataStore, G::teamOperationHandler, G::gameTimeManager,
            G::tutorialAgentRegistry, G::tutorialService, G::upgradeService, G::winService, G::gameState, G::lobbyQueue,
            G::ReturningPlayerManager, G::DollarDashManager, G::ChainedOfferManager, G::loWinStreakManager,
            G::loWinStreakBuffManager, G::liveEventManager, G::compensationManager, G::homeDecorManager,
            G::timeLimitedSpaManager, G::miniGameManager, G::popupAutoSurfaceManager, G::bundleDownloadManager,
            G::customerStatusManager, G::collectionBookManager, G::ComboManager, G::EndlessLevelManager,
            G::ThematicOfferManager, G::tutorial, G::time, G::asset, G::feature, G::gameSupport, G::gameConfig);
  // Must follow Construct, because gameConfig is the last service built and its slot is null until
  // then. Any id that the constructor set is dropped, so each boot begins without one.
  gameConfig->configId.clear();
}
