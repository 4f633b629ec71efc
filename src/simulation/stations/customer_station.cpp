/*
 * Carries a customer through a station visit, from taking the seat to being released or charged.
 * TryAssignCustomer seats the customer, resets the assistance and picks the task; once an
 * assistant is present, CheckReadyState lifts StationProgress from below zero to 0, which lets the
 * frame update run the treatment. EndUse closes the visit, and CompleteUse inside it settles
 * rewards, clean-up and payment. Customer, currentStationTask, needsAssistant and the two progress
 * counters are the state these steps share. A treatment station lets go of its customer and task
 * at the end, while the register keeps both.
 */
#include "simulation/stations/customer_station.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/scene_object.h"
#include "events/endless_level/endless_level_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "meta/upgrades/upgrade_service.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/staff/assistant.h"
#include "simulation/stations/combo_manager.h"
#include "simulation/stations/customer_register_queue.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/item_type_extensions.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/register_checkout.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_click_purpose.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_info_interfaces.h"
#include "simulation/stations/station_prop.h"
#include "simulation/stations/station_tag.h"
#include "simulation/stations/station_task.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"
#include "simulation/stations/station_upgrade.h"
#include "simulation/stations/status_effect.h"
#include "simulation/stations/status_effect_service.h"
#include "ui/prelevel/boost.h"

REGISTER_CLASS(CustomerStation, SeatStation);

namespace {

// The upgrade group whose level picks the particle effect in ChooseParticleLevel.
constexpr int kEffectUpgradeGroup = 1;

// Each customer raises the total and exactly one colour. The upper bounds are inclusive: a
// patience of 1 counts as red, 1.5 and 2 as yellow, and 2.1 as green.
void CountServed(float patience) {
  LevelProgress& progress = *G::levelProgress;
  ++progress.customersServiced;
  if (patience <= 1) {
    ++progress.customersServicedRed;
  } else if (patience <= 2) {
    ++progress.customersServicedYellow;
  } else {
    ++progress.customersServicedGreen;
  }
}

// Used when an assistant reaches a freezing customer: the hint goes to the stations in this list
// instead of starting the treatment.
void PointAtHeaters() {
  using enum StationType;
  for (const StationType heater : {Heater, ModernHeater, WaterPump, StationAInteraction}) {
    F::InteractionStationFailedAnimation(heater, false, 0, StationClickPurpose::Interact);
  }
}

}  // namespace

// The register announces itself to the queue here, and the level's speed changes are read once, so
// a later change to them needs its own update, as OnUpdate does when the win streak buff runs out.
void CustomerStation::OnStart() {
  if (IsRegister()) G::customerRegisterQueue->CashRegisterStation = this;
  durationModifier = LevelConditions::StationDebuff();
  if (const auto saving = LevelConditions::WinStreakSaving(LevelConditions::SpeedBuff::Treatments)) {
    // The saving is a fraction of the time: 0.25 leaves a multiplier of 0.75, so an 8 second
    // assistance takes 6.
    buffMultiplier = 1 - *saving;
    ShowSpeedBonus();
  } else {
    HideSpeedBonus();
  }
  SeatStation::OnStart();
  StationProgress = AssistProgress = kNotRunning;
}

bool CustomerStation::IsRegister() const {
  const auto info = StationInfo();
  return info && info->IsRegister();
}

// False unless a start or end assistance is under way, since only those two have a duration to
// compare with.
bool CustomerStation::WithinAssistanceDuration() const {
  if (!assistingStart && !assistingEnd) return false;
  const StationUpgradeInfo info = GetStationUpgradeInfo();
  const float duration = assistingStart ? info.AssistanceStartDuration : info.AssistanceEndDuration;
  return AssistProgress < duration * CustomerDurationModifier();
}

bool CustomerStation::AssistingStation() const {
  return Customer && RequestedItem() == ItemType::None && WithinAssistanceDuration() && needsAssistant;
}

// AssistingStation is true only with assistingStart or assistingEnd set. So when the first line
// lets a call through and neither flag is set, an item must be requested, which gives 2.
int CustomerStation::Stage() const {
  if (!AssistingStation() && RequestedItem() == ItemType::None) return 0;
  if (assistingStart) return 1;
  return assistingEnd ? 3 : 2;
}

