/*
 * Keeps track of the customers and companions in a room, from looking up the room's markers to
 * clearing the lists when the level ends. Each exit is recorded in the level's progress as served
 * or lost. The continues draw on those records: they move entries to bringBackCustomers and lower
 * spawnedCustomerCount, which also postpones the signal for the last customer. The rest acts on
 * everybody's patience or looks up customers and tasks.
 */
#include "simulation/customers/customer_factory.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "data/db/db_service.h"
#include "engine/scene/scene.h"
#include "framework/util/list_extensions.h"
#include "services/tracking/tracking_data.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_info.h"
#include "simulation/customers/location_markers.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/win_condition_manager.h"
#include "simulation/stations/bounds_object.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/station_factory.h"

namespace {

// Never the scene's: the room of the last level is still there until the end of the frame.
template <class Marker>
Ref<Marker> FindInRoom() {
  return G::sceneLoader->locationObject->GetComponentInChildren<Marker>(true);
}

// OnCustomerDespawned does not remove anyone from spawnedCustomers, so an entry there can be empty
// by now; hence the null test.
Ref<Customer> FirstOfKind(const std::vector<Ref<Customer>>& customers, std::string_view name) {
  const auto found = std::ranges::find_if(customers, [name](const auto& customer) {
    return customer && customer->CustomerInfo()->IsCustomerWithName(name);
  });
  return found != customers.end() ? *found : nullptr;
}

}  // namespace

// --- Coming and going

void CustomerFactory::OnLocationLoaded() {
  // The members share their names with the marker types, so the types need the leading colons.
  CustomerEntry = FindInRoom<::CustomerEntry>();
  CustomerExit = FindInRoom<::CustomerExit>();
  VipStage = FindInRoom<VIPStage>();
  CustomerStatusSpawnWarningPosition = FindInRoom<::CustomerStatusSpawnWarningPosition>();
  CustomerStatusSpawnWarningObject = FindInRoom<::CustomerStatusSpawnWarningObject>();
  CustomerCompanionBounds = FindInRoom<BoundsObject>();
  if (CustomerStatusSpawnWarningObject) CustomerStatusSpawnWarningObject->Reset();
}

void CustomerFactory::OnLevelCompleted() {
  levelLifetime.Cancel();
  // The list is emptied before anyone is destroyed. A despawn reported from here on finds no entry
  // in OnCustomerDespawned and cannot raise LastCustomerDespawned for a level that is over.
  for (const auto& customer : std::exchange(customers, {})) Destroy(customer->Owner());
  draggedCustomer = nullptr;
  customerCompanions.clear();
  spawnedCustomers.clear();
  customerIndexList.clear();
  bringBackCustomers.clear();
  ToggleSpawning(false);
}

void CustomerFactory::OnCustomerDespawned(Ref<Customer> customer) {
  // One whose level has just ended is no longer listed.
  if (std::erase(customers, customer) == 0) return;
  // An empty room is not enough, as more customers may still be due. With 10 configs and 10
  // spawned the signal is sent; after a continue has taken the count down to 7, it waits until 10
  // is reached again.
  if (customers.empty() && spawnedCustomerCount >= std::ssize(customerSpawnConfigs)) F::LastCustomerDespawned();
}

void CustomerFactory::OnCustomerCompanionDespawned(Ref<CustomerCompanion> companion) {
  std::erase(customerCompanions, companion);
}

// A null parent puts the customer back under CustomerParent. An id that is not in the room is
// ignored.
void CustomerFactory::ReparentCustomer(int customerId, Ref<SceneObject> parent) {
  if (const auto customer = GetCustomerById(customerId)) customer->Owner()->SetParent(parent ? parent : CustomerParent);
}

// Any patience above 0 means served; 0 or less means lost. AddBackMissedCustomers uses the same
// limit, so the two must change together. The constraints are checked last, when the new numbers
// are in.
void CustomerFactory::AddCustomerExited(float patience, int spawnIndex, int dbId) {
  LevelProgress& progress = *G::levelProgress;
  progress.ExitedCustomers.push_back({patience, spawnIndex, dbId});
  if (patience > 0) {
    progress.ServedCustomerPatience.push_back(patience);
    if (G::gameSupport->trackingHandler->trackingData->extraCustomerUsedCount > 0) {
      progress.ServedCustomerPatienceExtra.push_back(patience);
    }
    F::ServedCustomerCountChanged(progress.ServedCustomers());
  } else {
    ++progress.LostRequestCount;
  }
  G::winConditionManager->CheckIfConstraintsFailed();
}

void CustomerFactory::CheckAvailableWaitingStationForWaitingCustomer() {
  // Loops over a copy, so that a call which adds or removes customers does not invalidate the
  // iteration.
  for (const auto& customer : std::vector(customers)) {
    if (customer->IsWaitingWaitingAreaToBeCleaned) customer->CheckAndResetWaitingStation();
  }
}

// --- Continues

