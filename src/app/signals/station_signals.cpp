// Signals of stations, items and assistants.
#include "app/g.h"
#include "app/signals/f.h"
#include "app/signals/living.h"
#include "engine/input/pointer_event.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/hud/inventory_ui.h"
#include "presentation/staff/assistant_cancel_queue_view.h"
#include "presentation/staff/assistant_thought_bubble.h"
#include "presentation/staff/player_animation.h"
#include "presentation/stations/earnings_ui_vfx.h"
#include "presentation/stations/income_animation_view.h"
#include "presentation/stations/station_highlight_ui.h"
#include "presentation/stations/station_presentation_factory.h"
#include "presentation/stations/station_timer_ui.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_event_manager.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/win_condition_manager.h"
#include "simulation/level_events/event_controller.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/staff/inventory_state.h"
#include "simulation/stations/customer_register_queue.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/dispenser_station.h"
#include "simulation/stations/item_dispenser_station.h"
#include "simulation/stations/item_station.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/seat_station.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_click_purpose.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_type.h"
#include "simulation/stations/status_effect.h"
#include "simulation/tutorials/tutorial_service.h"

namespace {

// Returns its own vector, so a handler that changes the factory's list does not disturb a loop
// over the result. A signal that uses this reaches just the timers in stationTimers.
std::vector<Ref<StationTimerUI>> PlainTimers() { return Living(G::stationPresentationFactory->stationTimers); }

// The same for the list that the factory's AllTimers() puts together. Which of the two helpers a
// signal uses decides which timers hear of it, so do not swap them lightly.
std::vector<Ref<StationTimerUI>> AllTimers() { return Living(G::stationPresentationFactory->AllTimers()); }

// Tells whether a station is set to activate without a click. Both dispenser types carry their own
// flag, and a station that is neither gives false.
bool RunsByItself(const Ref<Station>& station) {
  // An item dispenser is decided by its own flag alone; the second cast is not reached for it,
  // even when the flag is false.
  if (const auto dispenser = station.As<ItemDispenserStation>()) return dispenser->IsAutoActivation;
  const auto dispenser = station.As<DispenserStation>();
  return dispenser && dispenser->IsAutoActivation;
}

// The controller of the level comes first; the tutorial's is used when the level has none and a
// tutorial is running. Otherwise the result is null, which the caller has to check.
Ref<IEventController> RunningEventController() {
  if (G::levelEventManager->currentController) return G::levelEventManager->currentController;
  return G::tutorialService->IsRunning() ? G::tutorialService->ActiveEventController() : nullptr;
}

// Books and sounds one checkout. The combo is read once, so the statistics and the sound work from
// the same value.
void RingUpCheckout() {
  const int combo = G::customerRegisterQueue->GetCurrentCombo();
  // The combo counts from zero: 0 starts a new series and re-rolls the sounds before one is
  // played, while 2 is booked as a combo of 3. The play call below still gets the plain 2.
  combo == 0 ? G::audioPlayer->ReRollCashRegisterAudioPool() : G::levelProgress->IncrementComboEarnedDict(combo + 1);
  G::audioPlayer->PlayCashRegisterAudio(combo);
}

}  // namespace

// Turns a click into a queued action for an assistant, and tells the customer in the seat, if
// there is one.
void F::StationClicked(Ref<Station> station, const PointerEvent* eventData, StationClickPurpose clickPurpose) {
  // Leaves before anything is queued, so a click on a station that activates itself has no effect
  // here.
  if (RunsByItself(station)) return;
  // For an item station the purpose passed in is replaced by what its stock allows: with 3 items
  // produced the click is a PickUp, with 0 an Interact. Other stations keep the caller's purpose.
  if (const auto counter = station.As<ItemStation>())
    clickPurpose = counter->ItemsProduced > 0 ? StationClickPurpose::PickUp : StationClickPurpose::Interact;
  G::assistantFactory->QueueActionForAssistant(station, clickPurpose);
  // A seat may be empty, so both the cast and its customer are checked.
  if (const auto seat = station.As<SeatStation>(); seat && seat->Customer) seat->Customer->CustomerClicked();
}

void F::StationRegistered(Ref<Station> station) {
  G::stationPresentationFactory->OnStationRegistered(station);
  G::customerStatusManager->TryFillRandomPossibleItemTypeList(station);
}

