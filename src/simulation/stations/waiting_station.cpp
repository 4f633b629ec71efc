/*
 * Seats a customer, brings up the item request when it is due, and runs the chores that an
 * assistant does at the seat. OnUpdate picks one chore per frame in a fixed order, and Work
 * advances it until its time is up. Work lets the assistant go before the chore's result is
 * applied.
 */
#include "simulation/stations/waiting_station.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/staff/assistant.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/station_info_interfaces.h"
#include "simulation/stations/station_tag.h"

REGISTER_CLASS(WaitingStation, SeatStation);

Task<> WaitingStation::AssignCustomer(Ref<::Customer> customer, float requestTime) {
  Seat(customer);
  if (!customer->IsDistractedByToddler) customer->AddPatience(StationInfo()->PatienceRewardArrive());
  G::audioPlayer->PlayOneShot(AudioType::customer_sit);
  // Without a request there is nothing to wait for, and the status checks below follow at once.
  if (RequestedItem() != ItemType::None) {
    while (LevelConditions::Time() < requestTime) {
      co_await NextFrame(DestroyToken());
      // The seat may have been emptied or given to someone else during the frame. The request then
      // belongs to nobody here, and the rest is skipped.
      if (!customer || Customer != customer) co_return;
    }
    RequestItem();
  }
  G::customerStatusManager->CheckActivateToggleableStatusEffectType(customer, "Smelly", false);
  G::customerPresentationFactory->OnRefreshCustomerStatusNegativeEffect("WaitingStation.AssignCustomer");
}

void WaitingStation::UnassignCustomer() {
  IsOccupied = false;
  Customer = nullptr;
  CustomerCompanion = nullptr;
}

bool WaitingStation::AssistantArrived(Ref<::Assistant> assistant, bool) {
  Assistant = assistant;
  if (Assistant && Customer && Animator) {
    SetAnimatorBool(GetTaskAnimationParameter(Customer->RequestedRequest()), true);
    // Starts the chore in the frame of arrival instead of the next one.
    OnUpdate();
  }
  return true;
}

void WaitingStation::RequestItem() {
  Customer->IsThinking = false;
  F::CustomerThinkingStateChanged(Customer, false);
  F::StationRequestedItem(this, RequestedItem(), {});
  if (G::customerStatusManager->IsCustomerContainsStatusEffectType(Customer->CustomerId,
                                                                   CustomerStatusEffectType::RandomizeItemRequest)) {
    G::customerPresentationFactory->ShowRandomizeIcon(Customer, true);
  }
  LetCustomerChangeMind();
}

void WaitingStation::DeliverItemToCustomer() {
  if (!CanTakeDelivery() || RequestedItem() == ItemType::None) return;
  AcknowledgeDelivery();
  Customer->ItemDelivered();
  // ItemDelivered may leave a further request, which is then announced like the first.
  if (RequestedItem() == ItemType::None) return;
  RequestItem();
  Customer->TriggerThinking();
}

bool WaitingStation::AssistUpdate(float duration) {
  // The frame that reaches the duration still returns true. With a duration of 1, progress of 0.98
  // and a frame of 0.03, it ends on the following call.
  if (AssistProgress >= duration) return false;
  AssistProgress += Frame::DeltaTime();
  return true;
}

void WaitingStation::OnUpdate() {
  if (!IsAssistantAtWork()) return;
  if (const std::string tag = CleanUpTag(); !tag.empty()) {
    if (!HasAssistUI) HideIcon(kCleaningIcon);
    // A tag other than the left dirt gets a duration of 0, so Work finishes in its first frame.
    if (Work(tag == StationTag::DIRT_LEFT_BY_CUSTOMER_STATUS ? LeftDirtCleanupDuration() : 0)) FinishCleanUp(tag);
  } else if (IsOccupiedByPet()) {
    if (Work(CompanionCleanupDuration())) SolvePet();
  } else if (IsCustomerDistractedByToddler()) {
    if (!Work(CompanionCleanupDuration())) return;
    AssistProgress = 0;
    SolveToddler();
  } else if (RequestedItem() == ItemType::WakeUp) {
    if (!Work(kWakeUpSeconds)) return;
    // Progress is shared by the chores, so it goes back to zero before the delivery can bring a
    // new request.
    AssistProgress = 0;
    DeliverItemToCustomer();
  }
}

bool WaitingStation::Work(float duration) {
  // exchange returns the old flag, so the start is signalled once per chore, not each frame.
  if (!std::exchange(HasAssistUI, true)) F::StationAssistStarted(*this, duration);
  if (AssistUpdate(duration)) return false;
  Assistant = nullptr;
  HasAssistUI = false;
  F::StationAssistingOver(this);
  return true;
}
