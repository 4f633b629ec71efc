// The game's side of the developer tools. The running game reads its few switches, which keep their first values
// unless a developer flips them, and fills its list of sprites that could not be found. Only the developer setting
// "debug.tools" builds the log console and the menu of tabs on the debug manager, whose entries are this handler's
// operations; the remote debug server runs those by the names under which the entries registered them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "platform/connection/calls.h"

class AutoPlayBot;
class BundleValidation;
class DebugConsole;
class LevelTool;
class Main;
class SceneObject;

class DebugHandler {
 public:
  bool DEBUGShouldShowInterstitial = true;
  bool DEBUGShowGizmoStation = false;
  bool DEBUGAdjustSlotViewPosition = false;
  // Each id once, in the order of its first miss.
  std::vector<std::string> missingSprites;
  std::string MissingSpritesText() const;

  // Whether the developer setting asks for the tools; a player's settings never do.
  static bool IsWanted();
  bool IsBuilt() const { return built; }

  DebugHandler();
  ~DebugHandler();
  DebugHandler(const DebugHandler&) = delete;
  DebugHandler& operator=(const DebugHandler&) = delete;

  void Init(Main* inMain);
  void InitGameDebug();
  void DoUpdate();
  void DoUpdateDebugConsole();
  void DrawOverlay();
  void OnGUI() { DrawOverlay(); }
  DebugConsole* Console() const { return debugConsole.get(); }
  LevelTool* Tool() const { return levelTool.get(); }
  BundleValidation* Validation() const { return bundleValidation.get(); }
  AutoPlayBot* Bot() const { return autoPlayBot.get(); }

  // Remote clients' test entries; no menu entry calls them.
  void Delta1Test(float val);
  void DEBUGTestDropdown(int val);
  void DEBUGTestInput(const std::string& input);

  // Saga progress, shared by the level entry tab and the cheats.
  void FinishLevelUntil(const std::string& level, const std::string& subLevel, bool completeAllSubLevel);
  void ProgressLevels(int level, uint8_t subLevel, bool completeAllSubLevel);
  Task<void> RefreshLobby();
  Task<void> DEBUGOpenUpgradeMenu(int location);
  void DEBUGAddGems();
  void DEBUGTrackAdjustEvent();
  void DEBUGTrackGameStart();
  void DEBUGFinishAllTutorial();
  void DEBUGToggleForceBooster(int boosterType);
  void DEBUGForceGDPRReset();
  void DebugStartLiveOps(int liveOps, int64_t durationInSec, std::string theme, int segment);
  void DebugStartOffer(int offer, int64_t durationInSec, std::string theme, int segment);
  // The game server: its sessions, account, cloud save and the testers' stored copies of saves.
  void DEBUGListOnlineConfigs();
  void DEBUGLogout();
  void DEBUGClearUserData();
  void DEBUGServerGetTime();
  void DEBUGServerAddReferral();
  void DEBUGServerResetReferral();
  void DEBUGServerGetInbox();
  void DEBUGServerClaimPromoCode();
  std::string DEBUGUserDataAdsStatus() const;
  void DEBUGConnectAndDownloadCloudSave();
  std::string DEBUGUploadCloudSaveTime() const;
  void DEBUGUploadCloudSave();
  void DEBUGDownloadCloudSave();
  void DEBUGGetCloudSaveSnapshot();
  void DEBUGListNakamaUserData();
  void DEBUGSearchNakamaUserData();
  void DEBUGWriteNakamaUserData();
  void DEBUGGetLeaderboard();
  void DEBUGPostLeaderboard();
  void DEBUGJoinTournament();
  void DEBUGPostTournament();
  void DEBUGGetTournament();
  void DEBUGCameraOrthographic();
  void DEBUGCameraPerspective();
  Task<void> TakeScreenshot();
  // The open room furnished slot by slot; returns at once, and the walk goes on by itself.
  void AutoCompleteRoom();
  // Every card of the design data in one row on the main canvas.
  void DEBUGSpawnCards();
  void DEBUGOpenSingleCollectionWindow();

