#include "app/scenes/scene_loader.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "app/scenes/content_check.h"
#include "app/scenes/dynamic_camera_physics.h"
#include "app/scenes/splash_screen.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "assets/bundle_download_manager.h"
#include "assets/bundle_names.h"
#include "assets/download_manager.h"
#include "data/db/db_service.h"
#include "data/save/save_notices.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture_atlas.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/tls_saga_map_window.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "offers/piggy_bank/piggy_service.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/hud/inventory_ui.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/staff/assistant_queue_ui_manager.h"
#include "ui/alerts/fade_screen.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/popups/location_loader_window.h"
#include "ui/prelevel/booster_service.h"
#include "ui/results/level_finished_window_factory.h"

REGISTER_CLASS(SceneLoader, Component);

namespace {

// A new player goes straight from level to level, up to this one of the first spa.
constexpr int kLastLevelWithoutLobby = 4;
constexpr int kFramesForOldLocationToGo = 3;

bool IsMainContentDownloading() {
  const auto progress = G::bundleDownloadManager->GetBundleDownloadProgress(Zoq::Download()->headerData);
  return progress && !progress->IsComplete();
}

void ClearAssistantQueues() {
  for (const auto& assistant : G::assistantQueueUIManager->GetCancelableQueueAssistants()) {
    G::assistantQueueUIManager->ClearQueueObjectsForAssistant(assistant, false);
  }
}

bool StakeWinStreak(const LevelInfoData& levelInfo) {
  if (!G::loWinStreakManager->IsLiveOpsAvailable()) return false;
  return G::userData->loWinStreakData.winStreakAtStake = G::sagaMapHandler->IsLevelProgressingWinStreakLO(levelInfo);
}

bool StakeWinStreakBuff(const LevelInfoData& levelInfo) {
  if (!G::loWinStreakBuffManager->IsLiveOpsAvailable()) return false;
  auto& record = G::userData->loWinStreakBuffData;
  G::loWinStreakBuffManager->milestoneIndexWhenEnterLevel = record.milestoneIndexCheck;
  return record.winStreakAtStake = G::sagaMapHandler->IsLevelProgressingWinStreakLO(levelInfo);
}

std::shared_ptr<LevelDataStorage> PrepareSagaLevel(const LevelInfoData& levelInfo) {
  G::boosterService->TrySetFirstPlayBoosters(levelInfo);
  G::sagaMapService->IncreaseLevelAttempts(levelInfo);

  const int levelIndex = G::sagaMapService->ConvertToLevelIndex(levelInfo);
  const auto level = G::sagaMapService->GetLevelData(levelInfo);
  const bool underUpgraded = G::sagaMapService->lastLocationOpenUpgradeIndex < (level ? level->upgradeTarget : 0);
  const bool winStreak = StakeWinStreak(levelInfo);
  const bool winStreakBuff = StakeWinStreakBuff(levelInfo);
  G::userData->vipWinStreakData.winStreakAtStake = true;
  return std::make_shared<LevelDataStorage>(levelInfo, levelIndex, level, underUpgraded, winStreak,
                                            G::piggyService->IsPiggyActive(false), winStreakBuff);
}

}  // namespace

// The start-up's progress is read before the loader is first shown, so it exists with the loader.
SceneLoader::SceneLoader() : contentCheck(std::make_shared<ContentCheck>(*this)) {}

void SceneLoader::OnCreated() { UpdateLoadingProgress(0); }

void SceneLoader::OnStart() { splashScreen->Setup(); }

Task<> SceneLoader::CheckBundle(bool useBundle) {
  co_await NextFrame();
  SetActive(true);
  Detach(useBundle && !Parameter::BYPASS_DOWNLOAD ? contentCheck->WaitHeaderData() : contentCheck->Finish());
}

BundleDownloadProgress SceneLoader::DownloadProgress() const { return contentCheck->Progress(); }

bool SceneLoader::IsDownloadingBundles() const { return !contentCheck->Progress().IsComplete(); }

bool SceneLoader::IsSplashShowing() const { return splashScreen && splashScreen->isShowing; }

bool SceneLoader::IsFadeShowing() const { return fadeScreen && fadeScreen->isShowing; }

