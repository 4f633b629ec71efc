// What a customer asks for, and when: its tasks, their stations and their items.
#include "app/g.h"
#include "app/signals/f.h"
#include "data/db/db_service.h"
#include "data/db/spawn_rows.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "meta/upgrades/station_upgrade_info.h"
#include "meta/upgrades/upgrade_service.h"
#include "presentation/customers/customer_appearance.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/seat_station.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"
#include "simulation/stations/waiting_station.h"

namespace {

void RemoveFirst(std::vector<StationType>& stations, StationType type) {
  // Only the first match goes, so a station that is asked for twice keeps its second request. A
  // type that isn't in the list is ignored.
  if (const auto found = std::ranges::find(stations, type); found != stations.end()) stations.erase(found);
}

// A name that matches no item becomes None, which the rest of the code treats as no request.
ItemType ItemNamed(std::string_view name) { return ParseEnum<ItemType>(name).value_or(ItemType::None); }

}  // namespace

// --- Tasks

void Customer::SetCurrentTaskConfig() {
  const int index = taskProgress.CurrentTaskIndex;
  // Past the last task the pointer becomes null, and the methods below take that to mean there is
  // nothing left to do.
  currentTaskDB = index < std::ssize(tasks) ? G::dbService->GetTaskFrom(tasks[index].taskHashed) : nullptr;
}

void Customer::SetCurrentTaskConfig(StationType type) {
  // Starts again from the full list and strikes off each station that comes before the wanted one.
  // If the tasks lead through waiting, a treatment and the register, jumping to the register
  // removes the first two and leaves the register at the front, since the return comes before its
  // own removal.
  requestedStations = G::stationFactory->GetStationsInOrder(tasks);
  for (int index = 0; index < std::ssize(tasks); ++index) {
    const auto task = G::dbService->GetTaskFrom(tasks[index].taskHashed);
    if (!task) continue;
    for (const TaskStepConfig& step : task->steps) {
      const auto station = ParseEnum<StationType>(step.stationName);
      if (station == type) {
        currentTaskDB = task;
        taskProgress.CurrentTaskIndex = index;
        return;
      }
      if (station) RemoveFirst(requestedStations, *station);
    }
  }
}

void Customer::UpdateTaskProgress() {
  // In a task with two steps the index goes from 0 to 1 and the method returns; the next call
  // makes it 2, which moves on to step 0 of the following task. Without a current task the index
  // isn't touched.
  if (!currentTaskDB || ++taskProgress.CurrentTaskStepIndex < std::ssize(currentTaskDB->steps)) return;
  ++taskProgress.CurrentTaskIndex;
  taskProgress.CurrentTaskStepIndex = 0;
  SetCurrentTaskConfig();
}

const TaskStepConfig& Customer::CurrentStep() const {
  // Callers must have checked currentTaskDB first, as it is null once the tasks are done.
  return currentTaskDB->steps.at(taskProgress.CurrentTaskStepIndex);
}

std::string Customer::ExpectedProcedure() const { return currentTaskDB ? CurrentStep().procedureName : std::string(); }

StationTaskType Customer::RequestedRequest() const {
  // None covers both a customer without a task and a procedure whose name is no StationTaskType.
  return ParseEnum<StationTaskType>(ExpectedProcedure()).value_or(StationTaskType::None);
}

int Customer::GetTaskCount() const {
  int count = 0;
  // Counts the work still open from the current task onwards. Waiting and checkout are not counted
  // as tasks, though their items are, and being woken up is not counted as an item.
  for (int index = taskProgress.CurrentTaskIndex; index < std::ssize(tasks); ++index) {
    const CustomerTask& task = tasks[index];
    if (task.taskName != "waiting" && task.taskName != "checkout") ++count;

    const int items = static_cast<int>(task.additionalItem.size());
    // Items are used up from the front, so the open ones are the last ones: with three items and a
    // count of 2, the second and third are counted. The minimum keeps the start of the range from
    // falling before the list.
    const int open = index == taskProgress.CurrentTaskIndex ? std::min(taskProgress.AdditionalItemCount, items) : items;
    count += static_cast<int>(std::count_if(task.additionalItem.end() - open, task.additionalItem.end(),
                                            [](const std::string& item) { return item != "WakeUp"; }));
  }
  return count;
}

