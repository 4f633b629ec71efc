// Who comes through the door, and when.
#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "assets/bundle_names.h"
#include "data/config/endless_level_config.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/spawn_rows.h"
#include "data/save/user_data.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/endless_level/endless_level_wave.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/list_extensions.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/upgrades/upgrade_service.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/customers/customer_status_spawn_warning_ui.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/customers/customer_status_spawn_warning.h"
#include "simulation/customers/location_markers.h"
#include "simulation/level/game_state.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_event_manager.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/player_progress_service.h"
#include "simulation/level/win_condition.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_type.h"
#include "simulation/stations/waiting_station.h"
#include "ui/prelevel/boost.h"
#include "ui/prelevel/booster_service.h"

namespace {

// VIP numbers count up from here, the first being 999 and the second 1000. Ordinary customers are
// numbered from 0 by the length of spawnedCustomers, so the two ranges stay apart as long as a
// level admits fewer than a thousand.
constexpr int kFirstVipId = 999;
constexpr int kNoSpawnLimit = 999;

// At cap customers in the spa, spawning holds back. Below minimum, the gap to the next one is cut
// to MIN_SPAWN_CUSTOMER_TIME at the longest.
struct Occupancy {
  int cap = 0;
  int minimum = 0;
};

// A variant other than A, B or C, an empty one included, falls through to the plain columns.
Occupancy OccupancyOf(const LevelCustomerSpawnCap& caps) {
  const std::string& variant = G::gameConfig->abTestConfig.customerSpawnCapAB;
  if (variant == "A") return {caps.spawnCapA, caps.minSpawnA};
  if (variant == "B") return {caps.spawnCapB, caps.minSpawnB};
  if (variant == "C") return {caps.spawnCapC, caps.minSpawnC};
  return {caps.spawnCap, caps.minSpawn};
}

// A status without a sound of its own gets the companion's exclamation, so a new one is heard even
// before it is listed here.
AudioType WarningSound(std::string_view statusName) {
  if (statusName == "PetOwnerDog") return AudioType::customerstatus_pet_barking;
  if (statusName == "PetOwnerCat") return AudioType::customerstatus_pet_meowing;
  if (statusName == StatusName::kToddler) return AudioType::customerstatus_toddler_laughing;
  return AudioType::customerstatus_companion_exclamation;
}

// The lowered key makes names that differ in case share one counter.
void CountSpecialCustomer(const std::string& kindName) {
  ++G::levelDataStorage->specialCustomerCounter[ToLower(kindName)];
}

// As if the player had carried the customer there. A treatment whose every copy is taken cannot take her, and she is
// left to find a seat as any customer does: set down on a busy station, she would stand there for good.
void PlaceAt(const Ref<Customer>& customer, StationType type) {
  Ref<Station> station = G::stationFactory->GetStationFromType(type);
  // The lookup by type may return a copy that is taken, so for treatments it is replaced by a free
  // one, or by null when there is none.
  if (station.As<CustomerStation>()) station = G::stationFactory->GetUnOccupiedCustomerStations(type, false);
  if (!station) return;
  customer->Owner()->SetPosition(station->PlayerInteractionPosition()->Position());
  customer->Owner()->SetRotation(station->PlayerInteractionPosition()->Rotation());

  // The customer gets the request just for this attempt: it has to be there before
  // TryApplyCustomer and goes again afterwards, whether or not the station took her. The two drag
  // calls must stay paired around the attempt.
  if (const auto treatment = station.As<CustomerStation>()) {
    customer->FakeBeginDrag();
    customer->SetInstantRequest(true);
    customer->SetCurrentTaskConfig(type);
    customer->AddRequestedStation(type);
    treatment->TryApplyCustomer(customer);
    customer->FakeEndDrag();
    customer->RemoveRequestedStation(type);
  } else if (station.As<WaitingStation>()) {
    customer->SetInstantRequest(false);
    // She walks to the seat reserved for her when she was admitted, which need not be the waiting
    // station found above.
    customer->SetTargetPosition(customer->WaitingStation->CustomerInteractionPosition()->Position());
  }
}

}  // namespace

