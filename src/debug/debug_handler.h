// The game's side of the developer tools. The running game reads its few switches, which keep their first values
// unless a developer flips them, and fills its list of sprites that could not be found. Only the developer setting
// "debug.tools" builds the menu of tabs on the debug manager, whose entries are this handler's operations.
#pragma once

#include <memory>
#include <string>
#include <vector>

class DebugConsole;
class Main;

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

  bool DEBUGShowBanner = false;
  std::string DEBUGUserDataName;
  std::string screenshotFilePath;
  DebugConsole* Console() const { return debugConsole.get(); }

  // The cheats.
  int DEBUGCheatMoney = 10000;
  int DEBUGCheatGem = 10000;
  std::string DEBUGCheatLevel = "1";
  std::string DEBUGCheatSubLevel = "0";
  int DEBUGCheatSpaRushPoint = 20;
  int _incrementLevelCount = 0;
  void DEBUGAddGems();

  // What the performance tab has hidden.
  bool _isShowCanvas = true;
  bool _isShow3DModel = true;
  bool _isShowSpa = true;
  bool _isShowEnvironment = true;

 private:
  void InitThirdPartyDebug();
  void AmountInput(const std::string& label, const std::string& fieldName, int& field);

  // One builder a tab or family of tabs, each in the file of its feature under debug/tabs.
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

  Main* main = nullptr;
  std::unique_ptr<DebugConsole> debugConsole;
  bool built = false;
};