// --- Items

void Customer::UpdateTaskItems() {
  if (!currentTaskDB) return;
  // Refills the counters for the current step. Items are then ticked off by counting down, while
  // the list in the task stays unchanged.
  taskProgress.AdditionalItemCount = static_cast<int>(tasks.at(taskProgress.CurrentTaskIndex).additionalItem.size());
  taskProgress.NeedsRequiredItem = !CurrentStep().requiredItem.empty();
}

ItemType Customer::CheckForRequestedItem() const {
  if (!currentTaskDB) return ItemType::None;
  const std::vector<std::string>& items = tasks.at(taskProgress.CurrentTaskIndex).additionalItem;
  const int open = taskProgress.AdditionalItemCount;
  // The count runs down while the position runs up: of three items, 3 open gives index 0 and 1
  // open gives index 2.
  if (open > 0 && open <= std::ssize(items)) return ItemNamed(items[items.size() - open]);
  // The item that the step requires comes last, after the additional ones.
  return taskProgress.NeedsRequiredItem ? ItemNamed(CurrentStep().requiredItem) : ItemType::None;
}

bool Customer::ConsumeItemRequest() {
  // Follows the same order as CheckForRequestedItem: additional items first, then the required
  // one. If nothing was open it returns false and leaves RequestedItem as it was.
  if (taskProgress.AdditionalItemCount > 0) {
    --taskProgress.AdditionalItemCount;
  } else if (!std::exchange(taskProgress.NeedsRequiredItem, false)) {
    return false;
  }
  // Moves straight on to the next open item, or to None when that was the last.
  RequestedItem = CheckForRequestedItem();
  return true;
}

StationUpgradeInfo Customer::UpgradeInfoOf(ItemType item) {
  StationUpgradeInfo info = StationUpgradeInfo::Empty();
  if (item != ItemType::None) {
    G::upgradeService->GetStationUpgradeInfoFromItem(G::levelDataStorage->LevelInfo.Location, item, info);
  }
  return info;
}

void Customer::ItemDelivered() {
  // This has to happen before the request is consumed, because TriggerThinking looks at
  // RequestedItem too and needs to find WakeUp there to set IsWakingUp.
  if (RequestedItem == ItemType::WakeUp) {
    TriggerThinking();
    Detach(AnimateWakeUp());
  }
  G::customerStatusManager->TrySetActiveToggleableStatusEffectType(this, StatusName::kIndecisive, false);
  if (ConsumeItemRequest()) AddPatience(UpgradeInfoOf(RequestedItem).PatienceRewardAssistance.hearts);
}

bool Customer::ItemMissed() {
  G::customerStatusManager->TrySetActiveToggleableStatusEffectType(this, StatusName::kIndecisive, false);
  // Without the dye there is no treatment, so that request fails as a whole.
  if (RequestedItem == ItemType::None || RequestedItem == ItemType::HairDye) return false;
  // True tells OnPatienceRanOut that losing this one item was enough and the station request can
  // stay.
  ConsumeItemRequest();
  return true;
}

Task<> Customer::AnimateWakeUp() {
  constexpr const char* kBurst = "PS_CustomerTrait_SleepBubbleBurst";
  constexpr float kBurstSeconds = 1;
  // A burst that is still showing is switched off first, so that the next one starts afresh.
  if (isAnimatingWakeUp) G::customerStatusManager->SetSpecialParticle(this, kBurst, false);
  G::customerStatusManager->SetSpecialParticle(this, kBurst, true);
  isAnimatingWakeUp = true;
  customerAppearance->ShowExpression(CustomerExpression::None);

  co_await Delay(kBurstSeconds, DestroyToken());
  G::customerStatusManager->SetSpecialParticle(this, kBurst, false);
  isAnimatingWakeUp = false;
}

// --- Thinking

void Customer::TriggerThinking(float thinkingTime, bool showThinkingBubble) {
  // Thinking has no timer of its own: UpdateDecision does nothing until the level's time has
  // reached this moment.
  requestStartTime = LevelConditions::Time() + thinkingTime;
  if (showThinkingBubble) F::CustomerThinkingStateChanged(this, true);
  IsThinking = true;
}

