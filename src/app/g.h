// The service locator: every service and scene reference, the start-up sequence and the main loop.
// It only forward-declares, so include the header of each service that you call.
#pragma once

#include <memory>

#include "engine/core/task.h"

// A declaration is enough for the pointers and references below, so a change in a service's header
// doesn't rebuild each file that includes this one.
class AlertService;
class AnimationQueueService;
class AssetManager;
class AssistantFactory;
class AssistantQueueUIManager;
class AudioPlayer;
class BingoHandler;
class BingoService;
class BoosterService;
class BundleDownloadManager;
class Camera;
class Canvas;
class CardCollectionHandler;
class CardCollectionService;
class ChainedOfferManager;
class ChapterService;
class CollectionBookManager;
class ComboManager;
class CommerceService;
class CompensationManager;
class CurrencyExchangeService;
class CurrencyTweens;
class CustomerFactory;
class CustomerGlobalSettings;
class CustomerPresentationFactory;
class CustomerRegisterQueue;
class CustomerStatusManager;
class DBService;
class DailyCalendarHandler;
class DailyCalendarService;
class DialogUIFactory;
class DollarDashManager;
class DynamicCameraPhysics;
class EndlessLevelManager;
class EnergyService;
class FeatureManager;
struct GameConfig;
class GameSettings;
class GameState;
class GameSupport;
class GameTimeManager;
class GenericRewardHandler;
class HelperService;
class HomeDecorManager;
class HudPresentationFactory;
class InterstitialAdHandler;
class InventoryService;
class InviteFriendsHandler;
class ItemPartService;
class LOSpaRushManager;
class LOWinStreakBuffManager;
class LOWinStreakManager;
class LevelDataService;
class LevelDataStorage;
class LevelDifficultyService;
class LevelEventControllers;
class LevelEventManager;
class LevelFinishedWindowFactory;
// LastLevelInfoData() returns this by value, so its callers need the full definition, though the
// declaration below doesn't.
struct LevelInfoData;
class LevelProgress;
class LiveEventManager;
class LobbyQueue;
class LobbyUI;
class LocationSequenceData;
class LotteryWheelHandler;
class LotteryWheelService;
class Main;
class MiniGameManager;
class NearMissHandler;
class NearMissService;
class NetworkService;
class OfferHandler;
class OfferPurchaseService;
class PiggyService;
class PiggyUiHelper;
class PlayerCurrencyService;
class PlayerProgressService;
class PopupAutoSurfaceManager;
class PopupHandler;
class PreLevelHandler;
class PurchaseHandler;
class RateUsHandler;
class RawOfferDataProvider;
class ReturningPlayerManager;
class RewardedAdHandler;
class SagaMapHandler;
class SagaMapService;
class SagaMapWindow;
class SceneLoader;
class SettingsService;
class ShopData;
class ShopHandler;
class ShopService;
class SpaPassHandler;
class SpaPassService;
class SpecialEventService;
class SpecialEventTeaserService;
class SpecialOfferService;
class StationFactory;
class StationPresentationFactory;
class StatusEffectService;
class TLSSagaMapWindow;
class TeamDataStore;
class TeamOperationHandler;
class ThematicOfferManager;
class TimeLimitedSpaManager;
class TimeManager;
class TutorialAgentRegistry;
class TutorialManager;
class TutorialService;
class TutorialUIFactory;
class UIManager;
class UIRoot;
class UpgradeService;
struct UserData;
class WinConditionManager;
class WinService;

// Static members only, so the fields are state shared by the whole game and the functions are its
// entry points. The service and scene pointers are empty until start-up fills them, and using one
// earlier is a null access. They are declared here and need one definition each in a source file,
// while the inline fields under State carry their defaults here.
class G {
 public:
  G() = delete;

  // DoUpdate() subtracts this from dtSaveBuff and doesn't set it to zero, so the excess counts
  // towards the next save: at 20.3 seconds it saves and keeps 0.3.
  static constexpr float SAVE_FREQUENCY_SECONDS = 20;

