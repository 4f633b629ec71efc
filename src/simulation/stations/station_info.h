// The design assets that say how the stations of one type behave.
#pragma once

#include "engine/content/asset.h"
#include "simulation/stations/station_settings.h"

// These assets join the storage structs of station_settings.h to an Asset base, so the listed
// fields are the very members that the interface getters return. StationInfo brings what all types
// share, and the subclasses add the settings of their kind. IStationInfo is a virtual base, so the
// getters in StationSettings also answer for the interface that a subclass brings in.
class StationInfo : public Asset, public StationSettings {
 public:
  float duration = 0;
  FIELDS(type, stationIconBgKey, stationIconKey, duration, stationUpgradeDescription, assistTimerOffset)

 protected:
  // Set in the body because the member belongs to StationSettings, where it starts at zero.
  StationInfo() { assistTimerOffset = kUp * 0.6f; }
};

class CustomerStationInfo : public StationInfo, public CustomerStationSettings {
  FIELDS(potentialItemTypeRequestsStartType, potentialItemTypeRequestsEndType, reminderTime, playerAssistAtStart,
         playerAssistAtEnd, requireItemForEndAssist, isRegister, inProgressShaderValue, stationTasks)
};

class ItemStationInfo : public StationInfo, public ItemStationSettings {
 public:
  // The settings struct starts both values at zero; an asset starts with a delay of 1 and room for
  // one item instead.
  ItemStationInfo() {
    itemStartDelay = 1;
    itemMaxCount = 1;
  }
  FIELDS(itemStartDelay, itemMaxCount, needsAssistant, autoTakeItem, continuousItemMaking, itemMakingAssistant,
         itemPickUpAssistant, producedItemType, requiredItemType)
};

class WaitingStationInfo : public StationInfo, public WaitingStationSettings {
  FIELDS(potentialItemTypeRequestsStartType, patienceRewardArrive)
};

class ActivationStationInfo : public StationInfo, public ActivationStationSettings {
 public:
  ActivationStationInfo() { activationStartDelay = 1; }
  FIELDS(activationStartDelay, needsAssistant, startAssistant)
};

// Needs nothing beyond the shared settings.
class GarbageBinStationInfo : public StationInfo {};

// Implements its interface directly, without a settings struct in between.
class InteractionStationInfo : public StationInfo, public IInteractionStationInfo {
 public:
  OptionalRef<IStatusEffect> statusEffect;
  ::StationType affectedStation{};
  std::string activeStatusIconKey;
  std::string inactiveStatusIconKey;
  FIELDS(statusEffect, affectedStation, activeStatusIconKey, inactiveStatusIconKey)

  Ref<IStatusEffect> StatusEffect() const override { return statusEffect; }
  ::StationType AffectedStation() const override { return affectedStation; }
  bool IsBuff() const override;
  bool IsDebuff() const override;
  const std::string& ActiveStatusIconKey() const override { return activeStatusIconKey; }
  const std::string& InactiveStatusIconKey() const override { return inactiveStatusIconKey; }
};