// --- The start of a level

void CustomerFactory::DoStart() {
  // The new source is in place before the old one is cancelled, so spawns still waiting from the
  // previous level end while those of this level get a fresh token.
  std::exchange(levelLifetime, {}).Cancel();
  const LevelDataStorage& level = *G::levelDataStorage;
  isEndlessLevel = level.isEndlessLevel;
  // Needs isEndlessLevel from the line above. In turn, BuildSpawnOrder below needs the schedule
  // loaded here as well as loopCustomers and useRandomizedOrder.
  LoadSchedule();

  spawnCustomerIndex = spawnedCustomerCount = 0;
  spawnDisableTime = lastCustomerSpawnTime = 0;
  forceNextSpawn = false;
  nextCustomerStatusSpawnWarning.reset();
  bringBackCustomers.clear();
  // A time limit above zero makes the level a looping one: the schedule starts again from the top
  // until the clock ends it.
  levelUseTimer = loopCustomers = G::levelDataService->GetLevelTimeLimit(level.LevelInfo) > 0;
  useRandomizedOrder = level.LevelDB && level.LevelDB->randomizeCustomer;
  BuildSpawnOrder();

  // Has to be set before SetNextSpawnTime, which multiplies by it. A first interval of 4 with a
  // modifier of 1.5 makes the first customer due at 6.
  spawnTimeModifier = level.debuffActive ? G::upgradeService->GetDebuffModifierValue(DebuffType::CustomerInterval) : 1;
  SetNextSpawnTime(customerSpawnConfigs.empty() ? 0 : customerSpawnConfigs.front().spawnInterval);
  PlanVips();
}

// Picks the schedule, the caps and the spawning switch by the kind of level. A missing schedule
// becomes an empty list and a missing caps row means no cap and no minimum.
void CustomerFactory::LoadSchedule() {
  const LevelDataStorage& level = *G::levelDataStorage;
  const LevelDataService& design = *G::levelDataService;
  DBRow<LevelCustomerSpawnConfig> schedule;
  DBRow<LevelCustomerSpawnCap> caps;
  if (level.isTLSSaga) {
    schedule = design.GetTLSSpawnConfigs(level.LevelIndex);
    caps = design.GetTLSSpawnCapConfig(level.LevelIndex);
    spawningEnabled = design.TLSHasAutoSpawnCustomers(level.LevelIndex, level.skipTLSFtue);
  } else if (isEndlessLevel) {
    schedule = design.GetEndlessLevelSpawnConfigs();
    spawningEnabled = level.LevelDB->autoSpawnCustomers;
  } else {
    schedule = design.GetSpawnConfigs(level.LevelInfo, true);
    caps = design.GetSpawnCapConfig(level.LevelInfo);
    spawningEnabled = design.HasAutoSpawnCustomers(level.LevelInfo);
  }
  customerSpawnConfigs = schedule ? schedule->customers : std::vector<CustomerSpawnConfig>();
  spawnCapDB = caps ? std::optional(*caps) : std::nullopt;

  // Must come after spawnCapDB is assigned: the endless level has no caps row, and StartWave fills
  // in the caps for the wave. The other way round they would be wiped.
  if (isEndlessLevel) {
    endlessLevelCustomerWaveDataDict = G::EndlessLevelManager->GetEndlessLevelCustomerSpawnDict();
    endlessLevelNextSpawnTimeAdjustment = 0;
    StartWave(0);
  }
}