// --- Upgraded values

const std::vector<StationUpgradeInfo>& CustomerStation::UpgradeInfos() const {
  if (!upgradeInfos) {
    const LevelDataStorage& running = *G::levelDataStorage;
    upgradeInfos = running.isTLSSaga
                       ? G::upgradeService->GetStationUpgradeInfos_TLS(stationType)
                       : G::upgradeService->GetStationUpgradeInfos(running.LevelInfo.Location, stationType);
  }
  return *upgradeInfos;
}

// Null when no task is chosen or when no upgrade entry matches its type, so callers must test the
// result.
const StationUpgradeInfo* CustomerStation::CurrentTaskUpgrade() const {
  if (!currentStationTask) return nullptr;
  const auto found = std::ranges::find(UpgradeInfos(), currentStationTask->type, &StationUpgradeInfo::Task);
  return found != UpgradeInfos().end() ? &*found : nullptr;
}

// Falls back in two steps, from the current task's entry to the first entry and then to an empty
// one, so callers can read prices and durations before a task is chosen.
StationUpgradeInfo CustomerStation::GetStationUpgradeInfo() const {
  if (const auto* info = CurrentTaskUpgrade()) return *info;
  return UpgradeInfos().empty() ? StationUpgradeInfo::Empty() : UpgradeInfos().front();
}

int CustomerStation::MoneyReward() const {
  const int price = GetStationUpgradeInfo().Price;
  return G::levelDataStorage->isEndlessLevel ? G::EndlessLevelManager->GetAdjustedCashEarned(price) : price;
}

float CustomerStation::GetStationDuration() const {
  const auto* info = CurrentTaskUpgrade();
  // Without an entry for the task there is nothing to time, and a register with nobody in line
  // shows no time either.
  if (!info || (IsRegister() && !HasLineWaiting())) return 0;
  return LevelConditions::AdjustedDuration(info->Duration) * durationModifier;
}

float CustomerStation::GetStationAssistantDuration(float duration) {
  duration *= CustomerDurationModifier();
  const auto booster = LevelConditions::BoosterMultiplier(Boost::StationSpeed);
  // A booster replaces the debuff and the buff instead of adding to them. With 6 seconds after the
  // customer's own modifier, a booster of 2 gives 3; without one, a debuff of 1.5 and a buff of
  // 0.8 give 7.2.
  duration = booster ? duration / *booster : duration * durationModifier * buffMultiplier;
  return G::customerStatusManager->TryApplyBonusFasterService(this, duration);
}

// Falls back to 1, which leaves durations as they are, when there is no customer or no customer
// info.
float CustomerStation::CustomerDurationModifier() const {
  const auto kind = Customer ? Customer->CustomerInfo() : nullptr;
  return kind ? kind->ServiceCompleteDurationModifier() : 1;
}

bool CustomerStation::HasLineWaiting() const { return IsRegister() && G::customerRegisterQueue->NumberInQueue() > 0; }

// --- Customers

bool CustomerStation::TryApplyCustomer(Ref<::Customer> customer) {
  // Only for an empty seat. A drop on an occupied one is left to TryTradeCustomers.
  return !Customer && TryAssignCustomer(customer, true);
}

// Two customers who each sit where the other wants to go would otherwise wait for each other for ever, and on a
// level where patience never runs out neither of them would ever leave.
bool CustomerStation::TryTradeCustomers(Ref<::Customer> dropped) {
  const Ref<::Customer> seated = Customer;
  const Ref<CustomerStation> other = dropped ? dropped->CachedOccupiedStation() : nullptr;
  // The dropped customer's cached station must still hold that customer, or clearing it would
  // unseat somebody else. The register is ruled out on both sides because its customers belong to
  // the queue.
  if (!seated || !other || other == this || other->Customer != dropped || IsRegister() || other->IsRegister()) {
    return false;
  }
  const auto finished = [](const ::Customer& customer) {
    return customer.IsWaitingToBeMovedFromStation && !customer.IsThinking && !customer.IsDistractedByToddler &&
           !G::customerStatusManager->LeavesTagOnStations(customer.CustomerId);
  };
  // Only the seated customer is tested for being draggable, because the other one is already being
  // dropped by the player.
  if (!finished(*dropped) || !finished(*seated) || seated->IsBeingDragged || !seated->CanBeDragged()) return false;
  // Both moves are checked before either seat is emptied, so a refusal here leaves both customers
  // where they are.
  if (!dropped->CanStartUsingStation(this) || !seated->CanStartUsingStation(other)) return false;

  // Both seats are emptied first, so that neither move finds the other customer in its way.
  other->ClearCustomer();
  ClearCustomer();
  // The seated customer was never picked up, so the drag is imitated around the two assignments
  // and ended whatever they return.
  seated->FakeBeginDrag();
  const bool placed = TryAssignCustomer(dropped, true) && other->TryAssignCustomer(seated, true);
  seated->FakeEndDrag();
  // The companion is told separately that the drag ended, and at which station, so that it goes
  // along with its customer.
  if (seated->companion) seated->companion->OnCustomerEndDrag(other);
  return placed;
}

