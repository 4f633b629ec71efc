// A customer station's frame: chores first, then the treatment from its start assistance to its end.
#include "simulation/stations/customer_station.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "engine/core/frame.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "presentation/stations/customer_status_ui.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/staff/assistant.h"
#include "simulation/stations/combo_manager.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/station_tag.h"
#include "simulation/stations/station_task_type.h"

namespace {

constexpr float kToddlerSeconds = 0.5f;

// Tasks without a sound give nullopt, which BeginAssistedStep takes as silence.
std::optional<AudioType> EndSound(StationTaskType task) {
  switch (task) {
    case StationTaskType::Facial:
    case StationTaskType::DeepCleansing: return AudioType::Station_Facial;
    case StationTaskType::HairCut: return AudioType::making_haircut;
    case StationTaskType::Massage: return AudioType::Station_Massage;
    case StationTaskType::HairWash: return AudioType::Station_HairWash;
    case StationTaskType::HairDry: return AudioType::Station_HairWashBlowout;
    case StationTaskType::StationATask1: return AudioType::making_bath;
    case StationTaskType::StationDTask1: return AudioType::making_uv;
    default: return std::nullopt;
  }
}

std::optional<AudioType> StartSound(StationTaskType task) {
  if (task == StationTaskType::StationDTask1 && G::timeLimitedSpaManager->currentEventBundleId() == "General1")
    return AudioType::Station_TLS_General1_StationD;
  return EndSound(task);
}

}  // namespace

// Each early return gives way to something more urgent: clean-up and pets come even before the
// check for a customer, then the toddler, waking up and requested items. The treatment advances
// only when none of them is pending.
void CustomerStation::OnUpdate() {
  if (LevelConditions::IsPaused()) return;
  // The test against 1 makes this true for a single frame, because the multiplier is set to 1
  // right after.
  buffJustEnded =
      buffMultiplier != 1 && LevelConditions::HasWinStreakBuffRunOut(LevelConditions::SpeedBuff::Treatments);
  if (buffJustEnded) {
    buffMultiplier = 1;
    HideSpeedBonus();
  }
  if (!playParticlesAtEnd) ManageVFX(HasAssistUI);

  if (StationNeedsCleanUp()) return UpdateCleanUp();
  if (IsOccupiedByPet()) return UpdatePet();
  if (!Customer) return;
  if (IsCustomerDistractedByToddler()) return UpdateToddler();
  if (!currentStationTask) return;

  InUse = false;
  if (RequestedItem() == ItemType::WakeUp) return UpdateWakeUp();
  if (hasCustomerWaitingToBeMoved || RequestedItem() != ItemType::None) return;
  if (StationProgress < 0) return UpdateReminder();
  // Stages that need no assistant go on unattended; the others wait here until one arrives.
  if (Assistant || !needsAssistant) UpdateTreatment();
}

void CustomerStation::UpdateCleanUp() {
  if (!IsAssistantAtWork()) return;
  const std::string tag = CleanUpTag();
  const float duration = tag == StationTag::DIRT_LEFT_BY_CUSTOMER_STATUS
                             ? LeftDirtCleanupDuration()
                             : GetStationAssistantDuration(GetStationUpgradeInfo().CleanupDuration);
  if (TryStartAssistTimer(duration)) HideIcon(kCleaningIcon);
  if (AssistUpdate(duration)) return;
  FinishCleanUp(tag);
  // Whatever still waits, more dirt or a customer who sat down meanwhile, needs an assistant afresh.
  if (StationNeedsCleanUp()) {
    SetAssistance(true);
  } else if (Customer && StationProgress <= 0) {
    // FinishAssistance has just cleared needsAssistant. Without this reset, a customer whose
    // treatment has not advanced would skip the start assistance.
    ResetAssistance();
  }
}

void CustomerStation::UpdatePet() {
  if (!IsAssistantAtWork()) return;
  const float duration = CompanionCleanupDuration();
  if (TryStartAssistTimer(duration)) HideIcon("icon_pet");
  if (!AssistUpdate(duration)) SolvePet();
}

void CustomerStation::UpdateToddler() {
  if (!IsAssistantAtWork()) return;
  TryStartAssistTimer(kToddlerSeconds);
  if (AssistUpdate(kToddlerSeconds)) return;
  // Solved only after AssistUpdate has finished, so FinishAssistance still sees the distraction
  // and gives no patience for this chore.
  SolveToddler();
  ResetAssistance();
}

void CustomerStation::UpdateWakeUp() {
  if (!IsAssistantAtWork()) return;
  TryStartAssistTimer(kWakeUpSeconds);
  if (AssistUpdate(kWakeUpSeconds)) return;
  // Delivered after the assistance ends, so FinishAssistance still finds the WakeUp request and
  // adds no like.
  DeliverItemToCustomer();
  ResetAssistance();
}

// Shows once per wait, until something hides it. A customer seated at 30 seconds with a reminder
// time of 5 gets it on the first frame after 35.
void CustomerStation::UpdateReminder() {
  if (showingReminder || IsCustomerLeaving()) return;
  if (LevelConditions::Time() <= customerAddedTime + StationInfo()->ReminderTime()) return;
  Customer->TimeSinceLastRequest = 0;
  SetReminderUI(true, currentStationTask->reminderIconStartKey);
}