// Prepares what TakeSpawnIndex walks through. The order is kept as indices, so the configs
// themselves stay put and a spawn index means the same customer whether she comes in turn,
// shuffled or brought back.
void CustomerFactory::BuildSpawnOrder() {
  maxTotalCustomerSpawned = loopCustomers ? kNoSpawnLimit : static_cast<int>(customerSpawnConfigs.size());
  if (loopCustomers) {
    // The copy is needed because the list grows in the loop. Five customers become 15 entries;
    // appending the list to itself would give 20.
    const std::vector<CustomerSpawnConfig> once = customerSpawnConfigs;
    for (int copy = 1; copy < LOOP_DUPLICATE_COUNT_SAFEGUARD; ++copy) AddRange(customerSpawnConfigs, once);
  }

  allAvailableTasks.clear();
  // Waiting and checkout are left out, and a task that several customers share is listed once.
  const std::array everybodys{DBService::Hash("waiting"), DBService::Hash("checkout")};
  for (const CustomerSpawnConfig& config : customerSpawnConfigs) {
    for (const CustomerTask& task : config.tasks) {
      if (IndexOf(everybodys, task.taskHashed) < 0 && IndexOf(allAvailableTasks, task.taskHashed) < 0) {
        allAvailableTasks.push_back(task.taskHashed);
      }
    }
  }

  customerIndexList.resize(customerSpawnConfigs.size());
  std::iota(customerIndexList.begin(), customerIndexList.end(), 0);
  if (useRandomizedOrder) ShuffleIndexList();
}

// Swapping keeps the list a permutation, so no entry is lost or doubled. With an empty list the
// loop does not run and no random number is drawn.
void CustomerFactory::ShuffleIndexList() {
  const int count = static_cast<int>(customerIndexList.size());
  for (int32_t& entry : customerIndexList) std::swap(entry, customerIndexList[Random::Range(0, count)]);
}

// Without an unlocked VIP the plan keeps its defaults, and a level without a win condition is
// planned as a money level. The zero delay makes the first call of TakeVipTurn draw a new one.
void CustomerFactory::PlanVips() {
  CustomerStatusManager::VipPlan plan;
  if (G::collectionBookManager->HasUnlockedVIP()) {
    const auto condition = G::levelDataService->CurrentWinCondition();
    plan = G::customerStatusManager->GetVipSpawnDataList(condition ? condition->winType : WinType::Money);
  }
  vipToBeSpawnedList = std::move(plan.vips);
  vipAmountToBeSpawned = plan.vipAmountToBeSpawned;
  vipGuaranteedSpawnAmount = plan.guaranteedSpawnCount;
  vipSpawned = vipSpawnDelayNum = 0;
}

// --- The waves of the endless level

void CustomerFactory::StartWave(int wave) {
  // The wave must exist in the dictionary, since at() throws otherwise; wave 0 is therefore
  // required. Its spawns are shuffled before the index, now 0, is read.
  endlessLevelWave = wave;
  endlessLevelWaveSpawnIndex = endlessLevelWaveSpawnCount = 0;
  endlessLevelWaveFinished = endlessLevelWaveInterval = false;
  Shuffle(endlessLevelCustomerWaveDataDict.at(wave).spawnDatas);
  SetEndlessLevelSpawnCap();
}

// Every variant gets the same numbers, so OccupancyOf gives one result whichever test group is
// active. The cap goes by wave, while the minimum is the same throughout.
void CustomerFactory::SetEndlessLevelSpawnCap() {
  const EndlessLevelConfig& config = G::gameConfig->endlessLevelConfig;
  LevelCustomerSpawnCap& caps = spawnCapDB.emplace();
  caps.spawnCap = caps.spawnCapA = caps.spawnCapB = caps.spawnCapC =
      GetByIndexOrLast(config.spawnCap, endlessLevelWave);
  caps.minSpawn = caps.minSpawnA = caps.minSpawnB = caps.minSpawnC = config.minSpawn;
}

