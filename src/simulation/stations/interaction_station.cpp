/*
 * Keeps a status effect on another station type in step with a timer and an assistant's visits.
 * OnSwitched clears NeedsAssistant and puts a buff on or takes a debuff off; when the timer has
 * run out, UpdateUnattended calls Lapse, which does the reverse and asks for an assistant again.
 * Both directions end in SetEffect, which informs the status effect service before it signals the
 * change.
 */
#include "simulation/stations/interaction_station.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "simulation/staff/assistant.h"
#include "simulation/stations/combo_manager.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/station_info_interfaces.h"
#include "simulation/stations/status_effect_service.h"

REGISTER_CLASS(InteractionStation, SwitchStation);

// A buff needs no such start: its timer counts as running from the level's first moment.
void InteractionStation::OnStart() {
  SwitchStation::OnStart();
  // A debuff station begins lapsed, so its effect is on and it needs an assistant from the start.
  if (Station()->IsDebuff()) Lapse();
}

bool InteractionStation::AssistantArrived(Ref<::Assistant> assistant) {
  Assistant = assistant;
  StationProgress = 0;
  if (NeedsAssistant) G::ComboManager->CountStep(this, "InteractionStation");
  return true;
}

void InteractionStation::OnSwitched() {
  NeedsAssistant = false;
  if (Station()->IsBuff()) {
    HandleBuffState(true);
  } else if (Station()->IsDebuff()) {
    HandleDebuffState(false);
    timerStartTime = LevelConditions::Time();
  }
}

void InteractionStation::UpdateUnattended() {
  if (HasTimerRunOut()) Lapse();
}

void InteractionStation::Lapse() {
  timerStartTime = kTimerOff;
  NeedsAssistant = true;
  StationProgress = 0;
  if (Station()->IsBuff()) {
    HandleBuffState(false);
  } else if (Station()->IsDebuff()) {
    HandleDebuffState(true);
  }
}

void InteractionStation::ForceState(bool active) {
  const bool isBuff = Station()->IsBuff();
  if (!isBuff && !Station()->IsDebuff()) return;
  StationProgress = 0;
  // An active buff or an inactive debuff is the good state and needs nobody. Forcing a debuff on
  // gives true != false, so an assistant is needed; forcing a buff on gives true != true, so none
  // is.
  NeedsAssistant = active != isBuff;
  if (!NeedsAssistant) timerStartTime = LevelConditions::Time();
  if (isBuff) {
    HandleBuffState(active);
  } else {
    HandleDebuffState(active);
  }
}

void InteractionStation::HandleBuffState(bool active) { SetEffect(active); }

void InteractionStation::HandleDebuffState(bool active) {
  SetAnimatorBool("debuff", active);
  SetEffect(active);
}

void InteractionStation::SetEffect(bool active) {
  const auto info = Station();
  if (active) {
    G::statusEffectService->ApplyEffect(info->StatusEffect(), info->AffectedStation());
  } else {
    G::statusEffectService->RemoveEffect(info->StatusEffect(), info->AffectedStation());
  }
  F::StationStatusEffectChanged(this, stationType, info->StatusEffect(), active);
}
