// A customer's patience: how it drains, what restores it, and what happens when it runs out.
#include "app/g.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "engine/core/frame.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/upgrades/upgrade_service.h"
#include "presentation/customers/customer_appearance.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/patience_reward.h"
#include "simulation/stations/waiting_station.h"

namespace {

// With infinite patience the clamp stops here, just above zero, so AddPatience never reaches the
// branch for patience that ran out.
constexpr float kInfinitePatienceFloor = 0.01f;
constexpr int kYellowHearts = 2;
constexpr float kHeartsAfterLostRequest = 1;

}  // namespace

void Customer::PreparePatience() {
  // A higher percentage means a slower drain: 100 gives a factor of 1, 80 gives 1.2 and 120 gives
  // 0.8.
  PatienceModifier = static_cast<float>(100 - G::levelDataStorage->LevelDB->patiencePercentage) / 100 + 1;

  // These are this customer's own copies. A page in the collection book replaces both with the
  // values for its level, without touching the kind that other customers share.
  cachedTips = customerInfo->PatienceTip();
  cachedPatienceDecaySpeed = customerInfo->GetAllPatienceDecaySpeed();
  if (const auto page = G::collectionBookManager->GetCustomerGeneralInfo(AssetKey)) {
    const int level = page->data().level;
    cachedTips = static_cast<float>(page->db->tipsAtLevel.at(level));
    cachedPatienceDecaySpeed = {page->db->patienceGreenAtLevel.at(level), page->db->patienceYellowAtLevel.at(level),
                                page->db->patienceRedAtLevel.at(level)};
  }

  SetCurrentPatience(CustomerInfo()->StartingPatience());
  // Set after the call, because SetCurrentPatience only ever lowers these two records and clamps
  // the starting value first.
  lastPatience = lowestPatience = currentPatience;

  if (G::levelDataStorage->debuffActive) {
    patienceDebuffModifier = G::upgradeService->GetDebuffModifierValue(DebuffType::CustomerPatience);
    NavMeshAgent()->speed *= G::upgradeService->GetDebuffModifierValue(DebuffType::CustomerSpeed);
  }
}

bool Customer::UsesOneLayerHearts() const { return G::gameConfig->abTestConfig.useSimplifiedPatience || IsVip(); }

int Customer::CurrentHearts() const {
  return UsesOneLayerHearts() ? GetOneLayerHeart(currentPatience) : CeilToInt(currentPatience);
}

int Customer::GetOneLayerHeart(float patience) const {
  if (patience <= 0) return 0;
  const float max = CustomerInfo()->MaxPatience();
  // With a maximum of 5, patience from 2.5 upwards is three hearts, from 1.25 up to 2.5 it is two,
  // and whatever is left above zero is one.
  if (patience >= max * 0.5f) return 3;
  return patience >= max * 0.25f ? 2 : 1;
}

void Customer::SetCurrentPatience(float value) {
  const int oldHearts = CurrentHearts();
  const float max = CustomerInfo()->MaxPatience();
  const bool infinite = G::levelDataService->HasInfinitePatience(G::levelDataStorage->LevelInfo);
  // Both the drain and the rewards end up here, so neither can leave the range from zero, or the
  // infinite floor, to the kind's maximum.
  currentPatience = std::clamp(value, infinite ? kInfinitePatienceFloor : 0, max);

  const int newHearts = CurrentHearts();
  // This method never clears the flag again, so a single dip to two hearts is remembered even if
  // patience recovers.
  if (newHearts <= kYellowHearts) HadReducedPatience = true;
  if (currentPatience < lowestPatience) lowestPatience = lastPatience = currentPatience;
  F::CustomerPatienceChanged(this, oldHearts, newHearts, UsesOneLayerHearts() ? max : 0, currentPatience);
}

void Customer::SetPatienceActive(bool active) {
  PatienceIsActive = active;
  F::CustomerPatienceStateChanged(this, active);
}

float Customer::GetPatienceDecaySpeed(float patience) const {
  // The speed follows the hearts rounded up, from the cached speeds, even for customers whose
  // hearts are counted in one layer.
  return PatienceDecaySpeedAt(cachedPatienceDecaySpeed, patience);
}

float Customer::CelebrityInfluence() const {
  if (CustomerInfo()->RareAppearance()) return 0;
  float influence = 0;
  for (const char* name : {"Influencer", "Actor"}) {
    if (const auto celebrity = G::customerFactory->IsAnyCustomerWithName(name)) {
      // Factors are added up as their distance from 1: celebrities with 1.2 and 1.5 give 0.2 + 0.5
      // = 0.7, so the drain is multiplied by 1.7, not by 1.8. At most one celebrity of each name
      // counts.
      influence += celebrity->PatienceInfluence() - 1;
    }
  }
  return influence;
}