bool SceneLoader::CoverHidesThisFrame() const {
  return (splashScreen && splashScreen->HidesAll()) || (fadeScreen && fadeScreen->HidesAll());
}

Task<> SceneLoader::ActionAfterDownload(std::function<void()> finishCallback) {
  co_await Until(
      [this] { return contentCheck->Progress().downloaded >= contentCheck->Progress().totalSizeToDownload; });
  if (finishCallback) finishCallback();
}

Task<> SceneLoader::FirstLoad(bool showLogo) {
  const LevelInfoData next = G::sagaMapService->GetMaxCompletedLevel();
  if (const auto level = G::sagaMapService->GetLevelData(next)) {
    G::levelDataStorage = std::make_shared<LevelDataStorage>(next, G::sagaMapService->ConvertToLevelIndex(next), level);
  }
  if (next.Location != 0 || next.Level > kLastLevelWithoutLobby)
    co_return co_await LoadLobbyFull(LobbyState::Normal, showLogo, true, false);

  G::sagaMapService->SetLastLevelInfo(next);
  co_await G::asset->TryLoadSpaIcon(1);
  co_await LoadLevel(next, true);
}

Task<> SceneLoader::GoToLobby(bool showLoadingScreen, bool showFadeScreen) {
  return LoadLobbyFull(LobbyState::Normal, false, showLoadingScreen, showFadeScreen);
}

Task<> SceneLoader::GoToLobbyTLS(bool showLoadingScreen, bool showFadeScreen) {
  G::tlsSagaMapWindow->zoomToCurrentLevel = false;
  return LoadLobbyFull(LobbyState::TimeLimitedSpa, false, showLoadingScreen, showFadeScreen);
}

Task<> SceneLoader::ReloadLobby() {
  ShowLoading(false, false, false);
  co_await UnloadLobby();
  G::sagaMapWindow->ResetMap();
  co_await LoadLobbyFull(G::lobbyUI->currState, false, true, false);
}

// Input is blocked before the cover fades in: a level being left stays live under the fade, and a second pause
// menu opened there could quit it once more and start a second lobby load over the first.
Task<> SceneLoader::LoadLobbyFull(LobbyState lobbyState, bool showLogo, bool showLoadingScreen, bool showFadeScreen) {
  F::BlockInput(true, false, "LoadLobbyFull");
  if (showLoadingScreen) {
    ShowLoading(showLogo, lobbyState == LobbyState::TimeLimitedSpa || exitingTLS, false);
  } else if (showFadeScreen) {
    co_await fadeScreen->Show(true);
  }
  StageType = StageType::Lobby;
  IsLoading = true;
  co_await G::uiRoot->adBreakPopup.WaitForWindowClose();
  G::popupHandler->ClearPopups();
  G::levelFinishedWindowFactory->HideLiveWindow();
  if (G::sagaMapService->sagaMapId > 1) co_await WaitForMapDownload(G::sagaMapService->sagaMapId);

  StartLoadingProgress("Load Lobby", 2, "Loading");
  UseCamera(G::sagaMapCamera);
  co_await LoadLobby(lobbyState);
  FinishLoadingProgress("Load Lobby");

  if (showLoadingScreen) {
    co_await FadeOutLoading();
  } else if (showFadeScreen) {
    co_await fadeScreen->FadeOut();
  }
  IsLoading = false;
  F::BlockInput(false, false, "LoadLobbyFull");
  SaveNotices::ReturnedToLobby();
}

Task<> SceneLoader::WaitForMapDownload(int mapId) {
  ShowProgressBar();
  if (IsMainContentDownloading()) {
    FinishLoadingProgress(std::string(actionName));
    Tweens::Kill(progressBar);
    if (G::uiRoot->LocationLoader.IsOpen()) Detach(G::uiRoot->LocationLoader.window->ActivateAnimation(false));
    StartLoadingProgress("Download Bundle", 1, "Downloading");
    co_await Until(
        [bundle = fmt::format("map_{}", mapId)] { return G::bundleDownloadManager->BundleIsDownloaded(bundle); });
    FinishLoadingProgress("Download Bundle");
  }
  co_await ActionAfterDownload(Parameter::EMPTY_ACTION);
}

