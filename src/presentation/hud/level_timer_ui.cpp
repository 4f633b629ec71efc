/*
 * Turns elapsed level time into a clock, its warnings and its ticking sound. UpdateTimer works out
 * the seconds and hands over to SetTimerState, which acts on changes of state. A freeze begins
 * with SetFreezeMaxTime, drains its gauge through UpdateTimer, and ends on the first update
 * without freeze time, which calls ResetFreezeUI. SetUp should come first, as it sets the limit
 * and loads the sprites that the freeze swaps.
 */
#include "presentation/hud/level_timer_ui.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "presentation/level_lookups.h"
#include "simulation/level/game_state.h"

REGISTER_CLASS(LevelTimerUI, Component);

namespace {

constexpr const char* DefaultParameter = "Default";
constexpr const char* LowTimeParameter = "LowTime";
constexpr const char* LowestTimeParameter = "LowestTime";
constexpr const char* defaultTimerSpriteName = "timer-large";
constexpr const char* timerFreezeSpriteName = "timer-large_freeze";
constexpr int kTickingKey = -1;  // Customers' loops go by their ids, which are never negative.

}  // namespace

Ref<LevelTimerUI> LevelTimerUI::Create(Ref<LevelTimerUI> original, Ref<SceneObject> parent, float time) {
  const auto timer = Clone(original, parent);
  timer->maxTime = time;
  return timer;
}

void LevelTimerUI::OnStart() { UpdateTimer(G::gameState->TimeState.LevelTimer, 0); }

void LevelTimerUI::OnDisabled() {
  if (timerState == TimerState::VeryLow) StopTicking();
  // Forgetting the state lets the next update count as a change, so a warning starts again when
  // the clock is shown once more.
  timerState = TimerState::Default;
}

void LevelTimerUI::SetUp(float time) {
  objectiveAchieved = false;
  // A negative time becomes 0, which the other methods read as untimed.
  maxTime = std::max(time, 0.0f);
  SetActive(time > 0);
  if (time <= 0) return;
  if (!timerImgDefault) timerImgDefault = G::asset->GetSprite(defaultTimerSpriteName);
  if (!timerImgFreeze) timerImgFreeze = G::asset->GetSprite(timerFreezeSpriteName);
}

void LevelTimerUI::UpdateTimer(float time, float freezeTime) {
  if (freezeTime > 0) {
    lastFreezeTimer = freezeTime;
    freezeUIImage->fillAmount = InverseLerp(0, freezeMaxTime, freezeTime);
    // The seconds and the warning state stay as they were for as long as the freeze lasts.
    return;
  }
  const bool timeLimited = maxTime > 0;
  const float shown = timeLimited ? std::max(maxTime - time, 0.0f) : time;
  // Rounded up: with a limit of 60 and 51.5 elapsed, 8.5 remain and the clock says 9, which is
  // already very low.
  seconds = CeilToInt(shown);
  timerLocalize->SetText(CopyUtil::Format(CopyText("Timer"), "timerUI-component.Seconds", seconds));
  timerUIImage->fillAmount = InverseLerp(0, maxTime, shown);
  SetTimerState(timeLimited);
  if (lastFreezeTimer > 0) ResetFreezeUI();
}

void LevelTimerUI::SetTimerState(bool timeLimited) {
  TimerState state = TimerState::Default;
  if (timeLimited && TimerLow()) state = TimerVeryLow() ? TimerState::VeryLow : TimerState::Low;
  // Updates repeat the same state many times; leaving here keeps triggers and the loop from
  // starting anew each time.
  if (std::exchange(timerState, state) == state) return;

  if (state == TimerState::VeryLow) {
    animator->SetTrigger(LowestTimeParameter);
    if (!objectiveAchieved) G::audioPlayer->PlayLooping(AudioType::tick_tock, kTickingKey);
  } else if (state == TimerState::Low) {
    animator->SetTrigger(LowTimeParameter);
  } else {
    StopTicking();
    animator->SetTrigger(DefaultParameter);
    // Clears any scale left on the object by a warning.
    Owner()->SetLocalScale(Vec3(1));
  }
}

void LevelTimerUI::StopTicking() {
  // Does nothing once the audio player is gone, since disabling the clock also leads here.
  if (G::audioPlayer) G::audioPlayer->StopLooping(kTickingKey);
}

void LevelTimerUI::ShowFreezeGauge(bool show) {
  rootFreezeIcon->SetActive(show);
  freezeUIImage->SetActive(show);
  timerUIImage->SetActive(!show);
}

void LevelTimerUI::SetFreezeMaxTime(float time) {
  freezeAnimator->SetTrigger("show");
  freezeMaxTime = time;
  ShowFreezeGauge(true);
}

void LevelTimerUI::ResetFreezeUI() {
  lastFreezeTimer = 0;
  timerBarImg->color = timerBarColorDefault;
  TrySetSprite(timerImg, timerImgDefault);
  ShowFreezeGauge(false);
}

void LevelTimerUI::OnAnimationEvent(const AnimationEvent& event) {
  // An event that arrives after the freeze has ended is dropped, or the clock would stay icy.
  if (event.name == "OnFreezeUIAnimFinish" && rootFreezeIcon->ActiveSelf()) OnFreezeUIAnimFinish();
}

void LevelTimerUI::OnFreezeUIAnimFinish() {
  timerBarImg->color = timerBarColorFreeze;
  TrySetSprite(timerImg, timerImgFreeze);
}

void LevelTimerUI::OnObjectiveAchieved() {
  objectiveAchieved = true;
  // The warning look remains; the flag keeps later entries into this state silent.
  if (timerState == TimerState::VeryLow) StopTicking();
}

void LevelTimerUI::OnLevelEnded() { SetTimerState(false); }

void LevelTimerUI::OnGamePaused(bool isPaused) {
  // Paused differs from whatever state is chosen here, so resuming sets the trigger and, if
  // needed, the ticking again.
  if (!isPaused) return SetTimerState(maxTime > 0);
  // Set directly, because SetTimerState would set off an animation.
  timerState = TimerState::Paused;
  StopTicking();
}
