// The home: houses of rooms, rooms of furniture and paint slots, the stars that buy their furniture, the rewards of a
// finished room and the rent of a finished house. It holds every rule of the feature; the room and its windows change
// the save only through it.
#pragma once

#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_container.h"
#include "data/db/home_decor_rows.h"
#include "data/save/home_decor_data.h"
#include "engine/core/task.h"
#include "meta/home_decor/home_decor_shop_manager.h"
#include "meta/saga/level_info_data.h"

class HomeDecorRoomManager;
class HomeDecorRoomView;
class Material;
class Object;
struct CurrencyDisplayData;

ENUM(CheckFurnitureReminder, All, NewFurniture, Purchasable);

class HomeDecorManager {
 public:
  HomeDecorManager() = default;

  // The saved record. It is looked up each time, since a cloud restore or a reset replaces the save.
  static HomeDecorData& Data();

  // --- Start-up (home_decor_manager.cpp)
  // Runs at start-up and again after every cloud load, with the version that wrote the loaded save.
  void OnPlayerDataLoaded(const std::string& loadedDataAppVersion);
  void DoInitialize();

  // --- Houses and rooms
  bool IsHouseAvailable(int houseIndex) const;
  bool IsRoomAvailable(const HouseInfoData& infoData) const;
  HouseInfoData GetLatestAvailableRoom() const;
  HouseInfoData GetPrevHouseInfoData() const;
  int GetGlobalRoomIndex(int houseIndex, int roomIndex) const;
  bool IsRoomMandatoryCompleted(int houseIndex, int roomIndex) const;
  bool IsHouseCompleted(int houseIndex) const;
  void GetHouseProgress(int houseIndex, int& progress, int& target) const;
  int GetRoomSlotCount(const HouseInfoData& infoData, bool mandatoryOnly) const;
  int GetAppliedRoomSlotCount(const HouseInfoData& infoData, bool mandatoryOnly) const;
  bool IsSlotCategoryExistsInRoom(const HouseInfoData& houseInfoData, std::string_view slotCategory) const;
  // A room scene and its window are both still there.
  bool IsRoomLoaded() const;

  // --- Placed decorations
  void ApplyDecoration(const AppliedDecorationData& data);
  bool RemoveAppliedDecorationData(const AppliedDecorationData& toRemove);
  static bool AppliedDecorationDataIsEqual(const AppliedDecorationData& a, const AppliedDecorationData& b,
                                           bool shouldCheckSameFurniture);
  std::vector<AppliedDecorationData> GetAppliedDecorations(const HouseInfoData& houseInfoData,
                                                           bool mandatoryOnly) const;
  std::optional<AppliedDecorationData> GetAppliedDecorationInSlot(const HouseInfoData& houseInfoData,
                                                                  int slotIndex) const;
  int GetAvailableFurnitureCount(int furnitureIndex) const;

  // --- Loading a room, and finishing one (home_decor_room_completion.cpp)
  void OnRoomLoaded(Ref<HomeDecorRoomManager> loadedRoom);
  void UpdateRoomMandatoryProgress(int houseIndex, int roomIndex);
  std::vector<PlayerCurrency> GetRoomMandatoryRewards(const HouseInfoData& infoData,
                                                      std::vector<PlayerCurrencyContainer>& containers) const;
  bool TryClaimRoomMandatoryRewards(const HouseInfoData& infoData, std::vector<PlayerCurrency>& rewards,
                                    std::vector<PlayerCurrencyContainer>& containers);
  bool TryClaimRoomOptionalRewards(std::vector<PlayerCurrency>& rewards,
                                   std::vector<PlayerCurrencyContainer>& containers);
  static std::vector<CurrencyDisplayData> GetRewardCurrencyDisplayData(
      const std::vector<PlayerCurrencyContainer>& containers);
  Task<> OnMandatoryRoomCompleted(std::vector<PlayerCurrencyContainer> rewardsContainer);