bool CustomerStation::TryAssignCustomer(Ref<::Customer> customer, bool shouldAddLike) {
  // The customer already seated here may be assigned again. The register also accepts a new
  // customer over the old one, because it still remembers whoever paid last.
  if (!customer || (Customer && Customer != customer && !IsRegister())) return false;
  if (!customer->TryStartUsingStation(this)) return false;
  // A move to a treatment station always earns the patience reward. At the register it is earned
  // only by a customer who does not occupy a station yet.
  const bool earnsDragReward = !IsRegister() || !customer->IsOccupyingStation();

  Seat(customer);
  F::CustomerStationAssignmentChanged(customer, this, true);
  ++G::levelProgress->customersMoved;
  // Effects brought along from elsewhere go first, so that the customer ends up with this
  // station's effect alone.
  customer->RemoveAllStatusEffects();
  if (const auto effect = CurrentStatusEffect()) customer->ApplyStatusEffect(effect);
  if (!IsRegister()) {
    F::ReparentCustomer(customer->CustomerId, customerPosition);
    if (!customer->IsAlreadyAtStation(this)) G::audioPlayer->PlayOneShot(AudioType::customer_sit);
  }
  if (shouldAddLike) customer->TryAddCustomerLike();
  if (earnsDragReward) customer->AddPatience(GetStationUpgradeInfo().PatienceRewardDrag);
  customer->ChangeCachedStation(this);
  G::customerPresentationFactory->OnRefreshCustomerStatusNegativeEffect("CustomerStation.TryAssignCustomer");

  // The assistance state is set afresh before CheckReadyState, which starts the treatment at once
  // if an assistant is already standing here. The time stored in between is where the reminder's
  // wait begins.
  ResetAssistance();
  customerAddedTime = LevelConditions::Time();
  CheckReadyState();
  if (RequestedItem() != ItemType::None) RequestItem();
  // EndUse clears the task at treatment stations only, so the register chooses once and then keeps
  // its task from one customer to the next.
  if (!currentStationTask) ChooseTask();
  customer->IsPreAttachedToStation = false;
  hasCustomerWaitingToBeMoved = false;
  G::customerFactory->CheckAvailableWaitingStationForWaitingCustomer();
  return true;
}

// Copies the task that matches the customer's request; if several match, the last one stays. With
// no match currentStationTask remains empty, and OnUpdate then stops before the treatment.
// Customer must be set.
void CustomerStation::ChooseTask() {
  const StationTaskType wanted = Customer->RequestedRequest();
  for (const StationTask& task : StationInfo()->StationTasks()) {
    if (task.type != wanted) continue;
    currentStationTask = task;
    if (wanted == StationTaskType::LavaStoneMassage) Customer->CustomerTags.Add("lava_stone_massage");
    if (wanted == StationTaskType::StoneMassage) Customer->CustomerTags.Add("stone_massage");
  }
}

// How the request gets fulfilled depends on the item. A balloon or pet food may be fetched by the
// companion, waking up takes an assistant's time in UpdateWakeUp, and other items start a new
// waiting period for the customer. The signal goes out in each case.
void CustomerStation::RequestItem() {
  const ItemType item = RequestedItem();
  if (item == ItemType::ToddlerBalloon || item == ItemType::PetFood) {
    SendCompanionToDispenser(item);
  } else if (item == ItemType::WakeUp) {
    Customer->IsWakingUp = true;
    Customer->TriggerThinking();
  } else {
    Customer->TimeSinceLastRequest = 0;
    LetCustomerChangeMind();
  }
  F::StationRequestedItem(this, item, {});
}

