// Takes the game from the splash to its first screen, and switches between the stages behind a cover.
#pragma once

#include "app/scenes/stage_type.h"
#include "assets/bundle_download_manager.h"
#include "engine/scene/component.h"
#include "meta/saga/level_info_data.h"
#include "ui/lobby/lobby_state.h"

class Camera;
class ContentCheck;
class FadeScreen;
class LevelDataStorage;
class Slider;
class SplashScreen;
class Text;
struct BundleDownloadProgress;

class SceneLoader : public Component {
 public:
  SceneLoader();

  ::StageType StageType = ::StageType::Splash;
  bool IsLoading = false;
  bool isSagaMapWindowLoaded = false;
  bool exitingTLS = false;

  // --- Start-up
  Task<> CheckBundle(bool useBundle);
  bool IsDownloadingBundles() const;
  // Whether the loading splash or the plain fade still covers the screen.
  bool IsSplashShowing() const;
  bool IsFadeShowing() const;
  // Whether the splash or the plain fade hides the whole screen in this frame: nothing drawn under it is seen.
  bool CoverHidesThisFrame() const;
  BundleDownloadProgress DownloadProgress() const;
  Task<> ActionAfterDownload(std::function<void()> finishCallback);
  // The lobby or, for a new player, a level.
  virtual Task<> FirstLoad(bool showLogo);

  // Runs the action in the frame in which a level's loading screen goes, or at once when no level is loading.
  void WhenLevelRevealed(std::function<void()> action);

  // --- The lobby and levels. Each blocks input until it ends.
  Task<> LoadLobbyFull(LobbyState lobbyState, bool showLogo, bool showLoadingScreen, bool showFadeScreen);
  Task<> GoToLobby(bool showLoadingScreen, bool showFadeScreen);
  Task<> GoToLobbyTLS(bool showLoadingScreen, bool showFadeScreen);
  // Into the event spa's own lobby and its map, and back: a lobby state, not a stage, so nothing waits for a load.
  Task<> GoToTimeLimitedSpa();
  Task<> ExitFromTimeLimitedSpa();
  // A level of the event spa, numbered from 1.
  Task<> LoadLevelTimeLimitedSpa(int level);
  Task<> ReloadLobby();
  Task<> LoadLevel(LevelInfoData levelInfo, bool firstLoad = false);
  void RestartLevel(LevelInfoData levelInfo);
  Task<> LoadEndlessLevel();

  // --- The side modes (scene_loader_side_modes.cpp)
  // Into a room of the home, or into the choice of rooms when that one cannot be entered yet. It refuses while
  // another switch runs. The action runs once the cover is up, so that the window which asked can close behind it.
  Task<> LoadHomeDecor(struct HouseInfoData houseInfo, std::function<void()> onLoaderAnimation = {});
  void UnloadHomeDecor();
  // The mini game's stage, behind the location cover.
  Task<> LoadMiniGame(int stageIndex);
  void UnloadMiniGame();

  // --- The progress bar, the splash and the camera (scene_loader_progress.cpp)
  // One named run at a time; the bar glides toward the share of its steps that were counted.
  void StartLoadingProgress(std::string inActionName, int inLoadCount, const std::string& title,
                            bool replaceCurrentProgress = false);
  // The two texts only tell the reader of the call what the step is.
  void AddLoadingProgress(std::string_view whatThisDo = {}, std::string_view caller = {});
  void FinishLoadingProgress(std::string_view inActionName);
  // Downloads take the bar over with exact fractions.
  void UpdateLoadingProgress(float progress);
  void OnLoadProgressUpdate(float x);
  void ShowLoading(bool showLogo, bool useTLSTheme, bool fadeIn);
  Task<> FadeOutLoading();
  void AdjustCameraSize(const Ref<Camera>& cam) const;
  static bool IsiPad();

  Ref<SceneObject> rootLobby, rootLevel, rootHomeDecor, rootTimeLimitedSpa, rootMiniGame;
  Ref<SceneObject> locationObject, homeDecorObject, miniGameObject;
  OptionalRef<Text> configText;  // Names the configuration in use.

 protected:
  void OnCreated() override;
  void OnStart() override;

 private:
  friend class ContentCheck;

  Task<> WaitForMapDownload(int mapId);
  Task<> LoadLobby(LobbyState lobbyState);
  Task<> UnloadLobby();
  Task<> LeaveForLevel(std::string caller);
  Task<> LoadLocationBundle(int location);
  // The room read again from its download fetched again, where the download was set aside as damaged.
  Task<bool> LoadFetchedAgain(std::shared_ptr<LevelDataStorage> levelDataStorage, bool isEndlessLevel,
                              bool isTimeLimitedSpa = false);
  // False, with nothing of the room left, when its bundle lacks the room's templates.
  Task<bool> LoadLocationInternal(std::shared_ptr<LevelDataStorage> levelDataStorage, bool isEndlessLevel,
                                  bool isTimeLimitedSpa = false);
  Task<bool> LoadTLSLocation(std::shared_ptr<LevelDataStorage> levelDataStorage);
  Task<> LeaveUnplayableLevel(bool timeLimitedSpa = false);
  Task<> RevealLevel(bool timeLimitedSpa = false);
  void UnloadLevel();
  void UseCamera(Ref<Camera> camera);

  void ShowProgressBar();
  void UpdateLoadingView();
  // A run's title, or a download's while no run holds the bar.
  void ShowLoadingTitle(const std::string& word);
  void TweenProgressBar(float progress);

  std::vector<std::function<void()>> whenRevealed_;
  Ref<Text> loadingTitle, loadingText;
  Ref<Slider> progressBar;
  Ref<SplashScreen> splashScreen;
  Ref<FadeScreen> fadeScreen;
  Vec2 referenceResolution{2436, 1125};
  FIELDS(configText, rootLobby, rootLevel, rootHomeDecor, rootTimeLimitedSpa, rootMiniGame, loadingTitle, loadingText,
         progressBar, splashScreen, fadeScreen, referenceResolution)

  std::shared_ptr<ContentCheck> contentCheck;
  CancellationToken cancellationToken;
  std::string actionName;
  int loadCount = 0;
  int currentProgress = 0;
  bool loadingInProgress = false;
};