// DoTick calls this when a spawn is due and there is room, so the pause starts at the first such
// tick after the wave is finished, not at its last spawn.
bool CustomerFactory::AdvanceWaves() {
  if (!endlessLevelWaveFinished) return true;
  // The exchange lets the end of the pause be set once. Without it each tick would push the end
  // further away and the next wave would not start.
  if (!std::exchange(endlessLevelWaveInterval, true)) {
    const auto& pauses = G::gameConfig->endlessLevelConfig.spawnIntervalSecBetweenWave;
    endlessLevelNextSpawnTimeAdjustment =
        LevelConditions::Time() + static_cast<float>(GetByIndexOrLast(pauses, endlessLevelWave));
  }
  if (LevelConditions::Time() < endlessLevelNextSpawnTimeAdjustment) return false;
  const int next = endlessLevelWave + 1;
  // After the last wave there is no next one, and the same wave is started again with a new
  // shuffle.
  StartWave(endlessLevelCustomerWaveDataDict.contains(next) ? next : endlessLevelWave);
  return true;
}

// Two counts run side by side: the place in the shuffled list, which wraps, and the spawns of the
// wave, which end it. With 4 entries and a waveSpawnNumber of 10 the list is used twice, and then
// two entries of a third shuffle.
void CustomerFactory::CountWaveSpawn() {
  EndlessLevelCustomerSpawnWaveData& wave = endlessLevelCustomerWaveDataDict.at(endlessLevelWave);
  if (++endlessLevelWaveSpawnIndex >= std::ssize(wave.spawnDatas)) {
    Shuffle(wave.spawnDatas);
    endlessLevelWaveSpawnIndex = 0;
  }
  if (++endlessLevelWaveSpawnCount >= wave.waveSpawnNumber) endlessLevelWaveFinished = true;
}

// --- When the next one is due

void CustomerFactory::DoTick() {
  if (!G::gameState->TimeState.HasStarted || !G::levelProgress) return;
  if (G::levelProgress->LevelState != LevelState::Running || levelLifetime.IsCancelled()) return;

  // The earlier due time is a local value, so nextSpawnTime stays as scheduled if the spa fills up
  // again. With a due time of 30 and the last spawn at 20, a spa that is too empty gets its next
  // customer at 23.
  float dueAt = nextSpawnTime;
  if (IsBelowSpawnMinimum()) dueAt = std::min(dueAt, lastCustomerSpawnTime + MIN_SPAWN_CUSTOMER_TIME);
  // With spawning on, the clock decides; with it off, a forced spawn is what gets past here.
  if (spawningEnabled ? LevelConditions::Time() < dueAt : !forceNextSpawn) {
    ShowSpawnWarning(dueAt - LevelConditions::Time());
    return;
  }

  // Nothing is rescheduled when there is no room, so the overdue customer is tried again each tick
  // and comes as soon as somebody leaves.
  if (ReachedSpawnCap() || !AbleToSpawnCustomer()) return;
  // A looping schedule wraps its index to 0 and so does not run out. Otherwise spawning ends when
  // both the list and the queue of those to be brought back are used up.
  if (isEndlessLevel ? AdvanceWaves()
                     : spawnCustomerIndex < std::ssize(customerIndexList) || haveToBringBackCustomers()) {
    SpawnNext();
  }
}

bool CustomerFactory::ReachedSpawnCap() const {
  return spawnCapDB && CurrentCustomerCount() >= OccupancyOf(*spawnCapDB).cap;
}

bool CustomerFactory::IsBelowSpawnMinimum() const {
  return spawnCapDB && CurrentCustomerCount() < OccupancyOf(*spawnCapDB).minimum;
}

// Applies to the event spa; elsewhere the schedule alone sets the end. In its timed levels the
// comparison is strict: with a limit of 10 seconds, nobody comes once exactly 10 remain.
bool CustomerFactory::AbleToSpawnCustomer() const {
  if (!G::levelDataStorage->isTLSSaga) return true;
  if (!levelUseTimer) return spawnedCustomerCount < maxTotalCustomerSpawned;
  return G::gameTimeManager->GetTimeRemaining() > G::gameConfig->timeLimitedSpaConfig.triggerStopSpawnCustomerInSec;
}