void CustomerStation::SendCompanionToDispenser(ItemType item) {
  const auto& traits = *G::customerStatusManager;
  // Any item other than pet food is treated as the toddler's balloon, so callers must pass one of
  // these two. Without the matching automatic trait, the companion stays put and the item has to
  // be delivered another way.
  if (!(item == ItemType::PetFood ? traits.isPetFoodAuto : traits.isToddlerBalloonAuto)) return;
  const auto dispenser = G::stationFactory->GetStationFromType(ItemTypeExtensions::GetStationType(item));
  const Ref<::CustomerCompanion> companion = Customer->companion;
  if (!dispenser || !companion) return;
  companion->SetTargetPosition(
      dispenser->PlayerInteractionPosition()->Position(),
      [self = Ref(this), customer = Customer] {
        // The customer may have left, or been given the item, while the companion was on its way.
        if (!self || !customer || self->Customer != customer) return;
        // If the item has been delivered in the meantime nothing is handed over a second time, but
        // the companion still walks back to the station.
        if (self->RequestedItem() != ItemType::None) self->DeliverItemToCustomer();
        customer->companion->SetTargetPosition(Ref<Station>(self), nullptr, true);
      },
      false);
}

void CustomerStation::DeliverItemToCustomer() {
  if (!CanTakeDelivery()) return;
  AcknowledgeDelivery();
  F::StationRequestedItem(this, ItemType::None, currentStationTask ? currentStationTask->reminderIconEndKey : "");
  Customer->ItemDelivered();
  // A delivery can uncover a further request, which is announced straight away.
  if (RequestedItem() != ItemType::None) RequestItem();
}

// With isComplete false, only the timers, the task animation, the status effect, the reminder and
// a treatment station's task are cleared; the customer stays seated and nothing is counted or
// paid.
void CustomerStation::EndUse(bool isComplete, bool customerSatisfied) {
  // At the register the next in line takes the seat before this one has paid.
  const Ref<::Customer> customer = Customer;
  // These two calls read the Customer member, so they have to come before CompleteUse, which may
  // clear it.
  if (customer) {
    SetTaskAnimation(false);
    RemovedAppliedStatusEffect();
  }
  F::CustomerStationAssignmentChanged(customer, this, false);
  StopTimers();
  if (isComplete) CompleteUse(customer, customerSatisfied);
  if (!IsRegister()) currentStationTask.reset();
  SetReminderUI(false);
}

// Works on the customer passed in, because ClearCustomer may empty the member halfway through.
void CustomerStation::CompleteUse(Ref<::Customer> customer, bool customerSatisfied) {
  if (customer) {
    if (customerSatisfied) {
      customer->OnStationCompletedSuccessfully(this);
      LevelConditions::TrackOnboarding("customer_served");
    }
    // The customer's answer decides whether the seat stays taken: true keeps the customer here
    // until moved away, false frees the seat just below.
    hasCustomerWaitingToBeMoved = customer->OnStationCompletedOrFailed(stationType);
  }
  if (!hasCustomerWaitingToBeMoved && !IsRegister()) ClearCustomer();
  assistingEnd = hasCheckedEndItem = false;
  // Dirt left behind asks for an assistant even though the seat may now be empty. This follows
  // ClearCustomer and the flag resets, so the clean-up starts its count from 0.
  if (StationNeedsCleanUp()) SetAssistance(true);
  DismissAssistant();
  if (!customer) return;

  if (IsRegister() && customerSatisfied) RegisterCheckout::Pay(*this, *customer);
  if (hasCustomerWaitingToBeMoved) customer->RemoveOccupiedStation();
  // Unsatisfied customers are counted too, by the patience they have left at this point.
  CountServed(customer->CurrentPatience());
}

// Empties the seat only. The task and the timers are left to EndUse.
void CustomerStation::ClearCustomer() {
  Customer = nullptr;
  CustomerCompanion = nullptr;
  hasCustomerWaitingToBeMoved = false;
  SetAnimatorTrigger("reset");
}