  // --- Stars and rewards
  // Every won level of the saga and of the event spa pays its star, locked feature or not.
  void OnLevelCompleted(LevelInfoData levelInfoData, bool isTLS);
  bool ShouldShowVictoryStar() const;
  // That many random pieces from the pool of the newest house that has one. Nothing is deposited here.
  std::vector<PlayerCurrency> GetGachaRewards(int amount) const;

  // --- Rent (home_decor_rent.cpp); a location is a house
  bool IsOfflineEarningClaimable(int locationIndex) const;
  double GetClaimableStars(int locationIndex) const;
  int64_t GetTimerToMinimumClaimableAmountInSecs(int locationIndex) const;
  bool ClaimLocationOfflineEarning(int locationIndex, double& starsAmount);
  void ClaimAllLocationOfflineEarning();

  // --- Content and reminders (home_decor_downloads.cpp)
  bool IsDownloading() const;
  void TryDownloadAdditionalBundles();
  Task<> DownloadBundles(bool forceDownload);
  // Runs the action once the content is ready, at once when it is; an action whose owner has gone is dropped.
  void WaitingHomeDecorAssetsReady(std::function<void()> onReady, Ref<Object> owner = nullptr);
  void CheckFurnitureReminderNotif(CheckFurnitureReminder whatToCheck);
  Task<> CheckHomeDecorFurnitureUnlocked();
  bool SlotHasNewApplicableFurniture(std::string_view slotCategory) const;
  void RemoveNewApplicableFurnitureNotif(std::string_view slotCategory);
  bool CheckShowSlotNotification(std::string_view slotCategory, bool slotOccupied) const;

  // --- Names
  std::string GetHouseName(int houseIndex) const;
  std::string GetRoomCategory(const HouseInfoData& infoData) const;
  std::string GetRoomName(const HouseInfoData& infoData) const;
  std::string GetRoomCategoryNameCopy(int roomCategoryIndex) const;
  std::string GetCurrentOpenedRoomCategory() const;
  std::string GetFurnitureId(int32_t furnitureIndex) const;
  std::string GetDecorationNameCopy(int furnitureIndex) const;
  std::string GetDecorationNameCopy(const std::string& furnitureId) const;
  std::string GetDecorationDescCopy(const std::string& furnitureId) const;
  Ref<Material> GetChangePaintMaterial();

  bool BlockFurnitureSlotClick() const { return blockFurnitureSlotClick; }

  HomeDecorShopManager shopManager;
  HouseInfoData currentOpenedRoom;  // The room shown or being loaded: a copy, never the saved latest room.
  Ref<HomeDecorRoomManager> currentRoomManager;
  Ref<HomeDecorRoomView> homeDecorRoomView;  // While the room is on screen.
  std::vector<HomeDecorHouseProgressionDB> currentHouseProgressionDB;
  bool starChanged = false;
  bool showStarParticle = false;  // Stars were won, and have still to fly to the lobby's button.
  bool shouldShowReminderNotifOnSagaHUD = false;
  bool shouldShowReminderNotifOnShopButton = false;
  bool hasShowPurchasableReminderNotif = false;
  bool hasShowNewRoomArrivedNotif = false;
  bool blockFurnitureSlotClick = false;
  bool initialized = false;
  bool assetsReady = false;  // The home decoration content is loaded.
  std::vector<HomeDecorFurnitureDB> unlockedFurnitureOnThisLevel;
  std::vector<int32_t> purchasableFurnitureIndexes;
  std::vector<std::string> purchasableFurnitureSlotCategories;
  std::vector<std::string> inventoryReadyFurnitureSlotCategories;

 private:
  struct PendingAction {
    std::function<void()> action;
    Ref<Object> owner;
    bool owned = false;
  };

  // Gives a save of any age, or a reset one, every part that the feature reads.
  void CompleteRecord();
  void ReadLatestRoomWithinTheHouses();
  void MigrateStarsOfVersion(const std::string& version);
  void RunDownloadCompletedActions();
  const HomeDecorRoomProgressionSetting* SlotSetting(int houseIndex, int roomIndex, int slotIndex) const;

  std::vector<PendingAction> onDownloadCompleted;
  Ref<Material> changePaintMaterial;
};