  // --- Services
  static std::shared_ptr<RewardedAdHandler> rewardedAdHandler;
  static std::shared_ptr<InterstitialAdHandler> interstitialAdHandler;
  static std::shared_ptr<AlertService> alertService;
  static std::shared_ptr<AnimationQueueService> animationQueueService;
  static std::shared_ptr<AssistantFactory> assistantFactory;
  static std::shared_ptr<AssistantQueueUIManager> assistantQueueUIManager;
  static std::shared_ptr<BingoHandler> bingoHandler;
  static std::shared_ptr<BingoService> bingoService;
  static std::shared_ptr<BoosterService> boosterService;
  static std::shared_ptr<CardCollectionHandler> cardCollectionHandler;
  static std::shared_ptr<CardCollectionService> cardCollectionService;
  static std::shared_ptr<ChapterService> chapterService;
  static std::shared_ptr<CommerceService> commerceService;
  static std::shared_ptr<CurrencyExchangeService> currencyExchangeService;
  static std::shared_ptr<CurrencyTweens> currencyTweens;
  static std::shared_ptr<CustomerFactory> customerFactory;
  static std::shared_ptr<CustomerRegisterQueue> customerRegisterQueue;
  static std::shared_ptr<DailyCalendarHandler> dailyCalendarHandler;
  static std::shared_ptr<DailyCalendarService> dailyCalendarService;
  static std::shared_ptr<EnergyService> energyService;
  static std::shared_ptr<GenericRewardHandler> genericRewardHandler;
  static std::shared_ptr<HelperService> helperService;
  static std::shared_ptr<InventoryService> inventoryService;
  static std::shared_ptr<InviteFriendsHandler> inviteFriendsHandler;
  static std::shared_ptr<ItemPartService> itemPartService;
  static std::shared_ptr<LevelDataService> levelDataService;
  static std::shared_ptr<LevelDifficultyService> levelDifficultyService;
  static std::shared_ptr<LevelEventControllers> levelEventControllers;
  static std::shared_ptr<LevelEventManager> levelEventManager;
  // Replaced by a new object at the start of each level. Code that keeps its own copy of the
  // pointer goes on reading the old level.
  static std::shared_ptr<LevelProgress> levelProgress;
  static std::shared_ptr<LotteryWheelHandler> lotteryWheelHandler;
  static std::shared_ptr<LotteryWheelService> lotteryWheelService;
  static std::shared_ptr<NearMissHandler> nearMissHandler;
  static std::shared_ptr<NearMissService> nearMissService;
  static std::shared_ptr<NetworkService> networkService;
  static std::shared_ptr<OfferHandler> offerHandler;
  static std::shared_ptr<OfferPurchaseService> offerPurchaseService;
  static std::shared_ptr<PiggyService> piggyService;
  static std::shared_ptr<PiggyUiHelper> piggyUiHelper;
  static std::shared_ptr<PlayerCurrencyService> playerCurrencyService;
  static std::shared_ptr<PlayerProgressService> playerProgressService;
  static std::shared_ptr<PopupHandler> popupHandler;
  static std::shared_ptr<PreLevelHandler> preLevelHandler;
  static std::shared_ptr<PurchaseHandler> purchaseHandler;
  static std::shared_ptr<RateUsHandler> rateUsHandler;
  static std::shared_ptr<RawOfferDataProvider> rawOfferDataProvider;
  static std::shared_ptr<SagaMapHandler> sagaMapHandler;
  static std::shared_ptr<SagaMapService> sagaMapService;
  static std::shared_ptr<SettingsService> settingsService;
  static std::shared_ptr<ShopData> shopData;
  static std::shared_ptr<ShopHandler> shopHandler;
  static std::shared_ptr<ShopService> shopService;
  static std::shared_ptr<SpaPassHandler> spaPassHandler;
  static std::shared_ptr<SpaPassService> spaPassService;
  static std::shared_ptr<LOSpaRushManager> loSpaRushManager;
  static std::shared_ptr<SpecialEventService> specialEventService;
  static std::shared_ptr<SpecialEventTeaserService> specialEventTeaserService;
  static std::shared_ptr<SpecialOfferService> specialOfferService;
  static std::shared_ptr<StationFactory> stationFactory;
  static std::shared_ptr<StatusEffectService> statusEffectService;
  static std::shared_ptr<TeamDataStore> teamDataStore;
  static std::shared_ptr<TeamOperationHandler> teamOperationHandler;
  static std::shared_ptr<GameTimeManager> gameTimeManager;
  static std::shared_ptr<TutorialAgentRegistry> tutorialAgentRegistry;
  static std::shared_ptr<TutorialService> tutorialService;
  static std::shared_ptr<UpgradeService> upgradeService;
  static std::shared_ptr<WinService> winService;
  static std::shared_ptr<GameState> gameState;
  static std::shared_ptr<LobbyQueue> lobbyQueue;
  static std::shared_ptr<TutorialManager> tutorial;
  // Its synced flag decides how much a suspend does: with it the save also goes to the cloud and
  // notifications are scheduled, without it the save stays on the device.
  static std::shared_ptr<TimeManager> time;
  // Set up in the background from Init(), so the pointer is usable before the assets are. Wait for
  // asset->initialized before relying on them.
  static std::shared_ptr<AssetManager> asset;
  static std::shared_ptr<FeatureManager> feature;
  static std::shared_ptr<GameSupport> gameSupport;
  // AppConfig::CheckSatoriUrl() and HasSessionLapsed() read it without a check for null, so it has
  // to be set before either runs.
  static std::shared_ptr<GameConfig> gameConfig;
  // The save record in memory. Changes last only once Save() has run, which the loop does about
  // every 20 seconds and SuspendGame() does on leaving.
  static std::shared_ptr<UserData> userData;
  // The leading :: is needed because the member has the same name as its type: inside G the plain
  // name would mean the member.
  static std::shared_ptr<::ReturningPlayerManager> ReturningPlayerManager;
  static std::shared_ptr<::DollarDashManager> DollarDashManager;
  static std::shared_ptr<::ChainedOfferManager> ChainedOfferManager;
  static std::shared_ptr<LOWinStreakManager> loWinStreakManager;
  static std::shared_ptr<LOWinStreakBuffManager> loWinStreakBuffManager;
  static std::shared_ptr<LiveEventManager> liveEventManager;
  static std::shared_ptr<CompensationManager> compensationManager;
  static std::shared_ptr<HomeDecorManager> homeDecorManager;
  static std::shared_ptr<TimeLimitedSpaManager> timeLimitedSpaManager;
  static std::shared_ptr<MiniGameManager> miniGameManager;
  static std::shared_ptr<PopupAutoSurfaceManager> popupAutoSurfaceManager;
  static std::shared_ptr<CollectionBookManager> collectionBookManager;
  static std::shared_ptr<BundleDownloadManager> bundleDownloadManager;
  static std::shared_ptr<CustomerStatusManager> customerStatusManager;
  static std::shared_ptr<::ComboManager> ComboManager;
  static std::shared_ptr<::EndlessLevelManager> EndlessLevelManager;
  static std::shared_ptr<::ThematicOfferManager> ThematicOfferManager;
  // Carries choices across the start of a level: StartTLSLevelManager() moves the advert flags
  // from the save record into it before the level begins.
  static std::shared_ptr<LevelDataStorage> levelDataStorage;