void CustomerStation::UpdateTreatment() {
  InUse = true;
  Customer->IsAnimatingSitAction = false;
  if (UpdateStartAssistance() || RequestedItem() != ItemType::None) return;
  StationProgress += Frame::DeltaTime();
  if (StationProgress < LevelConditions::AdjustedDuration(GetStationUpgradeInfo().Duration)) return;

  // From here on each frame repeats, until the customer is released.
  Customer->SetPatienceActive(true);
  ManageVFX(true);
  F::StationAssistanceEnded(this);
  const bool leavesStones =
      stationType == ::StationType::Massage && currentStationTask->type == StationTaskType::StoneMassage;
  if (leavesStones) StationTags.Add(StationTag::DIRTY);
  // Both checks return true while the customer must stay, so EndUse runs on the first frame in
  // which neither holds it up.
  if (!UpdateEndItem() && !UpdateEndAssistance()) EndUse(true, true);
}

bool CustomerStation::UpdateStartAssistance() {
  // The assistingEnd test keeps the end assistance, which sets needsAssistant again, from being
  // taken for a second start.
  if (!needsAssistant || !StationInfo()->AssistAtStart() || assistingEnd) return false;
  // Only the first frame resets the count; later frames find the flag set and let it grow.
  if (!std::exchange(assistingStart, true)) SetAssistance(true);
  const float duration = GetStationAssistantDuration(GetStationUpgradeInfo().AssistanceStartDuration);
  if (TryStartAssistTimer(duration)) {
    BeginAssistedStep(StartSound(currentStationTask->type));
    if (!G::gameConfig->abTestConfig.useComboMilestone) G::ComboManager->CountStep(this, "StartService");
  }
  if (AssistUpdate(duration)) return true;
  Customer->TimeSinceLastRequest = 0;
  assistingStart = false;
  SetInProgressLook(1);
  return false;
}

bool CustomerStation::UpdateEndItem() {
  if (!hasCheckedEndItem && !StationInfo()->PotentialItemTypeRequestsEnd().empty()) {
    hasCheckedEndItem = true;
    if (RequestedItem() != ItemType::None) {
      RequestItem();
    } else if (StationInfo()->RequireItemForEndAssist()) {
      // Without the item there is no end assistance, so the visit ends here. Returning true keeps
      // UpdateTreatment from ending it twice.
      EndUse(true, true);
      return true;
    }
  }
  return RequestedItem() != ItemType::None;
}

bool CustomerStation::UpdateEndAssistance() {
  if (!StationInfo()->AssistAtEnd()) return false;
  Customer->SetPatienceActive(false);
  if (!std::exchange(assistingEnd, true)) {
    SetAssistance(true);
    // Patience runs again on this first frame because, without an assistant, OnUpdate will not
    // come back here until one arrives. Once one does, each pass stops it above.
    Customer->SetPatienceActive(true);
    SetReminderUI(true, currentStationTask->reminderIconEndKey);
  }
  if (needsAssistant) {
    const float duration = GetStationAssistantDuration(GetStationUpgradeInfo().AssistanceEndDuration);
    if (Assistant && TryStartAssistTimer(duration)) BeginAssistedStep(EndSound(currentStationTask->type));
    if (AssistUpdate(duration)) return true;
    Customer->TimeSinceLastRequest = 0;
  }
  SetInProgressLook(0);
  return false;
}

bool CustomerStation::TryStartAssistTimer(float duration) {
  if (HasAssistUI) {
    // A timer already on display is not restarted, only given its longer duration when the buff
    // ends.
    if (buffJustEnded) F::StationAssistUpdateDuration(this, duration);
    return false;
  }
  F::StationAssistStarted(*this, duration);
  HasAssistUI = true;
  return true;
}

// Assistant must be set, since its name is read here.
void CustomerStation::BeginAssistedStep(std::optional<AudioType> sound) {
  if (sound) G::audioPlayer->PlayOneShot(*sound);
  lastAssistantName = Assistant->assistantName;
  F::StationRequestedItem(this, ItemType::None, {});
}

bool CustomerStation::AssistUpdate(float duration) {
  // A duration of 0 finishes on the first call, as 0 is not greater than 0. For 2 seconds,
  // progress of 1.9 runs one more frame and 2 finishes.
  const bool running = duration > AssistProgress;
  if (customerStatusUi) customerStatusUi->TryShowBoosted(running && !StationNeedsCleanUp() && !IsOccupiedByPet());
  if (running) {
    AssistProgress += Frame::DeltaTime();
  } else {
    FinishAssistance(duration);
  }
  return running;
}

void CustomerStation::FinishAssistance(float duration) {
  SetAssistance(false);
  F::StationAssistingOver(this);
  if (const auto customer = Customer) {
    // An assistance that took no time earns no like.
    if (duration != 0 && RequestedItem() != ItemType::WakeUp) customer->TryAddCustomerLike();
    if (!customer->IsDistractedByToddler) customer->AddPatience(GetStationUpgradeInfo().PatienceRewardAssistance);
    if (!IsRegister()) G::customerStatusManager->TryApplyLeftBonusPlayerBoostSpeed(customer->CustomerId, this);
  }
  HasAssistUI = false;
  DismissAssistant();
}

// Stations that name no shader property have no such look and are skipped.
void CustomerStation::SetInProgressLook(float value) {
  const std::string& property = StationInfo()->InProgressShaderValue();
  if (!property.empty()) Customer->SetMaterialProperty(property, value);
}
