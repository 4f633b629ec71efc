// The design of one status: a customer's trait, or a VIP's gift. The asset's name is the status's name.
#pragma once

#include "engine/content/asset.h"

ENUM(CustomerStatusEffectType, IncreaseOtherCustomerDecaySpeedPercentage, LeftDirtOnStations, BonusTipsOnExit,
     RestoreAllPatienceOnExit, LeftBonusMultiplyIncome, LeftBonusSlowerPatienceDecayPercentage,
     LeftBonusFasterServicePercentage, GivePlayerBoostSpeedOnExit, LeftBonusPlayerBoostSpeedSec,
     GiveFasterStationsServicePercentageOnExit, RandomizeItemRequest, CompanionOccupyStation,
     IncreaseTargetCustomerDecaySpeedPercentage, None);

// The statuses that have rules of their own.
namespace StatusName {
inline constexpr const char* kSmelly = "Smelly";
inline constexpr const char* kDirty = "Dirty";
inline constexpr const char* kGrumpy = "Grumpy";
inline constexpr const char* kIndecisive = "Indecisive";
inline constexpr const char* kPetOwner = "PetOwner";
inline constexpr const char* kToddler = "Toddler";
}  // namespace StatusName

// Written inside its kind, since a trait and its kind often have the same name.
class CustomerStatusObject : public Asset {
 public:
  CustomerStatusEffectType effectType{};
  float amount = 0;            // A percentage, a factor or seconds, as the type's name says.
  float additionalAmount = 0;  // Seconds: of a boost, of a change of mind, or to calm a toddler.
  bool isToggleEffect = false;
  bool initialActiveState = true;
  bool isAffectingWaitingStation = false;
  bool hasSatisfiedAnimation = false;
  FIELDS(name, effectType, amount, additionalAmount, isToggleEffect, initialActiveState, isAffectingWaitingStation,
         hasSatisfiedAnimation)
};