  // --- The scene
  static Ref<UIManager> ui;
  static Ref<UIRoot> uiRoot;
  static Ref<AudioPlayer> audioPlayer;
  static Ref<SceneLoader> sceneLoader;
  static Ref<DBService> dbService;
  static Ref<Canvas> canvas;
  static Ref<LobbyUI> lobbyUI;
  static Ref<WinConditionManager> winConditionManager;
  static Ref<GameSettings> gameSettings;
  static Ref<CustomerPresentationFactory> customerPresentationFactory;
  static Ref<DialogUIFactory> dialogUiFactory;
  static Ref<TutorialUIFactory> tutorialUIFactory;
  static Ref<HudPresentationFactory> hudPresentationFactory;
  static Ref<LevelFinishedWindowFactory> levelFinishedWindowFactory;
  static Ref<StationPresentationFactory> stationPresentationFactory;
  static Ref<SagaMapWindow> sagaMapWindow;
  static Ref<TLSSagaMapWindow> tlsSagaMapWindow;
  static Ref<Camera> sagaMapCamera;
  // Init() doesn't copy this one or dynamicCameraPhysics from Main, unlike the other references of
  // this group.
  static Ref<Camera> mainCamera;
  static Ref<DynamicCameraPhysics> dynamicCameraPhysics;
  static Ref<LocationSequenceData> locationSequenceData;
  static Ref<CustomerGlobalSettings> customerGlobalSettings;
  static Ref<Main> main;

  // --- State
  static inline bool internetAvailable = false;
  // Together with initialized it gates the running game: DoUpdate(), SuspendGame() and
  // CheckInternetStatus() return at once unless both are true.
  static inline bool gameReady = false;    // The first lobby or level is shown.
  static inline bool initialized = false;  // The platform handlers are ready.
  static inline bool iPhoneX = false;      // The screen is tall.
  static inline bool firstTimePlaying = false;
  // Keeps resyncs from overlapping: ResyncTime() sets it on entry and clears it after the last
  // server answer, and a call in between returns at once.
  static inline bool resyncingTime = false;
  // A pause that came while the game was still starting, in Unix seconds (0 for none), and whether the player has
  // come back since: both are played once the game is ready.
  static inline int64_t pausedWhileStarting = 0;
  // A new pause sets it back to false. After pause, return and pause during start-up, only the
  // last pause is played, and without a return.
  static inline bool returnedWhileStarting = false;
  // Holds the id of the last successful sign-in, even after a later failure, so check
  // platformServiceSignedIn before using it.
  static inline std::string platformServiceId;
  // Cleared by either answer, success or failure.
  static inline bool platformServiceProcessing = false;
  static inline bool platformServiceSignedIn = false;
  static inline bool deleteAccount = false;
  static inline std::string urlScheme;
  static inline CancellationToken cancellationToken;
  // Frame time not yet simulated, in seconds. With a step of 0.016, a frame of 0.040 runs two
  // steps and leaves 0.008 for the next frame.
  static inline float dtBuff = 0;
  // Adds up whole frame times, and only while the game runs, so time spent in start-up or in the
  // background doesn't bring a save closer.
  static inline float dtSaveBuff = 0;
  // Must stay above zero: DoUpdate() takes it off dtBuff until no more than one step is left, and
  // with zero that loop wouldn't end.
  static inline float fixedTimeStep = 0.016f;
  static inline bool firstFocus = true;
  static inline int animationDelay = 1250;  // Milliseconds between a level's end and its result.
  static inline bool timeRetrieved = false;
  static inline std::string lastCachedVersion;

