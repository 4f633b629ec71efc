// The switches into the side stages: a room of the home, the event spa's lobby, and the mini game's stage.
#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "assets/bundle_names.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "events/mini_game/mini_game_manager.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/tls_saga_map_window.h"
#include "framework/audio/audio_player.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/popups/location_loader_window.h"

namespace {

constexpr char kRoomTemplate[] = "home_decor_room";
constexpr char kCameraTemplate[] = "home_decor_camera";
constexpr char kRoomWindow[] = "HomeDecorRoomView";

}  // namespace

// Covers the screen, clears the old stages, loads the room's bundle, clones its objects and
// uncovers again. Going from room to room takes the same path, so the old room is torn down before
// the new one is loaded. It ends in the room's view or in the room selection popup, and both ends
// pass through reveal.
Task<> SceneLoader::LoadHomeDecor(HouseInfoData houseInfo, std::function<void()> onLoaderAnimation) {
  // A refused call returns without running onLoaderAnimation, so a window that relies on it to
  // close stays open.
  if (IsLoading) co_return;
  IsLoading = true;
  F::BlockInput(true, false, "LoadHomeDecor");
  // Read before StageType is overwritten below. From one room to another it is false, and the
  // location cover is neither raised nor lowered; only the splash hides the change.
  const bool transition = StageType != StageType::HomeDecor;
  const auto loader = G::uiRoot->LocationLoader.GetWindow();
  if (transition) co_await loader->ActivateAnimation(true);
  ShowLoading(false, false, false);
  // Two steps are announced, and two AddLoadingProgress calls follow on the way to a room. After
  // the first, 1 of 2 is floored to 0.5 and the bar drifts toward 0.7 + 0.3 * 0.5 = 0.85; the
  // second sends it to 1.
  StartLoadingProgress("Load home decor", 2, "Loading");
  HomeDecorManager& manager = *G::homeDecorManager;
  manager.currentOpenedRoom = houseInfo;
  // From here on the lobby is being left: a window that closes now must not bring the lobby's screen back.
  StageType = StageType::HomeDecor;
  if (onLoaderAnimation) onLoaderAnimation();
  co_await G::popupAutoSurfaceManager->CancelAutoSurface("LoadHomeDecor");

  // The old room must go before the next line loads a bundle: UnloadHomeDecor also unloads the
  // room bundle and switches rootHomeDecor off, which would undo the loading if it ran later.
  UnloadLevel();
  co_await UnloadLobby();
  UnloadHomeDecor();
  G::asset->LoadHomeDecorRoomBundle(houseInfo);
  const auto rig = G::asset->GetCloneHomeDecorPrefab(AssetPrefabType::HomeDecorRoom, kCameraTemplate, nullptr, 0);
  if (const auto camera = rig ? rig->GetComponentInChildren<Camera>() : nullptr) {
    UseCamera(camera);
    AdjustCameraSize(camera);
  }
  homeDecorObject = G::asset->GetCloneHomeDecorPrefab(AssetPrefabType::HomeDecorRoom, kRoomTemplate, nullptr, 0);
  // Hung under the room, the camera belongs to the object that UnloadHomeDecor destroys.
  if (rig && homeDecorObject) rig->SetParent(homeDecorObject);
  AddLoadingProgress("Finished load home decor bundles");
  rootHomeDecor->SetActive(true);
  co_await G::asset->TryLoadAssetHomeDecor();

  const HomeDecorData& home = G::userData->homeDecorData;
  // A room just unlocked can be available and still be waited for; then the player gets the
  // selection popup instead of the room.
  const bool waiting = home.waitingForNewRoom && houseInfo.IsEquals(home.lastUnlockedHouseInfo);
  const auto roomScene = homeDecorObject ? homeDecorObject->GetComponent<HomeDecorRoomManager>() : nullptr;
  // Takes the covers away in the reverse order of their raising, then lets go of IsLoading and the
  // input. An exit that skipped it would leave input blocked and make later LoadHomeDecor calls
  // return at once. The lambda is a coroutine that reads its captures from this closure, so it has
  // to be awaited while reveal is still in scope.
  const auto reveal = [this, transition, loader]() -> Task<> {
    FinishLoadingProgress("Load home decor");
    co_await FadeOutLoading();
    if (transition) co_await loader->ActivateAnimation(false);
    IsLoading = false;
    F::BlockInput(false, false, "LoadHomeDecor");
  };
  // Also taken when the room's object or its manager component is absent, so the code below can
  // rely on roomScene. The stage stays HomeDecor with no view, and a room chosen next loads
  // without the location cover.
  if (!manager.IsRoomAvailable(houseInfo) || waiting || !roomScene) {
    StageType = StageType::HomeDecor;
    G::uiRoot->ShowHomeDecorRoomSelectionPopup();
    co_await reveal();
    co_return;
  }

  // The window stands among the other windows, so that the popups that it opens cover it.
  const auto view =
      G::asset->GetClonePrefab<HomeDecorRoomView>(kRoomWindow, G::uiRoot->parent, BundleNames::kHomeDecor);
  manager.homeDecorRoomView = view;
  view->homeDecorBGMSource = rootHomeDecor->GetComponentInChildren<AudioSource>(true);
  view->Setup();
  co_await view->Show();
  AddLoadingProgress("Finish load home decor");
  // The controls stay hidden through the intro tutorial and the first visit dialog, and come back
  // once both are over.
  view->SetUIVisible(false);
  manager.OnRoomLoaded(roomScene);
  StageType = StageType::HomeDecor;
  co_await reveal();

  co_await G::tutorialService->TryStartSpecificTutorial(TutorialType::HomeDecorIntro);
  // Input is free again and IsLoading is false by now, so another switch may remove the view
  // during either wait. Check it after each one before touching it.
  if (!view) co_return;
  co_await view->ShowFirstTimeVisitRoomDialog();
  if (!view) co_return;
  view->SetUIVisible(true);
  G::audioPlayer->PlayClip(AudioType::homedecor_enter_room);
  co_await G::tutorialService->TryStartSpecificTutorial(TutorialType::HomeDecorDecorate);
}