Task<> SceneLoader::LoadLobby(LobbyState lobbyState) {
  UnloadLevel();
  UnloadHomeDecor();
  UnloadMiniGame();
  co_await G::asset->LoadSagaMapBundleAsync(G::sagaMapService->sagaMapId);
  co_await G::asset->TryLoadSpaIcon(G::sagaMapService->sagaMapId);
  co_await G::asset->TryLoadDownloadedUI();
  AddLoadingProgress("Finish load saga map bundle and downloaded UI bundle");
  Log::Info("Starting loading lobby");

  rootLobby->SetActive(true);
  Detach(G::lobbyUI->Show(lobbyState));
  rootTimeLimitedSpa->SetActive(lobbyState == LobbyState::TimeLimitedSpa);
  if (lobbyState == LobbyState::Normal) {
    Detach(G::sagaMapWindow->Show());
    Detach(G::lobbyQueue->ShowLobby(cancellationToken));
  } else {
    G::tlsSagaMapWindow->ResetMap();
    co_await G::tlsSagaMapWindow->Hide(true, true);
    Detach(G::tlsSagaMapWindow->Show());
    Detach(G::lobbyQueue->ShowTLSLobby(cancellationToken));
  }

  co_await Until([this] { return isSagaMapWindowLoaded; });
  isSagaMapWindowLoaded = false;
  AddLoadingProgress("Finished loading lobby");
  Log::Info("Finished loading lobby");
}

Task<> SceneLoader::UnloadLobby() {
  co_await WhenAll({G::lobbyUI->Hide(false, true), G::sagaMapWindow->Hide(false, true)});
  rootLobby->SetActive(false);
}

void SceneLoader::RestartLevel(LevelInfoData levelInfo) {
  G::gameSupport->trackingHandler->TrackLevelStart(false);
  Detach(LoadLevel(levelInfo, false));
}

Task<> SceneLoader::LoadLevel(LevelInfoData levelInfo, bool firstLoad) {
  co_await LeaveForLevel("LoadLevel");
  co_await LoadLocationBundle(levelInfo.Location);

  const auto storage = PrepareSagaLevel(levelInfo);
  ClearAssistantQueues();
  F::LevelStarted(levelInfo);
  if (!co_await LoadLocationInternal(storage, false) && !co_await LoadFetchedAgain(storage, false)) {
    co_return co_await LeaveUnplayableLevel();
  }
  G::sagaMapService->SetLastLevelInfo(levelInfo);
  AddLoadingProgress("Finished load level scene");
  G::StartLevelManager();
  FinishLoadingProgress("Load level");

  G::gameSupport->trackingHandler->TrackLevelStart(firstLoad);
  co_await RevealLevel();
}

Task<> SceneLoader::LoadEndlessLevel() {
  co_await LeaveForLevel("LoadEndlessLevel");
  const LevelInfoData levelInfo = G::EndlessLevelManager->GetLevelInfoData();
  co_await LoadLocationBundle(levelInfo.Location);

  G::userData->vipWinStreakData.winStreakAtStake = false;
  ClearAssistantQueues();
  const bool buffed = G::loWinStreakBuffManager->IsLiveOpsAvailable();
  const auto storage =
      std::make_shared<LevelDataStorage>(levelInfo, 0, G::dbService->GetEndlessLevelDB(), false, false, false, buffed);
  storage->isEndlessLevel = true;
  F::LevelEndlessStarted();
  if (!co_await LoadLocationInternal(storage, true) && !co_await LoadFetchedAgain(storage, true)) {
    co_return co_await LeaveUnplayableLevel();
  }
  AddLoadingProgress("Finished load level scene");
  G::StartLevelManager();
  FinishLoadingProgress("Load level");

  G::EndlessLevelManager->IncrementLevelAttempt();
  G::gameSupport->trackingHandler->TrackEndlessLevelStart();
  co_await RevealLevel();
}

