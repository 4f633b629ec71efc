#include "simulation/customers/customer_factory.h"

#include "engine/core/not_built.h"

void CustomerFactory::OnLocationLoaded() { NOT_BUILT(); }

void CustomerFactory::OnLevelCompleted() { NOT_BUILT(); }

void CustomerFactory::OnCustomerDespawned(Ref<Customer> customer) { NOT_BUILT(); }

void CustomerFactory::OnCustomerCompanionDespawned(Ref<CustomerCompanion> companion) { NOT_BUILT(); }

void CustomerFactory::ReparentCustomer(int customerId, Ref<SceneObject> parent) { NOT_BUILT(); }

void CustomerFactory::AddCustomerExited(float patience, int spawnIndex, int dbId) { NOT_BUILT(); }

void CustomerFactory::AddBackMissedCustomers(int defaultCustomerCount) { NOT_BUILT(); }

void CustomerFactory::AddAdditionalCustomers(int additionalCustomers) { NOT_BUILT(); }

void CustomerFactory::CheckAvailableWaitingStationForWaitingCustomer() { NOT_BUILT(); }

void CustomerFactory::OnFillUpCustomerPatience() { NOT_BUILT(); }

void CustomerFactory::OnFillUpCustomerPatience(float percentage, bool showParticle) { NOT_BUILT(); }

void CustomerFactory::ShowPatienceFilledParticle() { NOT_BUILT(); }

void CustomerFactory::OnDebugEndGameSignal(bool victory) { NOT_BUILT(); }

bool CustomerFactory::IsAllCustomersMovingToExit() const {
  NOT_BUILT();
  return {};
}

auto CustomerFactory::GetCustomerById(int customerId) const -> Ref<Customer> {
  NOT_BUILT();
  return {};
}

auto CustomerFactory::IsAnyCustomerWithName(std::string_view name) const -> Ref<ICustomerInfo> {
  NOT_BUILT();
  return {};
}

bool CustomerFactory::CustomerIsInSpa(std::string_view customerKey) const {
  NOT_BUILT();
  return {};
}

auto CustomerFactory::GetSpawnedCustomerWithName(std::string_view name) const -> Ref<Customer> {
  NOT_BUILT();
  return {};
}

auto CustomerFactory::GetRandomAvailableTask(StationType excludedStation) -> std::optional<CustomerTask> {
  NOT_BUILT();
  return {};
}

void CustomerFactory::DoStart() { NOT_BUILT(); }

void CustomerFactory::DoTick() { NOT_BUILT(); }

void CustomerFactory::ToggleSpawning(bool enabled) { NOT_BUILT(); }

void CustomerFactory::SpawnCustomer() { NOT_BUILT(); }

Task<> CustomerFactory::SpawnAndAssignCustomer(StationType assign, bool setPatience, float patience) {
  NOT_BUILT();
  return {};
}

void CustomerFactory::LoadSchedule() { NOT_BUILT(); }

void CustomerFactory::BuildSpawnOrder() { NOT_BUILT(); }

void CustomerFactory::ShuffleIndexList() { NOT_BUILT(); }

void CustomerFactory::PlanVips() { NOT_BUILT(); }

void CustomerFactory::StartWave(int wave) { NOT_BUILT(); }

void CustomerFactory::SetEndlessLevelSpawnCap() { NOT_BUILT(); }

bool CustomerFactory::AdvanceWaves() {
  NOT_BUILT();
  return {};
}

void CustomerFactory::CountWaveSpawn() { NOT_BUILT(); }

bool CustomerFactory::ReachedSpawnCap() const {
  NOT_BUILT();
  return {};
}

bool CustomerFactory::IsBelowSpawnMinimum() const {
  NOT_BUILT();
  return {};
}

bool CustomerFactory::AbleToSpawnCustomer() const {
  NOT_BUILT();
  return {};
}

void CustomerFactory::ShowSpawnWarning(float secondsLeft) { NOT_BUILT(); }

void CustomerFactory::SpawnNext() { NOT_BUILT(); }

int CustomerFactory::TakeSpawnIndex() {
  NOT_BUILT();
  return {};
}

bool CustomerFactory::TakeVipTurn() {
  NOT_BUILT();
  return {};
}

void CustomerFactory::ScheduleNextSpawn() { NOT_BUILT(); }

Task<> CustomerFactory::SpawnCustomer(int id, int spawnIndex, CustomerSpawnConfig config, Ref<WaitingStation> seat) {
  NOT_BUILT();
  return {};
}

Task<> CustomerFactory::SpawnVip(int spawnIndex, Ref<WaitingStation> seat) {
  NOT_BUILT();
  return {};
}

Task<> CustomerFactory::WaitWhileRareKindIsIn(std::string infoKey) {
  NOT_BUILT();
  return {};
}

auto CustomerFactory::Admit(Ref<SceneObject> prefab, int id, int spawnIndex, std::vector<CustomerTask> tasks,
                            Ref<WaitingStation> seat) -> Ref<Customer> {
  NOT_BUILT();
  return {};
}

void CustomerFactory::BringBackNow(int count) { NOT_BUILT(); }