void Customer::TriggerThinking() {
  const auto usualTime = [kind = CustomerInfo()] {
    return Random::Range(kind->MinWaitingTime(), kind->MaxWaitingTime());
  };
  // Three kinds of thinking. Around sleep, IsWakingUp tells UpdateDecision how to end it; a
  // customer whose item may be randomized shows an icon in place of the bubble; everybody else
  // thinks in the usual way.
  if (RequestedItem == ItemType::WakeUp) {
    IsWakingUp = true;
    TriggerThinking(usualTime());
  } else if (RequestedItem != ItemType::None &&
             G::customerStatusManager->IsCustomerWithStatusEffectType(
                 CustomerId, CustomerStatusEffectType::RandomizeItemRequest, false)) {
    F::CustomerThinkingStateChanged(this, false);
    G::customerPresentationFactory->ShowRandomizeIcon(this, true);
    TriggerThinking(usualTime(), false);
  } else {
    // The exchange uses the flag up, so one instant request skips one pause. The two branches
    // above leave it set for later.
    TriggerThinking(std::exchange(instantRequest, false) ? 0 : usualTime());
  }
}

void Customer::SetInstantRequest(bool setTime) {
  instantRequest = true;
  // Needed when the customer is already thinking, since the flag alone only affects the next call
  // to TriggerThinking.
  if (setTime) requestStartTime = LevelConditions::Time();
}

void Customer::EndThinking() {
  F::CustomerThinkingStateChanged(this, false);
  IsThinking = false;
}

void Customer::UpdateDecision() {
  // Each later branch ends one kind of thinking, so none may run before the thinking time is over
  // or while the customer is on its way or being held.
  if (IsMovingToWaitingArea || IsMovingToExit || waitUntilDropped || LevelConditions::Time() < requestStartTime) return;
  const Ref<SeatStation> seat = CurrentSeat();
  const bool asksForItem = seat && seat->RequestedItem() != ItemType::None;

  // Nothing is on offer and no item is wanted, so the next station is due. This comes first; the
  // flags below are cleared only when their own branch is reached, and at most one is handled in a
  // call.
  if (availableRequestedStations.empty() && !asksForItem) {
    MakeNextRequest();
  } else if (std::exchange(IsWakingUp, false)) {
    EndThinking();
    TimeSinceLastRequest = 0;
    // Once woken, the customer has moved on to another item. If WakeUp is what it wants now, it
    // has just fallen asleep and must look and sound like it.
    if (RequestedItem == ItemType::WakeUp) {
      customerAppearance->ShowExpression(CustomerExpression::Sleep);
      G::audioPlayer->PlayClip(AudioType::customerstatus_sleep);
    }
  } else if (std::exchange(IsRethinkingItemRequest, false)) {
    EndThinking();
    TimeSinceLastRequest = 0;
    G::customerPresentationFactory->ShowRandomizeIcon(this, false);
  } else if (asksForItem && IsThinking && !IsDistractedByToddler) {
    EndThinking();
  }
}

// --- Stations

void Customer::MakeNextRequest() {
  EndThinking();
  // The list is built when it is empty and then only shortened, so that progress through the
  // stations is kept between requests.
  if (requestedStations.empty()) requestedStations = G::stationFactory->GetStationsInOrder(tasks);
  if (WaitingStation) {
    // Waiting is a step like any other. Progress and list have to advance together, or the current
    // step would no longer belong to the station at the front.
    UpdateTaskProgress();
    RemoveFirst(requestedStations, WaitingStation->StationType());
  }

  const StationType wanted = requestedStations.at(0);
  AddRequestedStation(wanted);
  // When the next treatment is at the station the customer last used, it is assigned there
  // directly and no new station is announced.
  if (WantsLastStationAgain()) {
    lastStationAt->TryAssignCustomer(this, false);
  } else {
    if (wanted == StationType::CashRegister && IsAtWaitingArea()) {
      // Keeps hold of the seat, because its position is still needed for the walk after
      // ReleaseWaitingSeat has given it up.
      const Ref<::WaitingStation> seat = WaitingStation;
      customerCollider->SetEnabled(true);
      ReleaseToddler();
      ReleaseWaitingSeat();
      MoveToCashRegister(seat->CustomerInteractionPosition(), seat);
    }
    // The item counters are filled before the signal, so whoever reacts to the new station finds
    // them up to date.
    UpdateTaskItems();
    F::AvailableRequestedStationsUpdated(this, wanted);
  }
  TimeSinceLastRequest = 0;
  ++RequestCount;
}