// Also called when no room is open, as on the way to the spa or the mini game, hence the checks on
// the view and the music. The members are emptied as they are taken, so a second call finds no
// object or view to remove. The bundle goes last, after the things that were using it.
void SceneLoader::UnloadHomeDecor() {
  Destroy(std::exchange(homeDecorObject, nullptr));
  HomeDecorManager& manager = *G::homeDecorManager;
  if (const auto view = std::exchange(manager.homeDecorRoomView, nullptr)) view->Unload();
  manager.currentRoomManager = nullptr;
  if (const auto music = rootHomeDecor->GetComponentInChildren<AudioSource>(true)) music->clip = nullptr;
  rootHomeDecor->SetActive(false);
  G::asset->UnloadHomeDecorRoomBundle();
}

// --- The event spa's lobby

Task<> SceneLoader::GoToTimeLimitedSpa() {
  G::audioPlayer->StopLobbyBgm();
  ShowLoading(false, true, false);
  UnloadLevel();
  UnloadHomeDecor();
  UnloadMiniGame();
  // No level data may exist yet. The flag and the customer data switched on the next line are a
  // pair that ExitFromTimeLimitedSpa turns back.
  if (G::levelDataStorage) G::levelDataStorage->isTLSSaga = true;
  G::dbService->ApplyTLSCustomerDB();
  G::sagaMapService->UpdateLastLocationUpgradeIndex_TLS();
  co_await WhenAll({G::lobbyUI->Hide(false, true), G::sagaMapWindow->Hide(false, true)});
  rootTimeLimitedSpa->SetActive(true);
  F::BlockInput(true, false, "GoToTimeLimitedSpa");
  G::tlsSagaMapWindow->ResetMap();
  co_await G::tlsSagaMapWindow->Hide(true, true);
  // Neither Show is awaited: input, music and the fade go on while the windows are still
  // appearing.
  Detach(G::lobbyUI->Show(LobbyState::TimeLimitedSpa));
  // Has to be set before Show, which starts on the next line.
  G::tlsSagaMapWindow->zoomToCurrentLevel = true;
  Detach(G::tlsSagaMapWindow->Show());
  F::BlockInput(false, false, "GoToTimeLimitedSpa");
  G::audioPlayer->SetLobbyBgm(true, G::timeLimitedSpaManager->tlsBGMLobby);
  co_await FadeOutLoading();
}