Task<> SceneLoader::LoadLevelTimeLimitedSpa(int level) {
  F::BlockInput(true, false, "LoadLevelTimeLimitedSpa");
  G::lobbyQueue->StopQueue();
  co_await G::popupAutoSurfaceManager->CancelAutoSurface("LoadLevelTimeLimitedSpa");
  G::lobbyQueue->CheckDownloadAdditionBundlesFlow();
  StageType = StageType::Level;
  IsLoading = true;
  ShowLoading(false, true, false);
  G::popupHandler->ClearPopups();
  co_await UnloadLobby();
  UnloadHomeDecor();
  // The event's map stays for the level's customers to read, but neither shows nor catches a touch during the level.
  rootTimeLimitedSpa->SetActive(false);
  StartLoadingProgress("Load level", 2, "Loading");
  AddLoadingProgress("Finished unload unneeded bundles");
  G::userData->vipWinStreakData.winStreakAtStake = true;
  const auto storage = std::make_shared<LevelDataStorage>(level, G::dbService->GetTLSLevelDBFrom(level - 1));
  ClearAssistantQueues();
  if (!co_await LoadTLSLocation(storage) && !co_await LoadFetchedAgain(storage, false, true)) {
    co_return co_await LeaveUnplayableLevel(/*timeLimitedSpa=*/true);
  }
  AddLoadingProgress("Finished load TLS scene");
  G::StartTLSLevelManager();
  G::hudPresentationFactory->inventory->SetEmptyInventory();
  FinishLoadingProgress("Load level");
  G::gameSupport->trackingHandler->TrackLevelStart(false);
  co_await RevealLevel(/*timeLimitedSpa=*/true);
  F::BlockInput(false, false, "LoadLevelTimeLimitedSpa");
}

Task<bool> SceneLoader::LoadTLSLocation(std::shared_ptr<LevelDataStorage> levelDataStorage) {
  co_return co_await LoadLocationInternal(std::move(levelDataStorage), false, true);
}

Task<> SceneLoader::LeaveForLevel(std::string caller) {
  F::BlockInput(true, false, caller);
  G::lobbyQueue->StopQueue();
  co_await G::popupAutoSurfaceManager->CancelAutoSurface(caller);
  G::lobbyQueue->CheckDownloadAdditionBundlesFlow();

  StageType = StageType::Level;
  IsLoading = true;
  ShowLoading(false, false, false);
  G::popupHandler->ClearPopups();
  G::levelFinishedWindowFactory->HideLiveWindow();
  co_await UnloadLobby();
  UnloadHomeDecor();
  UnloadMiniGame();
  StartLoadingProgress("Load level", 3, "Loading");
  AddLoadingProgress("Finished unloading unneeded bundles");
}

Task<> SceneLoader::LoadLocationBundle(int location) {
  if (location > 0 && IsMainContentDownloading()) {
    ShowProgressBar();
    co_await Until([location] { return G::bundleDownloadManager->BundleLocationIsDownloaded(location); });
  }
  co_await G::asset->LoadLocationBundleAsync(location);
  AddLoadingProgress("Finished load location bundle");
}

// A room is taken from the spa of the level that it is for, so the level's place is set before the room is read.
Task<bool> SceneLoader::LoadLocationInternal(std::shared_ptr<LevelDataStorage> levelDataStorage, bool isEndlessLevel,
                                             bool isTimeLimitedSpa) {
  const auto clone = [isEndlessLevel, isTimeLimitedSpa](const std::string& name) {
    return G::asset->GetCloneLocationPrefab(AssetPrefabType::Environment, name, nullptr, false, isTimeLimitedSpa,
                                            isEndlessLevel);
  };
  UnloadLevel();
  G::levelDataStorage = levelDataStorage;
  const Ref<SceneObject> cameraRig = clone("camera_location");
  if (!cameraRig) co_return false;
  UseCamera(cameraRig->GetComponentInChildren<Camera>());
  G::dynamicCameraPhysics = cameraRig->GetComponentInChildren<DynamicCameraPhysics>();

  // A window can change shape in mid-level, which a phone cannot.
  const auto fit = [this, camera = G::mainCamera, size = G::mainCamera->orthographicSize,
                    angle = G::mainCamera->fieldOfView] {
    camera->orthographicSize = size;
    camera->fieldOfView = angle;
    AdjustCameraSize(camera);
  };
  fit();
  Screen::resized.Add(G::mainCamera.Get(), fit);

  // Reading the room's template is the heaviest step of a level's start. It is done in a frame of its own while the old
  // room goes, so that the frame in which the level begins, and its intro opens, only copies it.
  co_await NextFrame();
  if (!isTimeLimitedSpa) {
    G::asset->GetOriginalLocationPrefab(AssetPrefabType::Environment, "main_location", false, isEndlessLevel);
  }
  co_await Frames(kFramesForOldLocationToGo - 1);
  locationObject = clone("main_location");
  if (!locationObject) {
    Destroy(cameraRig);
    co_return false;
  }
  cameraRig->SetParent(locationObject);
  F::LocationLoaded();
  co_return true;
}

