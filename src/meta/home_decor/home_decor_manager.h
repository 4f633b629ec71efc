// The player's houses and their furniture.
#pragma once

#include "data/save/home_decor_data.h"
#include "engine/core/task.h"
#include "meta/home_decor/home_decor_shop_manager.h"
#include "meta/saga/level_info_data.h"

class HomeDecorRoomView;

ENUM(CheckFurnitureReminder, All, NewFurniture, Purchasable);

class HomeDecorManager {
 public:
  Ref<HomeDecorRoomView> homeDecorRoomView;  // While the room is on screen.
  // A switched-off feature counts as still downloading, which holds its tutorials back.
  bool IsDownloading() const {
    NOT_BUILT();
    return true;
  }
  bool IsRoomMandatoryCompleted(int houseIndex, int roomIndex) const {
    NOT_BUILT();
    return {};
  }
  HouseInfoData currentOpenedRoom;
  bool assetsReady = false;  // The home decoration content is loaded.
  std::string GetFurnitureId(int32_t furnitureIndex) const;
  void DoInitialize() { NOT_BUILT(); }
  void OnPlayerDataLoaded(const std::string& loadedDataAppVersion) { NOT_BUILT(); }
  bool starChanged = false;
  bool showStarParticle = false;  // Stars were won, and have still to fly to the lobby's button.
  void CheckHomeDecorFurnitureUnlocked() { NOT_BUILT(); }
  void TryDownloadAdditionalBundles() { NOT_BUILT(); }
  HomeDecorShopManager shopManager;
  void CheckFurnitureReminderNotif(CheckFurnitureReminder kind) { NOT_BUILT(); }
  std::string GetDecorationNameCopy(const std::string& furnitureId) const {
    NOT_BUILT();
    return {};
  }
  void WaitingHomeDecorAssetsReady(std::function<void()> onReady) { NOT_BUILT(); }
  void OnLevelCompleted(LevelInfoData levelInfo, bool isTLS) { NOT_BUILT(); }
  bool ShouldShowVictoryStar() const {
    NOT_BUILT();
    return {};
  }
  std::vector<std::string> unlockedFurnitureOnThisLevel = {};
};