// Called on each tick that has no spawn due, so it has to return cheaply until the warning time is
// reached. The flag then keeps the warning from repeating.
void CustomerFactory::ShowSpawnWarning(float secondsLeft) {
  auto& warning = nextCustomerStatusSpawnWarning;
  if (!warning || warning->warningShown) return;
  if (secondsLeft >= G::customerStatusManager->config().showCustomerTraitsWarningOnLevelDelaySec) return;

  warning->warningShown = true;
  if (warning->type == CustomerStatusSpawnWarningType::SFX) {
    G::audioPlayer->PlayClip(WarningSound(warning->statusName));
    return;
  }
  G::customerPresentationFactory->customerStatusSpawnWarningUi->Show(*warning);
  if (CustomerStatusSpawnWarningObject) CustomerStatusSpawnWarningObject->Show(warning->statusName);
}

// Time spent switched off is added to the due time. With a modifier of 1, due at 30, off at 20 and
// on again at 35 gives 45. A call that changes nothing returns early, so switching off twice does
// not move the start of the pause.
void CustomerFactory::ToggleSpawning(bool enabled) {
  if (std::exchange(spawningEnabled, enabled) == enabled) return;
  if (enabled) {
    SetNextSpawnTime(nextSpawnTime + (LevelConditions::Time() - spawnDisableTime));
  } else {
    spawnDisableTime = LevelConditions::Time();
  }
}

void CustomerFactory::SpawnCustomer() {
  forceNextSpawn = true;
  // Restarts the pause as well. If spawning has been off since 20, a spawn is forced at 35 and
  // spawning returns at 40, the next due time moves by 5 and not by 20.
  spawnDisableTime = LevelConditions::Time();
  SetNextSpawnTime(LevelConditions::Time());
}

// Run after TakeSpawnIndex, so it looks at whoever follows the one just sent in. With nobody left
// the due time stays as it is, and DoTick finds nothing to spawn.
void CustomerFactory::ScheduleNextSpawn() {
  if (haveToBringBackCustomers()) {
    const bool boosted = G::boosterService->FirstLevelWasStartedWithBoost(G::levelDataStorage->LevelInfo,
                                                                          {Boost::AssistantSpeed, Boost::StationSpeed});
    // The front of the queue is read without removing it; TakeSpawnIndex does that. An interval of
    // 5 at time 40 gives 45, or 43 with a boosted start, at a modifier of 1.
    const float interval = customerSpawnConfigs.at(bringBackCustomers.front()).spawnInterval;
    SetNextSpawnTime(LevelConditions::Time() + interval - (boosted ? BOOST_SPAWN_ADJUSTMENT : 0));
  } else if (spawnCustomerIndex < std::ssize(customerSpawnConfigs)) {
    const CustomerSpawnConfig& next = customerSpawnConfigs[spawnCustomerIndex];
    SetNextSpawnTime(LevelConditions::Time() + next.spawnInterval);
    // At 1 the next TakeVipTurn counts down to 0 and a VIP takes this customer's place, so a
    // warning would announce somebody who does not come.
    const bool vipIsNext = vipSpawnDelayNum == 1;
    nextCustomerStatusSpawnWarning = vipIsNext ? std::nullopt : G::customerStatusManager->CheckForSpawnWarning(next);
  }
}

// --- Who comes