// Only showing sends a signal. Hiding drops the flag, which also allows UpdateReminder to show a
// reminder again.
void CustomerStation::SetReminderUI(bool showReminder, const std::string& iconKey) {
  if (showReminder) F::StationRequestedItem(this, ItemType::None, iconKey);
  showingReminder = showReminder;
}

// Putting StationProgress back to kNotRunning is what lets CheckReadyState start the next
// treatment, and dropping HasAssistUI lets the next assistance show a new timer.
void CustomerStation::StopTimers() {
  F::StationProgressOver(this);
  F::StationAssistingOver(this);
  HasAssistUI = false;
  StationProgress = kNotRunning;
}

// --- Assistants

bool CustomerStation::AssistantArrived(Ref<::Assistant> assistant, bool ignoreInteractionStation) {
  // Stored before anything else, since CheckReadyState and OnUpdate below both look at the member.
  Assistant = assistant;
  if (!ignoreInteractionStation && Customer && Customer->IsFreezing) {
    PointAtHeaters();
    return false;
  }
  if (IsRegister()) AssistingCashRegister();
  CheckReadyState();
  if (!Assistant) return true;

  // These chores come before the customer's own needs, in step with OnUpdate. Restarting the
  // assistance sets its count to 0 for the new arrival.
  if (IsOccupiedByPet() || IsCustomerDistractedByToddler()) {
    SetAssistance(true);
    return true;
  }
  const ItemType item = RequestedItem();
  // Waking up is paid for with time, not with a carried item, so it is handled before the delivery
  // is tried.
  if (item == ItemType::WakeUp) {
    SetAssistance(true);
    G::ComboManager->CountStep(this, "WakeUp");
    return true;
  }
  if (TryDeliverCarriedItem()) {
    Assistant = nullptr;
    return false;
  }
  if (Customer) {
    SetTaskAnimation(true);
    // Runs the update at once, so the assisted step can begin on arrival without waiting for the
    // next frame.
    OnUpdate();
  }
  return true;
}

// Moves StationProgress from below zero to 0 when an assistant and a ready customer are both here.
// Either may come first, so both TryAssignCustomer and AssistantArrived call this. Patience stops
// at the same moment.
void CustomerStation::CheckReadyState() {
  if (!Assistant) return;
  if (!Customer) {
    if (needsAssistant && HasAssistUI) SetReminderUI(false);
    return;
  }
  const bool isReady = RequestedItem() == ItemType::None && !hasCustomerWaitingToBeMoved &&
                       !IsCustomerDistractedByToddler() && !IsCustomerLeaving();
  if (StationProgress < 0 && isReady) {
    Customer->SetPatienceActive(false);
    StationProgress = 0;
    SetReminderUI(false);
  }
  if (HasAssistUI) SetReminderUI(false);
}

// The register remembers its last customer, who must be neither reminded nor charged again.
bool CustomerStation::IsCustomerLeaving() const { return Customer->IsSatisfied || Customer->IsMovingToExit; }

// The flag and the count change together: a new assistance always begins at 0 seconds, and a
// finished one goes back to kNotRunning.
void CustomerStation::SetAssistance(bool assistance) {
  needsAssistant = assistance;
  AssistProgress = assistance ? 0 : kNotRunning;
}

// With no assistance at either end, the assistant stays throughout.
void CustomerStation::ResetAssistance() {
  // True with assistance at the start, or at neither end. With assistance only at the end it is
  // false, so the treatment can run unattended until then.
  SetAssistance(StationInfo()->AssistAtStart() || !StationInfo()->AssistAtEnd());
}

void CustomerStation::AssistingCashRegister() {
  if (G::customerRegisterQueue->NumberInQueue() > 0) F::StationRegisterAssistantArrived(this);
}

// An assistant at the register stays as long as somebody is in line, and is released once the line
// is empty.
void CustomerStation::DismissAssistant() {
  if (const auto assistant = Assistant; assistant && !HasLineWaiting()) assistant->ClearStationAction();
}

// --- Effects

Ref<IStatusEffect> CustomerStation::CurrentStatusEffect() const {
  return G::statusEffectService->StationHasStatusEffects(stationType);
}

