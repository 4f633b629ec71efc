// A robot that plays the game by itself at high speed for unattended play-throughs: in each state it asks the running
// tutorial, popup or screen for the step that a player would take, and during play without a popup hands over to the
// game's own auto-play. It stops once nothing has changed for a minute of game time, or when an exception is logged.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "engine/core/task.h"
#include "simulation/tutorials/tutorial_manager.h"
#include "ui/hub/ui_manager.h"

class AutoPlayBot {
 public:
  static constexpr float DURATION_TOLERANCE = 60;
  static constexpr float TICK = 1;
  static constexpr float kTimeScale = 25;

  ~AutoPlayBot();
  void Init();
  void StopBot();
  bool IsRunning() const { return running; }
  float Timer() const { return timer; }
  std::string State() const;
  // The last error that stopped it, with the state it was working on.
  std::string ErrorReport() const;
  // What the log says; an exception stops the bot, anything else is passed over.
  void ErrorHandler(const std::string& condition, const std::string& stackTrace, bool isException);

 private:
  Task<void> Run();
  Task<void> TickTimer();

  float timer = 0;
  std::atomic<bool> running{false}, timerRunning{false};
  TutorialEvent lastTutorialEvent = TutorialEvent::TutorialEvent_Count;
  ScreenState lastGameState = ScreenState::GameState_Count;
  PopupState lastPopupState = PopupState::PopupState_Count;
  mutable std::mutex mutex;
  std::string currState;
  std::string errorReport;
  int listener = 0;
};
