// The stored answers of each kind of station info, shared by the design assets and the plain records.
#pragma once

#include "simulation/staff/assistant_info.h"
#include "simulation/stations/station_info_interfaces.h"

// Each struct keeps the answers to one interface as plain fields and returns them from its
// getters, so the classes built on it need no getters of their own. StationSettings answers the
// shared questions, and the other structs leave those open, so a complete class combines
// StationSettings with one of them. Numbers and flags start at zero or false, and a class that
// wants other defaults sets them in its constructor, as the design assets do.
struct StationSettings : virtual IStationInfo {
  ::StationType type{};
  std::string stationIconBgKey;
  std::string stationIconKey;
  std::string stationUpgradeDescription;
  Vec3 assistTimerOffset{0};

  Vec3 AssistTimerOffset() const override { return assistTimerOffset; }
  const std::string& StationIconBgKey() const override { return stationIconBgKey; }
  const std::string& StationIconKey() const override { return stationIconKey; }
  ::StationType StationType() const override { return type; }
  const std::string& StationUpgradeDescription() const override { return stationUpgradeDescription; }
};

// Cannot be created alone, because the getters of IStationInfo are still missing here.
struct CustomerStationSettings : ICustomerStationInfo {
  std::vector<ItemType> potentialItemTypeRequestsStartType;
  std::vector<ItemType> potentialItemTypeRequestsEndType;
  float reminderTime = 0;
  bool playerAssistAtStart = false;
  bool playerAssistAtEnd = false;
  bool requireItemForEndAssist = false;
  bool isRegister = false;
  std::string inProgressShaderValue;
  std::vector<StationTask> stationTasks;

  bool AssistAtEnd() const override { return playerAssistAtEnd; }
  bool AssistAtStart() const override { return playerAssistAtStart; }
  const std::string& InProgressShaderValue() const override { return inProgressShaderValue; }
  bool IsRegister() const override { return isRegister; }
  // Returns a copy, so a caller can reorder or trim the list without changing the settings.
  std::vector<ItemType> PotentialItemTypeRequestsEnd() const override { return potentialItemTypeRequestsEndType; }
  std::vector<ItemType> PotentialItemTypeRequestsStart() const override { return potentialItemTypeRequestsStartType; }
  float ReminderTime() const override { return reminderTime; }
  bool RequireItemForEndAssist() const override { return requireItemForEndAssist; }
  // Returns a reference into this struct, which is valid only as long as the settings live.
  const std::vector<StationTask>& StationTasks() const override { return stationTasks; }
};

struct ItemStationSettings : IItemStationInfo {
  // A plain record keeps zero for the delay and the maximum unless it sets them; only
  // ItemStationInfo raises both to 1.
  float itemStartDelay = 0;
  int32_t itemMaxCount = 0;
  bool needsAssistant = false;
  bool autoTakeItem = false;
  bool continuousItemMaking = false;
  // Either assistant may be left unset, independently of needsAssistant, which is a field of its
  // own.
  OptionalRef<IAssistantInfo> itemMakingAssistant;
  OptionalRef<IAssistantInfo> itemPickUpAssistant;
  ItemType producedItemType{};
  ItemType requiredItemType{};

  bool AutoTakeItem() const override { return autoTakeItem; }
  bool ContinuousItemMaking() const override { return continuousItemMaking; }
  Ref<IAssistantInfo> ItemMakingAssistant() const override { return itemMakingAssistant; }
  int ItemMaxCount() const override { return itemMaxCount; }
  Ref<IAssistantInfo> ItemPickUpAssistant() const override { return itemPickUpAssistant; }
  float ItemStartDelay() const override { return itemStartDelay; }
  bool NeedsAssistant() const override { return needsAssistant; }
  ItemType ProducedItemType() const override { return producedItemType; }
  ItemType RequiredItemType() const override { return requiredItemType; }
};

// Has requests for the start only, where a customer station has a second list for the end.
struct WaitingStationSettings : IWaitingStationInfo {
  std::vector<ItemType> potentialItemTypeRequestsStartType;
  PatienceReward patienceRewardArrive;

  PatienceReward PatienceRewardArrive() const override { return patienceRewardArrive; }
  std::vector<ItemType> PotentialItemTypeRequestsStart() const override { return potentialItemTypeRequestsStartType; }
};

struct ActivationStationSettings : IActivationStationInfo {
  // Zero for a plain record, while ActivationStationInfo starts it at 1.
  float activationStartDelay = 0;
  bool needsAssistant = false;
  OptionalRef<IAssistantInfo> startAssistant;

  Ref<IAssistantInfo> StartAssistant() const override { return startAssistant; }
  float ActivationStartDelay() const override { return activationStartDelay; }
  bool NeedsAssistant() const override { return needsAssistant; }
};
