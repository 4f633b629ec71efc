/*
 * Turns a tap on a station into an entry in one worker's queue. Workers join the roster by
 * registering, which also scales their walking speed, and loading a location empties it. A tap
 * that passes the checks on the game's state goes to the heroine when it is a delivery or a job
 * reserved for her. Otherwise it goes to the kind that the station names or to one that can attend
 * its type, with her as the fallback. The choice reads her queue as well as the inventory, so
 * earlier taps shape later ones.
 */
#include "simulation/staff/assistant_factory.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_spawn_point.h"
#include "simulation/staff/inventory_service.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/seat_station.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_info_interfaces.h"
#include "ui/prelevel/boost.h"

namespace {

// Registration order settles ties, and null means that nobody matched.
Ref<Assistant> First(const std::vector<Ref<Assistant>>& assistants, auto matches) {
  const auto found =
      std::ranges::find_if(assistants, [&](const Ref<Assistant>& assistant) { return matches(*assistant); });
  return found != assistants.end() ? *found : nullptr;
}

}  // namespace

void AssistantFactory::OnLocationLoaded() {
  assistants.clear();
  spawnPoints = Scene::FindAll<AssistantSpawnPoint>();
  hasDirtCleaner = false;
  dirtCleaner = nullptr;
}

void AssistantFactory::OnGameStarted() {
  for (const auto& point : spawnPoints) {
    if (point) point->OnGameStarted();
  }
}

void AssistantFactory::RegisterAssistant(Ref<Assistant> assistant) {
  assistants.push_back(assistant);
  F::AssistantRegistered(assistant);
  // A reference, so the factors multiply into the agent's own speed: a booster of 1.5 and a debuff
  // of 0.5 would leave 0.75 of it. Registering a worker twice would apply them twice.
  float& speed = assistant->navMeshAgent->speed;
  speed *= LevelConditions::BoosterMultiplier(Boost::AssistantSpeed).value_or(1);
  if (G::levelDataStorage->debuffActive) speed *= G::upgradeService->GetDebuffModifierValue(DebuffType::PlayerSpeed);
  if (assistant->IsPlayer) talvenia = assistant;
  if (assistant->IsDirtCleaner) {
    hasDirtCleaner = true;
    dirtCleaner = assistant;
  }
}

void AssistantFactory::DeregisterAssistant(Ref<Assistant> assistant) { std::erase(assistants, assistant); }

Ref<Assistant> AssistantFactory::GetPlayer() const { return First(assistants, std::mem_fn(&Assistant::IsPlayer)); }

void AssistantFactory::QueueActionForAssistant(Ref<Station> station, StationClickPurpose purpose) {
  const GameState& state = *G::gameState;
  if (!state.TimeState.HasStarted || state.TimeState.GamePaused || G::levelProgress->LevelState == LevelState::Done)
    return;
  if (!station || !station->Tappable) return;
  const auto [assistant, item] = GetAssistantForStation(station, purpose);
  // With a cleaner on the roster, a tap on a dirty station counts only if the choice fell on that
  // cleaner; otherwise it is dropped, not handed over.
  if (!assistant || (station->StationNeedsCleanUp() && hasDirtCleaner && assistant != dirtCleaner)) return;
  // The companion is noted at the time of the tap, so that on arrival the worker still knows what
  // the walk was for.
  assistant->QueueAction(station, item, bool(station->CustomerCompanionDistractor));
}

AssistantFactory::Choice AssistantFactory::GetAssistantForStation(Ref<Station> station,
                                                                  StationClickPurpose purpose) const {
  if (WillDeliverItem(station)) return {GetPlayer(), station.As<SeatStation>()->RequestedItem()};
  if (IsPlayersJob(station)) return {GetPlayer()};

  const bool isPickUp = purpose == StationClickPurpose::PickUp;
  Ref<Assistant> chosen;
  if (const auto info = station->Info().As<IItemStationInfo>()) {
    const auto kind = isPickUp ? info->ItemPickUpAssistant() : info->ItemMakingAssistant();
    chosen = First(assistants, [&](const Assistant& assistant) { return assistant.Info() == kind; });
  }
  // A pick-up skips this search: if the kind named for it is not on the roster, the heroine goes
  // herself.
  if (!chosen && !isPickUp)
    chosen = First(assistants, [&](const Assistant& assistant) { return assistant.CanAttend(station->StationType()); });
  return {chosen ? chosen : GetPlayer()};
}

bool AssistantFactory::IsPlayersJob(const Ref<Station>& station) const {
  if (!station.As<SeatStation>()) return false;
  if ((station->StationNeedsCleanUp() && !hasDirtCleaner) || station->IsOccupiedByPet()) return true;
  const auto treatment = station.As<CustomerStation>();
  if (!treatment) return false;
  const ItemType item = treatment->RequestedItem();
  const auto player = GetPlayer();
  // A wish stays hers even while she lacks the item. Once its delivery is in her queue, a further
  // tap can go to a manager instead.
  return treatment->IsCustomerDistractedByToddler() ||
         (item != ItemType::None && player && !player->CheckQueueForItemDelivery(station, item));
}

bool AssistantFactory::WillDeliverItem(Ref<Station> station) const {
  const auto seat = station.As<SeatStation>();
  const auto player = GetPlayer();
  const ItemType item = seat ? seat->RequestedItem() : ItemType::None;
  if (item == ItemType::None || !player || player->CheckQueueForItemDelivery(station, item)) return false;
  // A queued pick-up counts like an item in hand, so the counter and then the seat can be tapped
  // before she has fetched anything.
  return G::inventoryService->ContainsItem(item) || player->CheckQueueForItemPickup(item);
}

void AssistantFactory::FinishedCleaning(Ref<Station> station) {
  (hasDirtCleaner ? dirtCleaner : talvenia)->FinishedCleaning(station);
}

bool AssistantFactory::CheckAllQueuesForStation(Ref<Station> station) const {
  return bool(First(assistants, [&](const Assistant& assistant) { return assistant.CheckQueueForStation(station); }));
}

bool AssistantFactory::CheckAllQueuesForAssistantAndStation(Ref<Station> station, int assistantId) const {
  return bool(First(assistants, [&](const Assistant& assistant) {
    return assistant.Info()->Id() == assistantId && assistant.CheckQueueForStation(station);
  }));
}