void Customer::DecayCustomerPatience() {
  if (G::levelDataStorage->patienceDecayBlockTimer > 0 || RequestedItem == ItemType::WakeUp ||
      IsRethinkingItemRequest || TimeAtActionSpot > 0) {
    return;
  }
  const bool walkingToRegister = IsMovingToRegisterQueue && IsMoving();
  const bool unattended = !IsReceivingService() && !IsSolvingToddler();
  // Patience moves on only when exactly one of the two holds. A customer walking to the register
  // unattended keeps its patience, and so does one that is being attended to while it isn't
  // walking there.
  if (walkingToRegister == unattended) return;

  // Additional patience is a reserve in seconds that is used up before any heart is. The exchange
  // makes the signal go out once when the reserve starts to be used, not on every frame.
  if (additionalPatience > 0) {
    additionalPatience -= Frame::DeltaTime();
    if (!std::exchange(patienceBoostActive, true)) F::CustomerPatienceBoostStateChanged(CustomerId, true);
    return;
  }

  float rate = GetPatienceDecaySpeed(currentPatience) * PatienceModifier;
  // Each step works on the result of the one before. A rate of 0.1 calmed by 20 percent is 0.08,
  // and raising that by 50 percent gives 0.12. Immunity skips the raise only; the debuff and the
  // celebrities below still count.
  rate = G::customerStatusManager->TryApplyBonusSlowerPatienceDecay(lastStationAt, rate);
  if (!customerInfo->ImmuneToNegativeEffects()) {
    rate = G::customerStatusManager->TryApplyIncreasePatienceDecaySpeed(this, rate);
  }
  AddPatience(-(Frame::DeltaTime() * patienceDebuffModifier * rate * (1 + CelebrityInfluence())));
  if (std::exchange(patienceBoostActive, false)) F::CustomerPatienceBoostStateChanged(CustomerId, false);
}

void Customer::AddPatience(float addHearts) {
  // A customer already at zero is not drained again, so running out is handled once for each time
  // patience is used up.
  if (addHearts <= 0 && currentPatience <= 0) return;
  if (addHearts > 0 && IsVip() && G::customerStatusManager->DEBUG_ToggleVipPatienceNoReset) return;
  SetCurrentPatience(currentPatience + addHearts);
  if (currentPatience > 0) return;
  OnPatienceRanOut();
  F::CustomerRequestLost(this);
}

void Customer::AddPatience(PatienceReward change) {
  // Extra seconds become hearts at the speed of the present colour: 10 seconds at 0.2 hearts a
  // second and a modifier of 1 are worth 2 hearts. Statuses and celebrities are left out of this
  // conversion.
  AddPatience(change.hearts + GetPatienceDecaySpeed(currentPatience) * PatienceModifier * change.extraSeconds);
  G::customerStatusManager->CheckActivateToggleableStatusEffectType(this, StatusName::kGrumpy);
  G::customerStatusManager->CheckActivateToggleableStatusEffectType(this, StatusName::kPetOwner);
}

void Customer::OnPatienceRanOut() {
  // What running out costs depends on the customer. With one-layer hearts, or in the waiting area,
  // it leaves altogether; otherwise it loses one request and carries on.
  EndDrag();
  if (UsesOneLayerHearts()) {
    if (occupiedStation) occupiedStation->EndUse(true, false);
    occupiedStation = nullptr;
    TryMoveTowardsExit(Owner());
    // Between two treatments it still sat at the last one, which would otherwise stay taken.
    if (lastStationAt && lastStationAt->Customer == this) lastStationAt->ClearCustomer();
  } else if (WaitingStation) {
    TryMoveTowardsExit(WaitingStation->CustomerInteractionPosition());
  } else {
    // If a single item was being asked for, only that is dropped and the treatment goes on.
    // ItemMissed returns false when the whole station request has to fail.
    if (!ItemMissed()) LoseStationRequest();
    // Without this heart the customer would stay at zero, where AddPatience ignores any further
    // drain.
    SetCurrentPatience(kHeartsAfterLostRequest);
  }
}

void Customer::LoseStationRequest() {
  // The size still includes the request being lost. With three, two remain and the customer has to
  // be moved on; with two, only one is left, and OnStationCompletedOrFailed sends the customer to
  // the register by itself.
  if (requestedStations.size() > 2) {
    IsWaitingToBeMovedFromStation = true;
    customerCollider->SetEnabled(true);
  }
  if (occupiedStation) {
    occupiedStation->EndUse(true, false);
  } else if (!requestedStations.empty()) {
    // No station is in use that could be ended, so the request at the front is reported as failed
    // directly.
    OnStationCompletedOrFailed(requestedStations.front());
  }
}

void Customer::AnimateFillUpPatience() {
  if (const auto particle = G::customerStatusManager->GetCustomerParticle("PS_Customer_Happiness_Booster_Combo")) {
    customerAppearance->SpawnParticle(particle);
  }
}
