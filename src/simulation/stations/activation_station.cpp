/*
 * Runs a timed effect through one switch-on path, OnSwitched, and ends it in UpdateUnattended when
 * the timer runs out. By hand, an assistant's arrival resets the progress first. With the
 * automatic upgrade, assistants are turned away and UpdateUnattended calls OnSwitched itself.
 */
#include "simulation/stations/activation_station.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/scene/scene_object.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/staff/assistant.h"
#include "simulation/stations/combo_manager.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/station_info_interfaces.h"

REGISTER_CLASS(ActivationStation, SwitchStation);

void ActivationStation::OnStart() {
  SwitchStation::OnStart();
  isAutoActivation = UpgradeInfo().AutoActivation;
  timerStartTime = kTimerOff;
  if (!isAutoActivation) F::ActivationStationToggleIconOff(::StationType::CustomerStatusPerfume, true);
}

bool ActivationStation::AssistantArrived(Ref<::Assistant> assistant) {
  if (isAutoActivation) return false;
  // Renewing an effect that is still running does not count as a combo step.
  if (!isActivated) G::ComboManager->CountStep(this, "ActivationStation");
  Assistant = assistant;
  StationProgress = 0;
  return true;
}

void ActivationStation::OnSwitched() {
  IsActivating = false;
  SetActivate(true);
  // The run is timed from here, so switching on again during a run starts its time afresh.
  timerStartTime = LevelConditions::Time();
}

void ActivationStation::UpdateUnattended() {
  if (isAutoActivation && !holdAutoActivate) {
    // Never set back, so only the first run waits out the delay. Later runs start on the update
    // after the last one ended.
    autoActivationDelayTime -= Frame::DeltaTime();
    if (autoActivationDelayTime > 0) return;
    holdAutoActivate = true;
    OnSwitched();
  }
  if (!isActivated || !HasTimerRunOut()) return;
  timerStartTime = kTimerOff;
  StationProgress = 0;
  // Lets the next update start another automatic run; while it is set, a run can't be restarted
  // halfway.
  holdAutoActivate = false;
  SetActivate(false);
}

void ActivationStation::SetActivate(bool flag) {
  isActivated = flag;
  if (stationType == ::StationType::CustomerStatusPerfume) {
    // An automatic perfume is off for one frame between its runs, which nobody should smell.
    G::customerStatusManager->SetActivatePerfume(flag || isAutoActivation, isAutoActivation);
    if (flag) G::audioPlayer->PlayOneShot(AudioType::customerstatus_perfume);
  }
  SetAnimatorBool("StatusEffect", flag);
  if (const auto& mist = isAutoActivation ? rootAutoParticle : rootActiveParticle) mist->SetActive(flag);
  // The icon shows the opposite of the effect: on while the tool is idle. Automatic tools never
  // signal it.
  if (!isAutoActivation) F::ActivationStationToggleIconOff(::StationType::CustomerStatusPerfume, !flag);
}