  // --- Start-up
  static void Init(Ref<Main> inMain);
  // Called by Init() between copying the scene's references and Load(), so it can use the first
  // but not the save record.
  static void StaticConstruct();
  // Needs Init() to have run, since it calls through gameSupport, main and sceneLoader.
  static void Start();
  // Needs Init() too, as it waits for the asset load begun there. The game isn't ready until this
  // has loaded the lobby, and the claim of compensation comes after that, so a slow server doesn't
  // hold up play.
  static Task<> InitManagers(int64_t onlineTime);
  static Task<> RefreshOnlineDataAndLoadLobby(bool fromCloudSave);
  // With true it also tracks the moment and clears updateUser. With false it only lowers the flag,
  // which stops the fixed steps and the autosave.
  static void SetGameReady(bool val);

  // --- The save record
  static void Load();
  // Writes it to the device, and to the cloud too if asked to and the player is signed in.
  static void Save(bool uploadToServer);
  // Unless oldDatas has `count` entries: initAction(count) rebuilds the table, and checkAction(old, j) is offered each
  // old entry with each new index until it answers true.
  template <class T>
  static void MigrateOldData(std::vector<T> oldDatas, int count, auto initAction, auto checkAction) {
    // An equal count is taken to mean an unchanged table, so neither action runs, even if the
    // entries differ.
    if (std::ssize(oldDatas) == count) return;
    // oldDatas is taken by value, so this call may clear the very table it came from and the
    // entries are still there for the loop below.
    initAction(count);
    for (const T& old : oldDatas) {
      for (int index = 0; index < count; ++index) {
        // With 3 old entries and a count of 5, each entry is offered 0 to 4 and stops at the first
        // index accepted. An entry that no index accepts is dropped silently, and two entries can
        // land on the same index unless checkAction prevents it.
        if (checkAction(old, index)) break;
      }
    }
  }

  // --- Levels and small entry points
  static void StartLevelManager();
  // Returns while the level is still running, like StartLevelManager(): the level's task is
  // detached and holds the renewed token.
  static void StartTLSLevelManager();
  static LevelInfoData LastLevelInfoData();
  // True only if the reward was deposited by this call. It is false when the version has nothing
  // to show, the player isn't a target or the deposit fails.
  static bool ClaimWhatsNewReward();
  static Task<> OnAutoPlay();
  static void OnPlatformServiceSignedIn(const std::string& val);
  static void OnGooglePlaySignedIn(bool success);
  static void OnReceiveURLScheme(const std::string& val);

  // --- Main loop
  static void DoUpdate(float dtSec);
  // Ignored until initialized is set. Between that and gameReady a pause is only noted, for
  // CatchUpPauseWhileStarting() to play later.
  static void ApplicationPause(bool isPause);
  // A level that is ending is finished before SuspendGame() saves, so that its result is in the
  // last write.
  static void ApplicationQuit();
  // Only "1" means online. Going offline triggers a resync of the clock, and coming online in the
  // lobby lets the queue check for further bundles.
  static void OnInternetAvailabilityChanged(const std::string& val);
  // Saves even when the clock isn't synced. Only the upload, the time check and the notifications
  // depend on it.
  static void SuspendGame();
  // Plays a pause, and its return, that came before the game was ready, as they would have been played then.
  static void CatchUpPauseWhileStarting();
  // The lobby asks to block input meanwhile; the resync runs between frames either way, so nothing is blocked.
  static Task<> ResyncTime(bool blockInput);
  static void CheckInternetStatus();
  // Takes Unix seconds. A pausedAt of 0 lies so far back that it counts as lapsed under any
  // ordinary limit.
  static bool HasSessionLapsed(int64_t pausedAt);
  // Used both at a cold start and on a return after a long pause, so what a new session should
  // reset for popups belongs here.
  static void StartPopupSession();
  static void OnBackButtonPressed() {}
  static void AddOfflineTime();
};