void CustomerFactory::SpawnNext() {
  // The seat comes first: without one, the method returns before TakeSpawnIndex has used up an
  // entry, and the same customer is tried on the next tick.
  const Ref<WaitingStation> seat = G::stationFactory->TryGetAvailableWaitingStation();
  if (!seat) return;
  const int spawnIndex = TakeSpawnIndex();
  // A copy, because its tasks are converted or moved away below and the entry may be used again.
  CustomerSpawnConfig config = customerSpawnConfigs.at(spawnIndex);
  if (isEndlessLevel) {
    config.tasks = G::EndlessLevelManager->ConvertTaskByMapping(config.tasks);
  } else if (loopCustomers && CustomerIsInSpa(config.customerInfoKey)) {
    // The same kind is already in, so this turn is skipped. The index has moved on and the seat
    // must be freed; the due time is unchanged, so the next tick tries the following entry.
    seat->IsOccupied = false;
    return;
  }

  lastCustomerSpawnTime = LevelConditions::Time();
  if (TakeVipTurn()) {
    // A VIP replaces the scheduled customer and takes over her tasks. The next spawn then waits a
    // fixed delay instead of the interval from the schedule.
    SetNextSpawnTime(LevelConditions::Time() + G::customerStatusManager->config().spawnDelayAfterVipSec);
    Detach(SpawnVip(spawnIndex, std::move(config.tasks), seat));
    return;
  }

  forceNextSpawn = false;
  // The spawn may wait for frames after this method has returned, hence arguments passed by value.
  Detach(SpawnCustomer(spawnIndex, std::move(config), seat));
  G::customerPresentationFactory->customerStatusSpawnWarningUi->Hide();
  if (CustomerStatusSpawnWarningObject) CustomerStatusSpawnWarningObject->Reset();
  ScheduleNextSpawn();
}

// Gives an index into customerSpawnConfigs. In the endless level the place in the wave is read but
// not moved; CountWaveSpawn does that.
int CustomerFactory::TakeSpawnIndex() {
  if (isEndlessLevel) {
    return endlessLevelCustomerWaveDataDict.at(endlessLevelWave).spawnDatas.at(endlessLevelWaveSpawnIndex).spawnIndex;
  }
  // Those brought back go ahead of the rest of the schedule, whose own index stays where it was.
  if (haveToBringBackCustomers()) return Dequeue(bringBackCustomers);
  const int spawnIndex = customerIndexList.at(spawnCustomerIndex++);
  if (loopCustomers && spawnCustomerIndex == std::ssize(customerIndexList)) spawnCustomerIndex = 0;
  return spawnIndex;
}

// With no guaranteed VIPs, a drawn delay of 3 gives false, false, true. A guaranteed one comes at
// once, whatever was drawn. The draw must be at least 1, as a countdown from 0 would step past
// zero. Tutorials leave the countdown untouched.
bool CustomerFactory::TakeVipTurn() {
  if (G::levelEventManager->isRunningTutorial || vipSpawned >= vipAmountToBeSpawned) return false;
  if (vipSpawnDelayNum == 0) vipSpawnDelayNum = G::customerStatusManager->GetRandomVipSpawnDelayCustomersNum();
  if (--vipSpawnDelayNum != 0 && vipGuaranteedSpawnAmount <= 0) return false;
  // A guaranteed VIP can leave part of the delay over; clearing it makes the next turn draw anew.
  vipSpawnDelayNum = 0;
  --vipGuaranteedSpawnAmount;
  return true;
}

Task<> CustomerFactory::WaitWhileRareKindIsIn(std::string infoKey) {
  const auto kind = G::dbService->GetCustomerInfoByName(infoKey);
  // Taken before the first wait, so the wait stays tied to the level it began in even after
  // DoStart has put in a new source.
  const CancellationToken token = levelLifetime.Token();
  while (kind && kind->RareAppearance() && CustomerIsInSpa(kind->CustomerName())) co_await NextFrame(token);
}

Ref<Customer> CustomerFactory::Admit(Ref<SceneObject> prefab, int id, int spawnIndex, std::vector<CustomerTask> tasks,
                                     Ref<WaitingStation> seat) {
  // Shared by ordinary customers and VIPs. SetUp has to precede SetupCompanion and the signals, so
  // that both find a customer with number, seat and tasks.
  ++spawnedCustomerCount;
  const Ref<SceneObject> door = CustomerEntry->Owner();
  CustomerParent = G::sceneLoader->locationObject;
  const auto customer = Clone(prefab, door->Position(), door->Rotation(), CustomerParent)->GetComponent<Customer>();
  customer->SetUp(id, spawnIndex, seat, std::move(tasks));
  spawnedCustomers.push_back(customer);
  customer->SetupCompanion(seat);

  // At this point she is in spawnedCustomers but not yet in customers, so a listener that runs at
  // once gets a CurrentCustomerCount without her.
  F::CustomerSpawned(customer);
  F::UpdateCustomerCount();
  customers.push_back(customer);
  if (customer->companion) customerCompanions.push_back(customer->companion);
  // Its arrival may have started a tutorial, whose pause came before the companion was listed.
  if (LevelConditions::IsPaused() && customer->companion) customer->companion->PauseGame(true);
  return customer;
}

