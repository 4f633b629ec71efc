// The level's clock on the HUD, which warns as time runs low and turns to ice during a freeze.
#pragma once

#include "engine/motion/animation_clip.h"
#include "engine/scene/component.h"

class Animator;
class Image;
class Sprite;
class Text;

class LevelTimerUI : public Component, public IAnimationEventReceiver {
 public:
  // Paused is set by OnGamePaused alone; SetTimerState chooses among the other three.
  enum class TimerState { Default, Low, VeryLow, Paused };

  static Ref<LevelTimerUI> Create(Ref<LevelTimerUI> original, Ref<SceneObject> parent, float time);

  // Whole seconds as displayed: those left on a timed level, those elapsed on an untimed one.
  int Seconds() const { return seconds; }
  bool TimerLow() const { return seconds < 20; }
  // Holds from 9 down to 1. SetTimerState asks TimerLow first, so this range must stay inside that
  // one.
  bool TimerVeryLow() const { return seconds >= 1 && seconds <= 9; }
  TimerState State() const { return timerState; }

  // No time means an untimed level, which shows no clock.
  void SetUp(float time);
  // Takes the time elapsed, not the time left; a positive freezeTime updates just the freeze
  // gauge.
  void UpdateTimer(float time, float freezeTime);
  // Passing false forces Default, whatever the seconds say.
  void SetTimerState(bool timeLimited);
  // Call at the start of a freeze with its full length, against which the gauge is measured.
  void SetFreezeMaxTime(float time);
  void ResetFreezeUI();
  void OnFreezeUIAnimFinish();
  void OnObjectiveAchieved();
  void OnLevelEnded();
  void OnGamePaused(bool isPaused);

  Ref<SceneObject> particleTarget, rootFreezeIcon;
  Ref<Text> timerLocalize;
  Ref<Image> timerUIImage, freezeUIImage, timerBarImg, timerImg;
  Ref<Animator> animator, freezeAnimator;
  Color timerBarColorDefault, timerBarColorFreeze;
  FIELDS(particleTarget, rootFreezeIcon, timerLocalize, timerUIImage, freezeUIImage, timerBarImg, timerImg, animator,
         freezeAnimator, timerBarColorDefault, timerBarColorFreeze)

 private:
  void OnStart() override;
  void OnDisabled() override;
  void OnAnimationEvent(const AnimationEvent& event) override;
  void ShowFreezeGauge(bool show);
  void StopTicking();

  Ref<Sprite> timerImgDefault, timerImgFreeze;
  TimerState timerState = TimerState::Default;
  int seconds = 0;
  float maxTime = 0;
  float freezeMaxTime = 0;
  // Above zero while a freeze awaits its reset.
  float lastFreezeTimer = 0;
  // Silences the ticking until the next SetUp.
  bool objectiveAchieved = false;
};