// A download found damaged as the room was read from it is set aside and fetched again, while the loading cover
// stands with its bar, and the room read once more from what was fetched: the saga's, the endless level's and the
// event spa's alike. False where nothing was fetched, as without internet.
Task<bool> SceneLoader::LoadFetchedAgain(std::shared_ptr<LevelDataStorage> levelDataStorage, bool isEndlessLevel,
                                         bool isTimeLimitedSpa) {
  const int32_t location = levelDataStorage->LevelInfo.Location;
  const std::string eventId = G::timeLimitedSpaManager->currentEventBundleId();
  const auto there = [location, isTimeLimitedSpa, eventId] {
    return isTimeLimitedSpa ? G::bundleDownloadManager->BundleIsDownloaded(BundleNames::TLSLocation(eventId))
                            : G::bundleDownloadManager->BundleLocationIsDownloaded(location);
  };
  if (there()) co_return false;
  ShowProgressBar();
  co_await G::bundleDownloadManager->FetchWhatWasSetAside();
  if (!there()) co_return false;
  if (isTimeLimitedSpa) {
    if (!co_await G::asset->TryLoadTLSBundleAsync(eventId)) co_return false;
  } else {
    co_await LoadLocationBundle(location);
  }
  co_return co_await LoadLocationInternal(std::move(levelDataStorage), isEndlessLevel, isTimeLimitedSpa);
}

// A room that its bundle does not hold cannot be played: the asset manager has reported what is missing, and the
// player is taken back to the map that the level was started from rather than left behind the loading screen.
Task<> SceneLoader::LeaveUnplayableLevel(bool timeLimitedSpa) {
  FinishLoadingProgress("Load level");
  IsLoading = false;
  co_await (timeLimitedSpa ? GoToLobbyTLS(true, false) : GoToLobby(true, false));
}

// The level's intro waits for this, in the event spa as in the saga.
// The frame that reveals the level also draws it, its counters and its intro for the first time. What that frame would
// otherwise read or make is done while the loading cover still hides it all: the level's music, and an empty page of
// the sprite atlas for their pictures, whose making takes longer than a frame.
Task<> SceneLoader::RevealLevel(bool timeLimitedSpa) {
  const Ref<AudioClip> eventMusic = timeLimitedSpa ? G::timeLimitedSpaManager->tlsBGMGameplay : nullptr;
  G::audioPlayer->PrepareGameplayBgm(timeLimitedSpa, eventMusic);
  TextureAtlas::PrepareSparePage();
  co_await FadeOutLoading();
  rootLevel->SetActive(true);
  G::audioPlayer->SetGameplayBgm(timeLimitedSpa, eventMusic);
  Detach(G::hudPresentationFactory->Show());
  IsLoading = false;
  F::BlockInput(false);
  for (const auto& action : std::exchange(whenRevealed_, {})) action();
}

void SceneLoader::WhenLevelRevealed(std::function<void()> action) {
  if (StageType == StageType::Level && IsLoading) {
    whenRevealed_.push_back(std::move(action));
  } else {
    action();
  }
}

void SceneLoader::UnloadLevel() {
  whenRevealed_.clear();
  Destroy(locationObject);
  Detach(G::hudPresentationFactory->Hide(false, true));
  rootLevel->SetActive(false);
}

void SceneLoader::UseCamera(Ref<Camera> camera) {
  G::mainCamera = camera;
  G::canvas->worldCamera = camera;
  G::canvas->renderMode = RenderMode::Camera;
}