void F::PlayerSpawned(Ref<Assistant> player) {
  G::stationPresentationFactory->assistantThoughtBubble->OnPlayerSpawned(player);
  G::hudPresentationFactory->assistantCancelQueueView->OnPlayerSpawned(player);
}

// Spreads one inventory change to the win conditions, the customers' icons, the animations, the
// inventory display and the thought bubble, in that order.
void F::InventoryItemModified(const ItemData& itemData, ItemModifyType type) {
  G::winConditionManager->OnInventoryItemModified(itemData, type);
  G::customerPresentationFactory->RefreshIconStates();
  // An assistant without a PlayerAnimation among its children is passed over.
  for (const auto& assistant : Living(G::assistantFactory->assistants)) {
    if (const auto animation = assistant->GetComponentInChildren<PlayerAnimation>())
      animation->OnItemsModified(itemData, type);
  }
  G::hudPresentationFactory->inventory->OnPlayerItemsModified(itemData, type);
  // The bubble hears of an item just when it was added or merged, not for other kinds of change.
  if (type == ItemModifyType::Add || type == ItemModifyType::Merge)
    G::stationPresentationFactory->assistantThoughtBubble->OnReceivedItem(itemData.Item);
}

// The running event or tutorial, if there is one, hears of the request before the icon is asked
// for.
void F::StationRequestedItem(Ref<Station> station, ItemType item, const std::string& sprite) {
  if (const auto controller = RunningEventController()) controller->OnItemRequested(station, item, sprite);
  G::customerPresentationFactory->RequestIcon(station, item, sprite);
}

// Reaches the factory and the thought bubble; the stations, highlights and timers are told through
// ItemRequestFailedAnimation, which has to be raised separately.
void F::ItemRequestFailed(ItemType type) {
  G::stationPresentationFactory->OnItemRequestFailed(type);
  G::stationPresentationFactory->assistantThoughtBubble->OnItemRequestFailed(type);
}

void F::ItemRequestFailedAnimation(ItemType requiredItem, bool multipleItems, int itemOrder,
                                   StationClickPurpose clickPurpose) {
  // One generic lambda serves three kinds of receiver. The null check is needed for the stations:
  // the cast to ItemStation gives null for a station of another type.
  const auto tell = [&](const auto& receiver) {
    if (receiver) receiver->OnItemRequestFailed(requiredItem, multipleItems, itemOrder, clickPurpose);
  };
  for (const auto& station : Living(G::stationFactory->Stations)) tell(station.As<ItemStation>());
  std::ranges::for_each(Living(G::stationPresentationFactory->stationHighlights), tell);
  std::ranges::for_each(PlainTimers(), tell);
}

// Here the failure is about a station type and not an item, so the stations themselves are not
// told. The timers come from AllTimers, where the item variant uses PlainTimers.
void F::InteractionStationFailedAnimation(StationType stationType, bool multipleItems, int itemOrder,
                                          StationClickPurpose clickPurpose) {
  const auto tell = [&](const auto& widget) {
    widget->OnInteractionRequestFailed(stationType, multipleItems, itemOrder, clickPurpose);
  };
  std::ranges::for_each(Living(G::stationPresentationFactory->stationHighlights), tell);
  std::ranges::for_each(AllTimers(), tell);
}

// Every timer gets the type and decides for itself whether it is meant, as no filtering is done
// here.
void F::ActivationStationReminderAnimation(StationType stationType) {
  for (const auto& timer : AllTimers()) timer->TryToAnimateHighlight(stationType);
}

void F::ActivationStationToggleIconOff(StationType stationType, bool showOff) {
  for (const auto& timer : AllTimers()) timer->ToggleStationItemImageOff(stationType, showOff);
}

void F::ShowCustomerStatusPerfumeSmellyWarning(bool flag) {
  for (const auto& timer : AllTimers()) timer->ShowSmellyWarning(flag);
}

// A dirt cleaner gets no queue display, though the check of the multi stations runs for it too.
void F::AssistantActionStarted(Ref<Assistant> assistant, Ref<Station> station) {
  G::stationPresentationFactory->CheckMultiStations();
  if (!assistant->IsDirtCleaner) G::stationPresentationFactory->StartStationQueueUI(station, assistant->Info());
}