void CustomerFactory::AddBackMissedCustomers(int defaultCustomerCount) {
  std::vector<ExitedCustomer>& exited = G::levelProgress->ExitedCustomers;
  const auto wasLost = [](const ExitedCustomer& entry) { return entry.patience <= 0; };
  for (const ExitedCustomer& entry : std::views::reverse(exited)) {
    if (wasLost(entry)) bringBackCustomers.push_back(entry.customerId);
  }

  if (const auto lost = std::erase_if(exited, wasLost)) {
    BringBackNow(static_cast<int>(lost));
  } else {
    AddAdditionalCustomers(defaultCustomerCount);
  }
}

// Takes the oldest exits, served or not, and appends them in reverse. From A, B, C with 2
// requested, B and then A are queued and C stays recorded.
void CustomerFactory::AddAdditionalCustomers(int additionalCustomers) {
  std::vector<ExitedCustomer>& exited = G::levelProgress->ExitedCustomers;
  // Cannot bring back more than have left: 5 requested with 2 exits gives 2.
  // maxTotalCustomerSpawned below still grows by the full 5.
  const int count = std::clamp(additionalCustomers, 0, static_cast<int>(exited.size()));
  for (int index = count - 1; index >= 0; --index) bringBackCustomers.push_back(exited[index].customerId);
  exited.erase(exited.begin(), exited.begin() + count);

  if (haveToBringBackCustomers()) BringBackNow(count);
  maxTotalCustomerSpawned += additionalCustomers;
}

// Makes the next spawn due at once and takes the returning customers off the spawned count before
// the signal goes out.
void CustomerFactory::BringBackNow(int count) {
  SetNextSpawnTime(LevelConditions::Time());
  spawnedCustomerCount -= count;
  F::UpdateCustomerCount();
}

// --- Everybody's patience

void CustomerFactory::OnFillUpCustomerPatience() {
  for (const auto& customer : std::vector(customers)) {
    customer->SetCurrentPatience(customer->CustomerInfo()->MaxPatience());
    customer->HadReducedPatience = false;
    customer->AnimateFillUpPatience();
  }
}

void CustomerFactory::OnFillUpCustomerPatience(float percentage, bool showParticle) {
  constexpr int kGreenHearts = 3;
  for (const auto& customer : std::vector(customers)) {
    // The percentage is of the customer's maximum, not of what is left: 25 with a maximum of 200
    // adds 50.
    customer->AddPatience(percentage * 0.01f * customer->CustomerInfo()->MaxPatience());
    // Judged after the refill, so a customer who is still below three hearts keeps the mark.
    customer->HadReducedPatience = customer->CurrentHearts() < kGreenHearts;
  }
  if (showParticle) ShowPatienceFilledParticle();
}

void CustomerFactory::ShowPatienceFilledParticle() {
  for (const auto& customer : customers) customer->AnimateFillUpPatience();
}

// Only a defeat does anything here: everyone in the room is left with a sliver of patience just
// above zero.
void CustomerFactory::OnDebugEndGameSignal(bool victory) {
  constexpr float kLastMoment = 0.001f;
  if (victory) return;
  for (const auto& customer : std::vector(customers)) {
    customer->SetCurrentPatience(kLastMoment);
    customer->HadReducedPatience = false;
  }
}

// --- Lookups

bool CustomerFactory::IsAllCustomersMovingToExit() const {
  return std::ranges::all_of(customers, [](const auto& customer) { return customer->IsMovingToExit; });
}

Ref<Customer> CustomerFactory::GetCustomerById(int customerId) const {
  const auto found =
      std::ranges::find(customers, customerId, [](const auto& customer) { return customer->CustomerId; });
  return found != customers.end() ? *found : nullptr;
}

Ref<ICustomerInfo> CustomerFactory::IsAnyCustomerWithName(std::string_view name) const {
  const Ref<Customer> customer = FirstOfKind(customers, name);
  return customer ? customer->CustomerInfo() : nullptr;
}

// Looks only at those still listed as present, whereas GetSpawnedCustomerWithName searches
// spawnedCustomers.
bool CustomerFactory::CustomerIsInSpa(std::string_view customerKey) const {
  return bool(FirstOfKind(customers, customerKey));
}

Ref<Customer> CustomerFactory::GetSpawnedCustomerWithName(std::string_view name) const {
  return FirstOfKind(spawnedCustomers, name);
}

// Shuffles the member list itself and takes the first task that fits, which makes the pick random.
// One step elsewhere is enough: a task with steps at the excluded station and at another still
// qualifies. Hashes without a task are skipped, and the result is empty when nothing fits.
std::optional<CustomerTask> CustomerFactory::GetRandomAvailableTask(StationType excludedStation) {
  const auto isElsewhere = [excludedStation](const TaskStepConfig& step) {
    return G::stationFactory->GetStationTypeFromName(step.stationName) != excludedStation;
  };
  Shuffle(allAvailableTasks);
  for (const uint32_t hash : allAvailableTasks) {
    const auto task = G::dbService->GetTaskFrom(hash);
    if (task && std::ranges::any_of(task->steps, isElsewhere))
      return CustomerTask{task->taskName, task->taskHashed, {}};
  }
  return std::nullopt;
}
