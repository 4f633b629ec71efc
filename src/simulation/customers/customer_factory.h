// Fills a level with customers, keeps track of those in the spa, and brings lost ones back for a continue.
#pragma once

#include <map>

#include "data/db/spawn_rows.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"
#include "events/endless_level/endless_level_wave.h"
#include "simulation/customers/customer_status_spawn_warning.h"
#include "simulation/stations/station_type.h"

class BoundsObject;
class Customer;
class CustomerCompanion;
class CustomerEntry;
class CustomerExit;
class CustomerStatusSpawnWarningObject;
class CustomerStatusSpawnWarningPosition;
class ICustomerHolder;
class ICustomerInfo;
class VIPStage;
class WaitingStation;
struct CollectionBookVIPDB;

class CustomerFactory {
 public:
  static constexpr float BOOST_SPAWN_ADJUSTMENT = 2;
  static constexpr float MIN_SPAWN_CUSTOMER_TIME = 3;  // The longest gap while the spa is too empty.
  static constexpr int LOOP_DUPLICATE_COUNT_SAFEGUARD = 3;

  Ref<::CustomerEntry> CustomerEntry;
  Ref<::CustomerExit> CustomerExit;
  Ref<VIPStage> VipStage;
  Ref<::CustomerStatusSpawnWarningPosition> CustomerStatusSpawnWarningPosition;
  Ref<::CustomerStatusSpawnWarningObject> CustomerStatusSpawnWarningObject;
  Ref<BoundsObject> CustomerCompanionBounds;
  Ref<SceneObject> CustomerParent;  // Of those who are not at a station.
  Ref<ICustomerHolder> draggedCustomer;
  std::vector<Ref<Customer>> customers;  // In the spa now.
  std::vector<Ref<CustomerCompanion>> customerCompanions;
  std::vector<Ref<Customer>> spawnedCustomers;  // All of this level, those who have gone included.
  std::vector<CustomerSpawnConfig> customerSpawnConfigs;
  int32_t spawnedCustomerCount = 0;  // Less those to be brought back.
  bool spawningEnabled = false;

  // --- The level: customer_factory.cpp
  void OnLocationLoaded();
  void OnLevelCompleted();
  void OnCustomerDespawned(Ref<Customer> customer);
  void OnCustomerCompanionDespawned(Ref<CustomerCompanion> companion);
  void ReparentCustomer(int customerId, Ref<SceneObject> parent);
  void AddCustomerExited(float patience, int spawnIndex, int dbId);
  void AddBackMissedCustomers(int defaultCustomerCount);
  void AddAdditionalCustomers(int additionalCustomers);
  void CheckAvailableWaitingStationForWaitingCustomer();

  void OnFillUpCustomerPatience();
  void OnFillUpCustomerPatience(float percentage, bool showParticle);
  void ShowPatienceFilledParticle();
  void OnDebugEndGameSignal(bool victory);

  // Unlists one that is gone without walking out, which ends nothing.
  void Forget(const Ref<Customer>& customer) { std::erase(customers, customer); }
  // The template of a VIP's figure, which is that of its customer kind.
  // A name matches every kind that begins with it. A miss gives null.
  int CurrentCustomerCount() const { return static_cast<int>(customers.size()); }
  const std::vector<Ref<Customer>>& SpawnedCustomers() const { return spawnedCustomers; }
  const std::vector<Ref<CustomerCompanion>>& CustomerCompanions() const { return customerCompanions; }
  bool IsAllCustomersMovingToExit() const;
  Ref<Customer> GetCustomerById(int customerId) const;
  Ref<ICustomerInfo> IsAnyCustomerWithName(std::string_view name) const;
  bool CustomerIsInSpa(std::string_view customerKey) const;
  Ref<Customer> GetSpawnedCustomerWithName(std::string_view name) const;
  // One of the level's tasks, without items, that needs another station than this one.
  std::optional<CustomerTask> GetRandomAvailableTask(StationType excludedStation);