Task<> CustomerFactory::SpawnCustomer(int spawnIndex, CustomerSpawnConfig config, Ref<WaitingStation> seat) {
  co_await WaitWhileRareKindIsIn(config.customerInfoKey);
  const bool inEventSpa = G::levelDataStorage->isTLSSaga;
  const std::string bundle = inEventSpa ? BundleNames::TLS(G::timeLimitedSpaManager->currentEventBundleId()) : "prefab";
  const auto prefab = G::asset->GetOriginalPrefab(AssetPrefabType::Customer, config.customerPrefabKey, bundle);
  // VIPs do not pass here, so they use up neither a place in the wave's list nor one of its
  // spawns.
  if (isEndlessLevel) CountWaveSpawn();
  // Numbered only now, so that one who had to wait shares its number with nobody who overtook it.
  const int id = static_cast<int>(spawnedCustomers.size());
  const Ref<Customer> customer = Admit(prefab, id, spawnIndex, std::move(config.tasks), seat);

  const bool hasTrait = G::customerStatusManager->IsCustomerWithTrait(customer->CustomerInfoName);
  if (hasTrait) CountSpecialCustomer(customer->CustomerInfoName);
  LevelConditions::TrackOnboarding("customer_spawn");
  std::string page = config.customerPrefabKey;
  // In the event spa an ordinary customer has a page for each event, named by prefab key,
  // underscore and bundle id. One with a trait keeps the plain key, and so the same page
  // everywhere.
  if (inEventSpa && !hasTrait) page += "_" + G::userData->timeLimitedSpaData.bundleId;
  G::collectionBookManager->AddCustomerEncounterExp(page);
}

Task<> CustomerFactory::SpawnVip(int spawnIndex, std::vector<CustomerTask> tasks, Ref<WaitingStation> seat) {
  // Counted before the wait, so that the next VIP gets another number and another turn of the list.
  const int id = kFirstVipId + vipSpawned;
  // The list repeats when more VIPs are planned than it has rows: with 3 rows the fourth VIP is
  // number 1002 and takes row 0 again. It must not be empty, since the remainder divides by its
  // size.
  const VipRow vip = vipToBeSpawnedList.at(vipSpawned++ % vipToBeSpawnedList.size());
  co_await WaitWhileRareKindIsIn(vip->infoKey);

  const auto prefab = G::asset->GetOriginalPrefab(AssetPrefabType::Customer, vip->prefabKey, "prefab");
  if (!prefab) co_return;
  Admit(prefab, id, spawnIndex, CustomerStatusManager::RemoveInvalidVipTasks(std::move(tasks)), seat);
  G::collectionBookManager->GetVIPGeneralInfo(vip->infoKey).data().hasSpawnedOnce = true;
  CountSpecialCustomer(vip->infoKey);
  G::audioPlayer->PlayClip(AudioType::customerstatus_vip_enter);
}

Task<> CustomerFactory::SpawnAndAssignCustomer(StationType assign, bool setPatience, float patience) {
  const size_t before = spawnedCustomers.size();
  SpawnCustomer();
  // Until it has entered, its own start would overwrite what is set here.
  co_await Until([this, before] { return spawnedCustomers.size() > before && spawnedCustomers.back()->HasEntered(); },
                 levelLifetime.Token());

  // The wait has checked that the list grew, so there is a last entry. It is whoever was admitted
  // most recently.
  const Ref<Customer> customer = spawnedCustomers.back();
  if (setPatience) customer->SetPatience(patience);
  if (assign != StationType::None) PlaceAt(customer, assign);
}
