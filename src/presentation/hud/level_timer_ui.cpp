#include "presentation/hud/level_timer_ui.h"

#include "engine/core/not_built.h"

auto LevelTimerUI::Create(Ref<LevelTimerUI> original, Ref<SceneObject> parent, float time) -> Ref<LevelTimerUI> {
  NOT_BUILT();
  return {};
}

void LevelTimerUI::SetUp(float time) { NOT_BUILT(); }

void LevelTimerUI::UpdateTimer(float time, float freezeTime) { NOT_BUILT(); }

void LevelTimerUI::SetTimerState(bool timeLimited) { NOT_BUILT(); }

void LevelTimerUI::SetFreezeMaxTime(float time) { NOT_BUILT(); }

void LevelTimerUI::ResetFreezeUI() { NOT_BUILT(); }

void LevelTimerUI::OnFreezeUIAnimFinish() { NOT_BUILT(); }

void LevelTimerUI::OnObjectiveAchieved() { NOT_BUILT(); }

void LevelTimerUI::OnLevelEnded() { NOT_BUILT(); }

void LevelTimerUI::OnGamePaused(bool isPaused) { NOT_BUILT(); }

void LevelTimerUI::OnStart() { NOT_BUILT(); }

void LevelTimerUI::OnDisabled() { NOT_BUILT(); }

void LevelTimerUI::OnAnimationEvent(const AnimationEvent& event) { NOT_BUILT(); }

void LevelTimerUI::ShowFreezeGauge(bool show) { NOT_BUILT(); }

void LevelTimerUI::StopTicking() { NOT_BUILT(); }