// Undoes GoToTimeLimitedSpa: level flag, customer data, windows, root and music are set back
// before ReloadLobby runs. exitingTLS stays true until that reload has ended, so code running
// meanwhile can tell this return from an ordinary one.
Task<> SceneLoader::ExitFromTimeLimitedSpa() {
  exitingTLS = true;
  G::audioPlayer->StopLobbyBgm();
  ShowLoading(false, true, false);
  if (G::levelDataStorage) G::levelDataStorage->isTLSSaga = false;
  G::dbService->RevertTLSCustomerDB();
  G::popupAutoSurfaceManager->SetTriggerAutoSurface(AutoSurfaceSource::BackFromTLS);
  F::BlockInput(true, false, "ExitFromTimeLimitedSpa");
  co_await WhenAll({G::lobbyUI->Hide(false, true), G::tlsSagaMapWindow->Hide(false, true)});
  rootTimeLimitedSpa->SetActive(false);
  Detach(G::lobbyUI->Show(LobbyState::Normal));
  G::sagaMapService->CalculateFocusLevel();
  G::audioPlayer->SetLobbyBgm(false);
  co_await ReloadLobby();
  F::BlockInput(false, false, "ExitFromTimeLimitedSpa");
  exitingTLS = false;
}

// --- The mini game

Task<> SceneLoader::LoadMiniGame(int stageIndex) {
  F::BlockInput(true, false, "LoadMiniGame");
  if (stageIndex == 0) G::userData->Tutorial.ResetTutorial(TutorialType::MiniGameIntro);
  const auto loader = G::uiRoot->LocationLoader.GetWindow();
  co_await loader->ActivateAnimation(true);
  // Kept and awaited near the end, so that the location cover opens only when the splash has
  // finished fading.
  const Task<> fade = FadeOutLoading();
  co_await G::popupAutoSurfaceManager->CancelAutoSurface("LoadMiniGame");
  UnloadLevel();
  UnloadHomeDecor();
  co_await UnloadLobby();
  // Comes before the assets are loaded: when the same stage is played again, unloading afterwards
  // would drop the bundle just fetched.
  UnloadMiniGame();
  co_await G::asset->TryLoadMiniGameAssets(stageIndex);
  // The first stage ships with the game; the others come with the mini game's own header.
  const std::string bundle = (stageIndex == 0 ? "builtin_" : "") + BundleNames::MiniGameStage(stageIndex);
  rootMiniGame->SetActive(true);
  miniGameObject = G::asset->GetClonePrefab(fmt::format("mini_game_stage_{}", stageIndex), rootMiniGame, bundle);
  // The game's windows stand in front of the stage's camera, as they stand in front of the lobby's, or the lobby's
  // camera, put away with the lobby, would take them out of sight and out of reach.
  if (const auto camera = miniGameObject ? miniGameObject->GetComponentInChildren<Camera>() : nullptr)
    UseCamera(camera);
  const auto window = G::asset->GetClonePrefab("MiniGameRoomView", miniGameObject, BundleNames::kTemplates);
  G::miniGameManager->OnMiniGameLoaded(stageIndex, miniGameObject, window);
  StageType = StageType::MiniGame;
  co_await fade;
  co_await loader->ActivateAnimation(false);
  F::BlockInput(false, false, "LoadMiniGame");
}

// The bundle is named from the manager's currentStageIndex, so call this while that index still
// means the stage being left; LoadMiniGame does so before OnMiniGameLoaded.
void SceneLoader::UnloadMiniGame() {
  Destroy(std::exchange(miniGameObject, nullptr));
  G::asset->UnloadBundle(BundleNames::MiniGameStage(G::miniGameManager->currentStageIndex));
  rootMiniGame->SetActive(false);
}
