/*
 * Turns the unlock rows of the running level into live stations and answers lookups over the list
 * they end up in. Spawning goes from unlock rows to matching spawn points to cloned templates, and
 * each station found in a clone passes through RegisterStation, which sets its visual level and
 * appends it to Stations. Lookups scan that list, so they see only what was registered before the
 * call. Spawning and unlock checks read G::levelDataStorage, which must describe the level before
 * they run, and isTLSSaga chooses between two sets of database and upgrade calls.
 */
#include "simulation/stations/station_factory.h"

#include <set>

#include "app/g.h"
#include "app/signals/f.h"
#include "data/db/db_service.h"
#include "data/db/spawn_rows.h"
#include "data/db/station_rows.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/item_station.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_spawner.h"
#include "simulation/stations/station_templates.h"
#include "simulation/stations/station_type_extensions.h"
#include "simulation/stations/station_upgrade.h"
#include "simulation/stations/waiting_station.h"

namespace {

// From this level of a spa on, every station counts as unlocked.
constexpr int kEverythingUnlockedLevel = 1000;

// The stored level is one below the number that unlock rows are compared with: a stored 4 counts
// as level 5.
int LevelNumber() { return G::levelDataStorage->LevelInfo.Level + 1; }

bool IsUnlocked(const DBRow<StationUnlockConfig>& config) {
  // A missing row counts as locked. The cap lowers high thresholds only: a row of 12 opens at
  // level 12, while a row of 5000 opens at 1000.
  return config && LevelNumber() >= std::min(config->unlockLevel, kEverythingUnlockedLevel);
}

// Says how many spawn points of a type get a template, which is not always the number of stations,
// because one template can hold several.
int TemplateCount(StationType type) {
  switch (type) {
    // One template holds all the seats of these.
    case StationType::Waiting:
    case StationType::HotTub:
    case StationType::Sauna:
    case StationType::HeatBath:
    case StationType::StationA:
    case StationType::StationD: return 1;
    // Zero leaves any matching spawn points empty and raises no warning about lacking points.
    case StationType::WakeUp: return 0;
    default: break;
  }
  // The other types take their count from the upgrades, so it can differ from level to level.
  const LevelDataStorage& running = *G::levelDataStorage;
  if (running.isTLSSaga) return G::upgradeService->GetStationCount_TLS(type);
  return G::upgradeService->GetStationCount(type, running.LevelInfo.Location, running.LevelInfo.Level);
}

// Returns the first registered station that is of the given kind and passes the test. The cast
// comes first, so the test never receives a station of another kind.
template <class Kind>
Ref<Kind> First(const std::vector<Ref<Station>>& stations, auto matches) {
  for (const auto& station : stations) {
    if (const auto ofKind = station.As<Kind>(); ofKind && matches(*ofKind)) return ofKind;
  }
  return nullptr;
}

}  // namespace

void StationFactory::SpawnStations(const SpawnPoints& spawns, const std::vector<StationType>& stationHiddenOnSpawn) {
  const LevelDataStorage& running = *G::levelDataStorage;
  const auto unlocks = running.isTLSSaga ? G::dbService->GetStationUnlockDBFrom_TLS()
                                         : G::dbService->GetStationUnlockDBFrom(running.LevelInfo.Location);
  // Without unlock data the room gets no spawned stations at all.
  if (!unlocks) return;
  for (const StationUnlockConfig& config : unlocks->unlockConfigs) {
    if (LevelNumber() < config.unlockLevel) continue;
    const auto spawned = SpawnStations(config.stationType, spawns);
    if (std::ranges::count(stationHiddenOnSpawn, config.stationType) == 0) continue;
    // Hidden stations are built and registered like the others and only then switched off, so
    // lookups by type still find them.
    for (const auto& station : spawned) station->SetActive(false);
  }
}

// Fills matching points in list order until the count is used up. With a count of 3 and two
// matching points, both are filled and the warning reports 1 lacking; with a count of 1, the
// second point stays empty.
std::vector<Ref<Station>> StationFactory::SpawnStations(StationType stationType, const SpawnPoints& spawnPoints) {
  std::vector<Ref<Station>> spawned;
  int remaining = TemplateCount(stationType);
  for (const auto& point : spawnPoints) {
    if (remaining <= 0) break;
    if (point->station != stationType) continue;
    std::ranges::copy(SpawnStation(stationType, point), std::back_inserter(spawned));
    --remaining;
  }
  if (remaining > 0) Log::Warning("The room lacks {} spawn point(s) for {}", remaining, stationType);
  return spawned;
}

std::vector<Ref<Station>> StationFactory::SpawnStation(StationType stationType, Ref<StationSpawnPoint> spawnPoint) {
  const LevelDataStorage& running = *G::levelDataStorage;
  const int look = running.isTLSSaga ? G::upgradeService->GetStationVisualLevel_TLS(LevelNumber(), stationType)
                                     : G::upgradeService->GetStationVisualLevel(running.LevelInfo, stationType);
  // The visual level goes through StationVisualMax before it becomes part of the asset name, as it
  // does in RegisterStation, so that the name and the station's level follow the same limit.
  const std::string name =
      StationTypeExtensions::GetStationAssetName(stationType, UpgradeService::StationVisualMax(look));
  const auto clone = StationTemplates::CloneFor(stationType, name, spawnPoint->Owner());
  if (!clone) return {};

  const auto own = clone->GetComponent<Station>();
  // A station on the clone's own object stands for the whole template. Only without one are the
  // children searched, which is how a row of seats yields several stations.
  const auto stations = own ? std::vector{own} : clone->GetComponentsInChildren<Station>();
  for (const auto& station : stations) {
    // A point without a spot of its own leaves each seat the one from its template.
    if (const auto seat = station.As<CustomerStation>(); seat && spawnPoint->customerStandUpPosition)
      seat->CustomerStandUpPosition = spawnPoint->customerStandUpPosition;
    // The item view is requested before registration, so this call is already done when
    // F::StationRegistered goes out.
    if (const auto counter = station.As<ItemStation>()) counter->SpawnStationItemView(running.LevelInfo);
    RegisterStation(station);
  }
  return stations;
}