// The queue display is removed for dirt cleaners as well, for which AssistantActionStarted began
// none, so the removal has to cope with an assistant that has no display.
void F::AssistantActionCompleted(Ref<Assistant> assistant) {
  G::stationPresentationFactory->CheckMultiStations();
  G::stationPresentationFactory->RemoveStationQueueUI(assistant->Info());
  // An Id of 0 does not count as a manager: its finished action leaves the count alone, while Id 1
  // raises it.
  const bool isManager = assistant->Info()->Id() > 0;
  if (isManager) ++G::levelProgress->managerServedCustomerCount;
}

void F::UIQueueCleared(bool forceStop) {
  G::stationPresentationFactory->CheckMultiStations();
  for (const auto& assistant : Living(G::assistantFactory->assistants)) assistant->ClearActionQueue(forceStop);
}

void F::StationStatusEffectChanged(Ref<Station> sourceStation, StationType affectedStationType,
                                   Ref<IStatusEffect> statusEffect, bool active) {
  for (const auto& timer : AllTimers())
    timer->OnStationEffectChanged(sourceStation, affectedStationType, statusEffect, active);
}

// Ends the progress of a customer station: customers first, then the sound, then the timers. A
// cash register gets the combo sound; another type plays its completion sounds, or nothing when
// the lookup comes back empty.
void F::StationProgressOver(Ref<CustomerStation> station) {
  G::customerPresentationFactory->OnStationProgressOver(station);
  if (station->StationType() == StationType::CashRegister) {
    RingUpCheckout();
  } else if (const auto sounds = AudioPlayer::GetAudioStationComplete(station->StationType()); !sounds.empty()) {
    G::audioPlayer->PlayOneShot(sounds);
  }
  for (const auto& timer : PlainTimers()) timer->OnStationTimerUIDestroy(station);
}

void F::StationItemReady(Ref<ItemStation> itemStation) {
  for (const auto& timer : AllTimers()) timer->OnItemReady(itemStation);
}

void F::StationItemDelivered(Ref<Customer> customer, ItemType item) {
  G::customerPresentationFactory->StationItemDelivered(customer, item);
  ++G::levelProgress->itemServed;
}

// AudioType_Count stands for "no sound" here, so it must not reach the player. The counter grows
// by one per signal.
void F::StationItemCollected(Ref<ItemStation> station) {
  const AudioType sound = AudioPlayer::GetAudioItemStationCollected(station->StationType());
  if (sound != AudioType::AudioType_Count) G::audioPlayer->PlayOneShot(sound);
  for (const auto& timer : AllTimers()) timer->OnItemCollected(station);
  ++G::levelProgress->itemCollected;
}

void F::StationIconSetSignal(Ref<Station> station, bool enable, const std::string& icon, Vec3 offsetPos) {
  G::stationPresentationFactory->OnSetStationIcon(station, enable, icon, offsetPos);
}

// Two overloads exist so that the station reaches CreateAssistTimer with its own static type. Both
// take a plain reference and pass the owner along with it.
void F::StationAssistStarted(CustomerStation& station, float duration) {
  G::stationPresentationFactory->CreateAssistTimer(station.Owner(), duration, station);
}

void F::StationAssistStarted(Station& station, float duration) {
  G::stationPresentationFactory->CreateAssistTimer(station.Owner(), duration, station);
}

void F::StationAssistUpdateDuration(Ref<CustomerStation> station, float duration) {
  G::stationPresentationFactory->UpdateAssistTimerDuration(station, duration);
}

void F::StationAssistingOver(Ref<Station> station) { G::stationPresentationFactory->OnAssistTimerUIDestroy(station); }

// A view may have no earnings effect, so that is checked per view before the call.
void F::StationAssistanceEnded(Ref<CustomerStation> station) {
  for (const auto& view : Living(G::stationPresentationFactory->incomeAnimationViews)) {
    if (view->earningsUIVfx) view->earningsUIVfx->OnAssistanceEnded(station);
  }
}

// The timers compare the type themselves; those that just AllTimers lists are not reached.
void F::SetStationUiVisibility(bool visibility, StationType stationType) {
  for (const auto& timer : PlainTimers()) timer->SetVisibility(visibility, stationType);
}