  // The fields that the tabs edit and read, with the values they start from.
  std::string screenshotFilePath;
  bool DEBUGShowBanner = false;
  std::string DEBUGForceCountryGDPR;
  int32_t DEBUGSetTemporaryNoAdsTimeSec = 259200;
  int32_t DEBUGprogNoAdsRenewalDuration = 172800;
  std::string currentConfigSegmentKey;
  std::string DEBUGSearchUserData, DEBUGUserDataName;
  int32_t selectedTutorial = 0;
  int32_t selectedNoInternetReason = 0;
  float _delta1 = 0;
  int32_t _adjustTrackingType = 0;
  int32_t _remoteDropdown = 0;
  std::string _remoteInput;
  int32_t DEBUGLevelToEnter = 1, DEBUGSubLevelToEnter = 1;
  int32_t DEBUGCheatMoney = 10000;
  int32_t DEBUGCheatGem = 10000;
  std::string DEBUGCheatLevel = "1";
  std::string DEBUGCheatSubLevel = "0";
  int32_t DEBUGCheatSpaRushPoint = 20;
  int32_t DEBUGCheatPiggyGem = 0;
  int32_t DEBUGCheatHomeDecorStars = 100, DEBUGCheatHomeDecorStarsWithdraw = 100;
  int32_t DEBUGSkipDay = 1;
  int64_t _durationInSec = 300;
  std::string _theme = "theme2";
  int32_t _debugPiggySegment = -1;
  float _zoomMod = 0.002f;
  std::string _debugThemeTLS = "Thanksgiving";
  int64_t _durationTLSInSec = 86400;
  int32_t DEBUGCheatMoneyTLS = 10000;
  bool _isShowCanvas = true, _isShow3DModel = true, _isShowSpa = true, _isShowEnvironment = true;
  bool DEBUGUserDataListRetrieved = false, DEBUGRetrievingOnlineData = false;
  int32_t _incrementLevelCount = 0, DEBUGCheatLOWinStreak = 0, DEBUGCheatLOWinStreakBuff = 0,
          DEBUGCheatVipWinStreak = 0;
  int32_t _selectedLiveOps = 0, _selectedOffer = 0, _segment = 0, _compensationType = 0;
  std::string DEBUGBundleToDelete, _compensationVal;
  std::vector<std::string> furnitureNames;
  int32_t _selectedFurnitureNameIndex = 0, DEBUGHomeDecorHouseIndex = 0, DEBUGHomeDecorRoomIndex = 0;
  int32_t _tlsLevel = 0;
  std::string DEBUGTlsOfferId;
  int32_t DEBUGCollectionId = 0, DEBUGSpaPassAddPoints = 0, DEBUGUnlockSpaPassLevel = 0,
          DEBUGEndlessLevelSetCurrentSpaId = 0, DEBUGEndlessLevelAddMilestonePoint = 0;
  int32_t _interstitialSegment = 0;
  float camRotX = 0, camRotY = 0, camRotZ = 0, camPosX = 0, camPosY = 0, camPosZ = 0;
  int32_t _outOfCustomerSegment = 0;
  // The testers' account on the game server, whose storage keeps their copies of saves.
  std::string userIDQA{api::kTestersAccountId};

 private:
  void InitThirdPartyDebug();
  void InitLiveEventCheats();
  void LevelTextInput(const std::string& label, const std::string& fieldName, std::string& field);
  void FinishLevelUntilAndRefresh(bool completeAllSubLevel);
  void ShowNextPreLevel();
  Task<void> ListNakamaUserData();
  Task<void> WriteNakamaUserData();
  Task<void> ListConfigs();
  // An input whose field is a whole number: it shows the field, and takes what is typed when it reads as one.
  void NumberInput(const std::string& label, const std::string& fieldName, int32_t& field, const std::string& tab);
  void NumberInput(const std::string& label, const std::string& fieldName, int64_t& field, const std::string& tab);
  void TextInput(const std::string& label, const std::string& fieldName, std::string& field, const std::string& tab,
                 bool allowEmpty);

  // The tabs written inline in the registry, one builder each, in the file of its family under debug/tabs.
  void InitConfigTab();
  void InitTutorialTab();
  void InitMiscTab();
  void InitUserDataTab();
  void InitCopyTab();
  void InitIapTab();
  void InitAdsTab();
  void InitTrackingTab();
  void InitFacebookTab();
  void InitCrashTab();
  void InitShareTab();
  void InitOnlineTab();
  void InitTournamentTab();
  void InitHapticTab();
  void InitTestTab();
  void InitLotteryTab();
  void InitGizmoTab();
  void InitInterfaceTab();
  void InitHelpshiftTab();
  void InitPiggyTab();

  // The tab builders of the registry, each in the file of its feature under debug/tabs.
  void InitDebugCardCollection();
  void InitCheat();
  void InitEnterLevel();
  void InitDebugOfferUI();
  void InitDailyCalendar();
  void InitSpaPass();
  void InitPremiumManager();
  void InitDebugReturningPlayer();
  void InitDebugDollarDash();
  void InitDebugChainedOffer();
  void InitDebugLOWinStreak();
  void InitDebugLiveEvent();
  void InitDebugBundle();
  void InitDebugInterstitialConfig();
  void InitDebugLocalNotif();
  void InitDebugCompensation();
  void InitDebugInventory();
  void InitHomeDecor();
  void InitTimeLimitedSpa();
  void InitTimeLimitedSpaOffer();
  void InitMissingSprites();
  void InitMiniGame();
  void InitOutOfCustomer();
  void InitPopupAutoSurfacePriority();
  void InitFeedbackPlayerAction();
  void InitCustomerStatus();
  void InitNakamaSatori();
  void InitDebugPerformanceCheck();
  void InitDebugEndlessLevel();
  void InitDebugAudio();
  void InitDebugThematicOffer();
  void InitCamera();
  void InitDeveloperScenes();
  void InitBundleValidation();
  void InitAutoPlayBot();
  void InitDeveloperMenu();
  void InitServerTestScene();

  Main* main = nullptr;
  std::unique_ptr<DebugConsole> debugConsole;
  std::unique_ptr<LevelTool> levelTool;
  std::unique_ptr<BundleValidation> bundleValidation;
  std::unique_ptr<AutoPlayBot> autoPlayBot;
  Ref<SceneObject> developerMenu;  // The in-scene developer menu while it is open.
  Ref<SceneObject> serverTestScene;
  std::string serverTestChannel;
  bool lobbyReloadStarted = false;  // By the last rewrite of the saga, which moved the lobby to another map.
  bool built = false;
};