  // --- The schedule: customer_factory_spawning.cpp
  void DoStart();
  void DoTick();
  void ToggleSpawning(bool enabled);
  // The next one comes now, even while spawning is off.
  void SpawnCustomer();
  Task<> SpawnAndAssignCustomer(StationType assign, bool setPatience, float patience);
  void ResetSpawnCustomerIndex() { spawnCustomerIndex = 0; }
  void OnTimeReset(float oldTime, float newTime) { nextSpawnTime -= oldTime - newTime; }
  float NextSpawnTime() const { return nextSpawnTime; }
  // The debuff scales the whole time on the clock, not just the gap; levels are balanced for that.
  void SetNextSpawnTime(float time) { nextSpawnTime = time * spawnTimeModifier; }
  bool haveToBringBackCustomers() const { return !bringBackCustomers.empty(); }

 private:
  using VipRow = std::shared_ptr<const CollectionBookVIPDB>;

  void LoadSchedule();
  void BuildSpawnOrder();
  void ShuffleIndexList();
  void PlanVips();
  void StartWave(int wave);
  void SetEndlessLevelSpawnCap();
  // False during the pause between two waves.
  bool AdvanceWaves();
  void CountWaveSpawn();
  bool ReachedSpawnCap() const;
  bool IsBelowSpawnMinimum() const;
  bool AbleToSpawnCustomer() const;
  void ShowSpawnWarning(float secondsLeft);
  void SpawnNext();
  int TakeSpawnIndex();
  bool TakeVipTurn();
  void ScheduleNextSpawn();
  Task<> SpawnCustomer(int spawnIndex, CustomerSpawnConfig config, Ref<WaitingStation> seat);
  Task<> SpawnVip(int spawnIndex, std::vector<CustomerTask> tasks, Ref<WaitingStation> seat);
  Task<> WaitWhileRareKindIsIn(std::string infoKey);
  Ref<Customer> Admit(Ref<SceneObject> prefab, int id, int spawnIndex, std::vector<CustomerTask> tasks,
                      Ref<WaitingStation> seat);
  void BringBackNow(int count);

  CancellationSource levelLifetime;        // Ends the spawns that still wait when their level does.
  std::vector<int32_t> customerIndexList;  // The order of customerSpawnConfigs.
  std::vector<int32_t> bringBackCustomers;
  std::vector<uint32_t> allAvailableTasks;
  std::optional<LevelCustomerSpawnCap> spawnCapDB;
  std::optional<CustomerStatusSpawnWarningWrapper> nextCustomerStatusSpawnWarning;
  int32_t spawnCustomerIndex = 0;
  int32_t maxTotalCustomerSpawned = 0;
  float lastCustomerSpawnTime = 0;
  float nextSpawnTime = 0;
  float spawnDisableTime = 0;
  float spawnTimeModifier = 1;
  bool forceNextSpawn = false;
  bool useRandomizedOrder = false;
  bool loopCustomers = false;
  bool levelUseTimer = false;

  std::vector<VipRow> vipToBeSpawnedList;
  int32_t vipAmountToBeSpawned = 0;
  int32_t vipGuaranteedSpawnAmount = 0;
  int32_t vipSpawned = 0;
  int32_t vipSpawnDelayNum = 0;  // Spawns until the next VIP; 0 when it is to be drawn.

  bool isEndlessLevel = false;
  std::map<int32_t, EndlessLevelCustomerSpawnWaveData> endlessLevelCustomerWaveDataDict;
  int32_t endlessLevelWave = 0;
  int32_t endlessLevelWaveSpawnIndex = 0;
  int32_t endlessLevelWaveSpawnCount = 0;
  float endlessLevelNextSpawnTimeAdjustment = 0;  // When the next wave may start.
  bool endlessLevelWaveFinished = false;
  bool endlessLevelWaveInterval = false;
};