bool Customer::WantsLastStationAgain() const {
  return lastStationAt && !requestedStations.empty() && requestedStations.front() == lastStationAt->StationType();
}

void Customer::RemoveRequestedStation(StationType type) { RemoveFirst(availableRequestedStations, type); }

bool Customer::IsAlreadyAtStation(Ref<Station> station) const { return station && lastStationAt == station; }

bool Customer::CanStartUsingStation(Ref<CustomerStation> station) const {
  // The station must be on offer now, not merely somewhere in requestedStations, and neither dirt
  // nor a pet may be in the way.
  return std::ranges::count(availableRequestedStations, station->StationType()) > 0 &&
         !station->StationNeedsCleanUp() && !station->IsOccupiedByPet();
}

bool Customer::TryStartUsingStation(Ref<CustomerStation> station) {
  if (!CanStartUsingStation(station)) return false;
  initialSelectionPosition = station->CustomerPosition()->Position();

  // The old place is settled before the new one is taken. A customer coming from the waiting area
  // gives back its seat; one coming from another station leaves the effects of its statuses there,
  // unless it is walking to the register.
  if (WaitingStation) {
    ReleaseWaitingSeat();
  } else if (lastStationAt && lastStationAt != station && !IsMovingToRegisterQueue) {
    G::customerStatusManager->ApplyCustomerStatusLeftEffectOnStations(lastStationAt, CustomerId);
  }
  if (occupiedStation && occupiedStation != station) occupiedStation->ClearCustomer();
  if (const auto previous = CachedOccupiedStation()) previous->RemovedAppliedStatusEffect();

  SetOccupiedStation(station);
  IsPreAttachedToStation = false;  // Seated for good: the end of the drag must not take it off again.
  UpdateTaskItems();
  // Relies on the counters that UpdateTaskItems has just refilled.
  RequestedItem = CheckForRequestedItem();
  IsWaitingToBeMovedFromStation = false;
  return true;
}

void Customer::ChangeCachedStation(Ref<CustomerStation> newStation) {
  // The check on the customer matters: by now somebody else may have taken the old station, and
  // must not be cleared from it.
  if (lastStationAt && lastStationAt != newStation && lastStationAt->Customer == this) lastStationAt->ClearCustomer();
  lastStationAt = newStation;
}

bool Customer::OnStationCompletedOrFailed(StationType station) {
  AddAdditionalTask();
  // Success and failure are handled alike: the station is struck from both lists and progress
  // advances. True is returned only if the customer stays, thinking, until it is moved to another
  // station.
  RemoveFirst(requestedStations, station);
  RemoveRequestedStation(station);
  // Comparing with exactly zero works because the clamp in SetCurrentPatience puts empty patience
  // there.
  if (IsVip() && currentPatience == 0) {
    TryMoveTowardsExit(Owner());
    return false;
  }

  F::AvailableRequestedStationsUpdated(this, StationType::None);
  ++RequestCount;
  UpdateTaskProgress();
  lastPatience = currentPatience;
  // The next step is at the same station, so the customer stays where it is and neither thinks nor
  // waits to be moved.
  if (WantsLastStationAgain()) return false;

  if (station == StationType::CashRegister) {
    TryAddCustomerLike();
    TryAddCustomerHappiness();
    TryMoveTowardsExit(Owner());
    return false;
  }

  customerCollider->SetEnabled(true);
  // One station left means the customer walks off to the register on its own. Its old station is
  // cleared here so that the next customer can have it.
  if (requestedStations.size() == 1) {
    TimeSinceLastRequest = 0;
    IsWaitingToBeMovedFromStation = false;
    MoveToCashRegister(standUpPosition, lastStationAt);
    occupiedStation = nullptr;
    if (lastStationAt) lastStationAt->ClearCustomer();
    return false;
  }
  IsWaitingToBeMovedFromStation = true;
  TriggerThinking();
  return true;
}