// Each call adds an entry, so a station should pass through here once. The level is set and the
// list extended before the signal, which lets a listener find the station in Stations with its
// level in place.
int StationFactory::RegisterStation(Ref<Station> station) {
  const LevelDataStorage& running = *G::levelDataStorage;
  const StationType type = station->StationType();
  const int look = running.isTLSSaga ? G::upgradeService->GetStationVisualLevel_TLS(type, running)
                                     : G::upgradeService->GetStationVisualLevel(type, running);
  station->SetLevel(UpgradeService::StationVisualMax(look));
  Stations.push_back(station);
  F::StationRegistered(station);
  // The station is already in the list and counts itself, hence the minus one: the third of its
  // type gets index 2.
  return static_cast<int>(std::ranges::count(Stations, type, &Station::StationType)) - 1;
}

bool StationFactory::IsStationUnlocked(StationType stationType) const {
  return IsUnlocked(G::dbService->GetStationUnlockConfigFrom(G::levelDataStorage->LevelInfo.Location, stationType));
}

bool StationFactory::IsStationUnlocked_TLS(StationType stationType) const {
  return IsUnlocked(G::dbService->GetStationUnlockConfigFrom_TLS(stationType));
}

// Joins the steps of all the tasks in the order given. A type that several steps use appears once
// for each of them.
std::vector<StationType> StationFactory::GetStationsInOrder(const std::vector<CustomerTask>& tasks) const {
  std::vector<StationType> order;
  for (const CustomerTask& task : tasks) GetStationTypesByTask(task, order);
  return order;
}

// Appends to stationOrder without clearing it, which GetStationsInOrder relies on to gather
// several tasks in one list. An unknown task adds nothing.
void StationFactory::GetStationTypesByTask(const CustomerTask& customerTask,
                                           std::vector<StationType>& stationOrder) const {
  const auto task = G::dbService->GetTaskFrom(customerTask.taskHashed);
  if (!task) return;
  // A step whose station is not registered still takes a place, as StationType::None, so the
  // entries keep in step with the task.
  for (const auto& step : task->steps) stationOrder.push_back(GetStationTypeFromName(step.stationName));
}

StationType StationFactory::GetStationTypeFromName(std::string_view stationName) const {
  const auto type = ParseEnum<StationType>(stationName);
  // A valid name is not enough: the type must also have a registered station, so the same name can
  // give None before spawning and its type afterwards.
  return type && GetStationFromType(*type) ? *type : StationType::None;
}

Ref<Station> StationFactory::GetStationFromType(StationType stationType) const {
  return First<Station>(Stations, [&](const Station& station) { return station.StationType() == stationType; });
}

// The first free station wins. If all three of a type are taken, returnAnyIfNotFound gives the
// third; with no station of that type the result is null even then.
Ref<CustomerStation> StationFactory::GetUnOccupiedCustomerStations(StationType stationType,
                                                                   bool returnAnyIfNotFound) const {
  Ref<CustomerStation> last;
  for (const auto& station : StationsOfKind<CustomerStation>()) {
    if (station->stationType != stationType) continue;
    if (!station->HasCustomer()) return station;
    last = station;
  }
  return returnAnyIfNotFound ? last : nullptr;
}

Ref<CustomerStation> StationFactory::GetCashRegisterStation() const {
  return First<CustomerStation>(Stations, std::mem_fn(&CustomerStation::IsRegister));
}

Ref<WaitingStation> StationFactory::TryGetAvailableWaitingStation() {
  auto seat = First<WaitingStation>(Stations, [](const WaitingStation& station) {
    return !station.IsOccupied && !station.StationNeedsCleanUp() && !station.IsOccupiedByPet();
  });
  // The second pass accepts a seat that needs cleaning or holds a pet, so null means that every
  // waiting station is occupied.
  if (!seat) seat = First<WaitingStation>(Stations, [](const WaitingStation& station) { return !station.IsOccupied; });
  // Marked at once, before the customer gets there, so that the next call picks another seat.
  if (seat) seat->IsOccupied = true;
  return seat;
}

void StationFactory::TryAnimateStationUpgrades() {
  std::set<StationType> upgraded;
  for (StationUpgrade& record : G::userData->Progress.StationUpgrades) {
    // Reads the flag and clears it in one step, so an upgrade is animated by one call only. The
    // set merges several records of one type, and the sound plays once however many types were
    // upgraded.
    if (std::exchange(record.UpgradeAnim, false)) upgraded.insert(record.Type);
  }
  if (upgraded.empty()) return;
  G::audioPlayer->PlayOneShot(AudioType::station_upgrade);
  for (const auto& station : Stations) {
    if (upgraded.contains(station->StationType())) station->PlayUpgradeAnimation();
  }
}

void StationFactory::PauseCustomerStations(bool pause) {
  for (const auto& station : StationsOfKind<CustomerStation>()) station->PauseGame(pause);
}
