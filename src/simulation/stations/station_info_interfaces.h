// The questions that a station asks of its type's design record.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/patience_reward.h"
#include "simulation/stations/station_task.h"
#include "simulation/stations/station_type.h"

// Splits the questions into a shared base and one interface for each kind of station with
// questions of its own. The kinds inherit IStationInfo virtually, so an object that reaches it by
// two paths still has one base and one set of shared answers. Nothing is stored here; the values
// live in the classes that implement these interfaces.
class IAssistantInfo;
class IStatusEffect;

class IStationInfo {
 public:
  // Lets an object be destroyed through a pointer to its interface.
  virtual ~IStationInfo() = default;
  virtual Vec3 AssistTimerOffset() const = 0;
  virtual const std::string& StationIconBgKey() const = 0;
  virtual const std::string& StationIconKey() const = 0;
  // Inside the class the plain name means this getter, so the enum needs its leading colons.
  virtual ::StationType StationType() const = 0;
  virtual const std::string& StationUpgradeDescription() const = 0;  // A copy key.
};

// The virtual base lets a sibling class such as StationSettings supply the shared getters. With a
// plain base they would stay unimplemented on this side, and the combined class would be abstract.
class ICustomerStationInfo : public virtual IStationInfo {
 public:
  virtual bool AssistAtEnd() const = 0;
  virtual bool AssistAtStart() const = 0;
  // A property of the customer's material that is 1 between the two assistances; empty for none.
  virtual const std::string& InProgressShaderValue() const = 0;
  virtual bool IsRegister() const = 0;
  virtual std::vector<ItemType> PotentialItemTypeRequestsEnd() const = 0;
  virtual std::vector<ItemType> PotentialItemTypeRequestsStart() const = 0;
  virtual float ReminderTime() const = 0;  // Seconds from seating to the reminder icon.
  // Without an item request at its end, the treatment skips the end assistance.
  virtual bool RequireItemForEndAssist() const = 0;
  virtual const std::vector<StationTask>& StationTasks() const = 0;
};

class IItemStationInfo : public virtual IStationInfo {
 public:
  virtual bool AutoTakeItem() const = 0;
  virtual bool ContinuousItemMaking() const = 0;
  virtual Ref<IAssistantInfo> ItemMakingAssistant() const = 0;
  virtual int ItemMaxCount() const = 0;
  virtual Ref<IAssistantInfo> ItemPickUpAssistant() const = 0;
  virtual float ItemStartDelay() const = 0;
  virtual bool NeedsAssistant() const = 0;
  virtual ItemType ProducedItemType() const = 0;
  virtual ItemType RequiredItemType() const = 0;
};

class IWaitingStationInfo : public virtual IStationInfo {
 public:
  virtual PatienceReward PatienceRewardArrive() const = 0;
  virtual std::vector<ItemType> PotentialItemTypeRequestsStart() const = 0;
};

class IActivationStationInfo : public virtual IStationInfo {
 public:
  virtual Ref<IAssistantInfo> StartAssistant() const = 0;
  virtual float ActivationStartDelay() const = 0;
  virtual bool NeedsAssistant() const = 0;
};

// Two station types meet here: StationType() is the station's own, and AffectedStation() names the
// one tied to the effect.
class IInteractionStationInfo : public virtual IStationInfo {
 public:
  virtual Ref<IStatusEffect> StatusEffect() const = 0;
  virtual ::StationType AffectedStation() const = 0;
  // Asked apart from IsDebuff, so an effect may be neither.
  virtual bool IsBuff() const = 0;
  virtual bool IsDebuff() const = 0;
  virtual const std::string& ActiveStatusIconKey() const = 0;
  virtual const std::string& InactiveStatusIconKey() const = 0;
};
