// The switches into the side stages: a room of the home, and the mini game's stage.
#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "assets/bundle_names.h"
#include "data/save/user_data.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "framework/audio/audio_player.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/popups/location_loader_window.h"

namespace {

constexpr char kRoomTemplate[] = "home_decor_room";
constexpr char kCameraTemplate[] = "home_decor_camera";
constexpr char kRoomWindow[] = "HomeDecorRoomView";

}  // namespace

Task<> SceneLoader::LoadHomeDecor(HouseInfoData houseInfo, std::function<void()> onLoaderAnimation) {
  if (IsLoading) co_return;
  IsLoading = true;
  F::BlockInput(true, false, "LoadHomeDecor");
  const bool transition = StageType != StageType::HomeDecor;
  const auto loader = G::uiRoot->LocationLoader.GetWindow();
  if (transition) co_await loader->ActivateAnimation(true);
  ShowLoading(false, false, false);
  StartLoadingProgress("Load home decor", 2, "Loading");
  HomeDecorManager& manager = *G::homeDecorManager;
  manager.currentOpenedRoom = houseInfo;
  // From here on the lobby is being left: a window that closes now must not bring the lobby's screen back.
  StageType = StageType::HomeDecor;
  if (onLoaderAnimation) onLoaderAnimation();
  co_await G::popupAutoSurfaceManager->CancelAutoSurface("LoadHomeDecor");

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
  if (rig && homeDecorObject) rig->SetParent(homeDecorObject);
  AddLoadingProgress("Finished load home decor bundles");
  rootHomeDecor->SetActive(true);
  co_await G::asset->TryLoadAssetHomeDecor();

  const HomeDecorData& home = G::userData->homeDecorData;
  const bool waiting = home.waitingForNewRoom && houseInfo.IsEquals(home.lastUnlockedHouseInfo);
  const auto roomScene = homeDecorObject ? homeDecorObject->GetComponent<HomeDecorRoomManager>() : nullptr;
  const auto reveal = [this, transition, loader]() -> Task<> {
    FinishLoadingProgress("Load home decor");
    co_await FadeOutLoading();
    if (transition) co_await loader->ActivateAnimation(false);
    IsLoading = false;
    F::BlockInput(false, false, "LoadHomeDecor");
  };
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
  view->SetUIVisible(false);
  manager.OnRoomLoaded(roomScene);
  StageType = StageType::HomeDecor;
  co_await reveal();

  co_await G::tutorialService->TryStartSpecificTutorial(TutorialType::HomeDecorIntro);
  if (!view) co_return;
  co_await view->ShowFirstTimeVisitRoomDialog();
  if (!view) co_return;
  view->SetUIVisible(true);
  G::audioPlayer->PlayClip(AudioType::homedecor_enter_room);
  co_await G::tutorialService->TryStartSpecificTutorial(TutorialType::HomeDecorDecorate);
}

void SceneLoader::UnloadHomeDecor() {
  Destroy(std::exchange(homeDecorObject, nullptr));
  HomeDecorManager& manager = *G::homeDecorManager;
  if (const auto view = std::exchange(manager.homeDecorRoomView, nullptr)) view->Unload();
  manager.currentRoomManager = nullptr;
  if (const auto music = rootHomeDecor->GetComponentInChildren<AudioSource>(true)) music->clip = nullptr;
  rootHomeDecor->SetActive(false);
  G::asset->UnloadHomeDecorRoomBundle();
}

void SceneLoader::UnloadMiniGame() { NOT_BUILT(); }