void CustomerStation::ApplyStatusEffect(Ref<IStatusEffect> statusEffect) {
  SetAnimatorBool("StatusEffect", true);
  if (Customer) Customer->ApplyStatusEffect(statusEffect);
}

void CustomerStation::RemoveStatusEffect(Ref<IStatusEffect> statusEffect) {
  SetAnimatorBool("StatusEffect", false);
  if (Customer) Customer->RemoveStatusEffect(statusEffect);
}

// Takes the effect off the departing customer only. The station itself keeps it, so its animator
// is left alone and the next customer receives it in TryAssignCustomer.
void CustomerStation::RemovedAppliedStatusEffect() {
  if (const auto effect = CurrentStatusEffect(); effect && Customer) Customer->RemoveStatusEffect(effect);
}

// Needs a customer, whose request names the animation parameter. The prop's animator is looked up
// until one is found and then kept.
void CustomerStation::SetTaskAnimation(bool performing) {
  if (!propAnimator && stationProp && stationProp->CurrentProp)
    propAnimator = stationProp->CurrentProp->GetComponent<::Animator>();
  const std::string parameter = GetTaskAnimationParameter(Customer->RequestedRequest());
  SetAnimatorBool(parameter, performing);
  if (propAnimator) propAnimator->SetBool(parameter, performing);
}

void CustomerStation::ShowTag(const std::string& tag, bool shown) {
  // Only dirt on a massage station has visuals of its own; other tags and stations use the base
  // class.
  if (stationType != ::StationType::Massage || tag != StationTag::DIRTY) return SeatStation::ShowTag(tag, shown);
  ShowDirt(shown);
  if (shown) F::StationIconSetSignal(this, true, kCleaningIcon, Vec3(0));
}

void CustomerStation::HideAllTags() {
  ShowDirt(false);
  SeatStation::HideAllTags();
}

void CustomerStation::ShowDirt(bool dirty) {
  if (cleanVisual) cleanVisual->SetActive(!dirty);
  if (dirtyVisual) dirtyVisual->SetActive(dirty);
}

void CustomerStation::ManageVFX(bool start) {
  // OnUpdate may call this every frame, so refusals must be cheap and silent. Stopping is still
  // allowed where IgnoreVFX forbids starting, so an effect already playing can end.
  if ((start && IgnoreVFX()) || RequestedItem() == ItemType::WakeUp || vfxParticleSystems.empty()) return;
  // Chosen on first use and then kept, so the look stays the same afterwards.
  if (particleLevel < 0) particleLevel = ChooseParticleLevel();
  const auto effect = vfxParticleSystems[particleLevel];
  if (!effect || playingEffect == start) return;
  playingEffect = start;
  if (start) {
    effect->Play();
  } else {
    effect->Stop();
  }
}

bool CustomerStation::IgnoreVFX() const {
  if (StationNeedsCleanUp() || IsOccupiedByPet()) return true;
  return Customer && std::ranges::count(IgnoreTaskVFX, Customer->ExpectedProcedure()) > 0;
}

int CustomerStation::ChooseParticleLevel() const {
  const LevelDataStorage& running = *G::levelDataStorage;
  const int location = running.LevelInfo.Location;
  const StationTaskType task =
      G::upgradeService->GetStationBaseTaskByLocation(location, stationType, running.isTLSSaga);
  const GroupData* group =
      G::upgradeService->GetStationGroupUpgrade(location, stationType, task, kEffectUpgradeGroup, running.isTLSSaga);
  // Levels beyond the list use the last effect: with three effects, level 5 gives index 2. The
  // list must not be empty, which ManageVFX checks before calling.
  return group ? std::clamp<int>(group->Level, 0, std::ssize(vfxParticleSystems) - 1) : 0;
}

void CustomerStation::PauseGame(bool paused) {
  // playingEffect is set only after a level was chosen and its effect found, so past this test the
  // index and the effect below are valid.
  if ((!Customer && !IsRegister()) || !playingEffect) return;
  const auto effect = vfxParticleSystems[particleLevel];
  if (paused) {
    effect->Pause();
  } else if (effect->IsPaused()) {
    effect->Play();
  }
}

void CustomerStation::OnLevelEnded() {
  StopTimers();
  ManageVFX(false);
}
