// The real game without a display, on virtual time, played through the pointer and watched for errors and stalls.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "app/game.h"
#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

struct DriveError : std::runtime_error {
  using runtime_error::runtime_error;
};

class DrivenGame {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;
  static constexpr float kLongestWaitSeconds = 120;

  static DateTime FirstDay() { return DateTime::FromDate(2026, 3, 2, 12); }

  // Virtual time, fixed dice and the same language on every machine; the setting "device.locale" chooses another.
  static void MakeRepeatable(uint64_t seed, DateTime start = FirstDay());

  // The game does not boot until asked to. With a folder for shots, each window's first opening is saved there.
  explicit DrivenGame(Game::Options options, std::filesystem::path shotsFolder = {});

  void Boot();
  // How many times the game has started: a quit or a restart that it asks for starts it again.
  int Boots() const { return boots_; }
  void Quit() { game_.reset(); }
  bool IsRunning() const { return game_.has_value(); }
  const Game::Options& Options() const { return options_; }

  // Everything that steps throws DriveError on a logged error, a missing asset or a stall.
  void Step();
  void Wait(float seconds);
  bool WaitUntil(const std::function<bool()>& condition, float seconds = kLongestWaitSeconds);
  // Until the first lobby or level is on show.
  void WaitUntilReady();
  bool IsInputBlocked() const;
  // What keeps the player from touching anything, or null.
  const char* WhatBlocksInput() const;

  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  // A named target is looked for once the windows still opening have been pictured: a badge that moved meanwhile, as
  // one does when a later badge takes its place, is tapped where it now stands, not where it stood.
  void Tap(const std::function<Vec2()>& target);
  void Drag(const std::function<Vec2()>& from, const std::function<Vec2()>& to);
  // Suspends the game and resumes it that much later.
  void Skip(double seconds);

  std::vector<std::string> WindowsNeverOpened() const;

  Signal<> beforeFrame, afterFrame;
  // Each window once, in the frame it has come to rest open in: where it would be pictured, with shots or without.
  std::function<void(const std::string& window)> onWindowRested;

 private:
  void WatchForStall();
  struct OpenWindow {
    std::string name;
    bool opening = false;
  };
  std::vector<OpenWindow> WindowsOnShow() const;
  void LessonsOnShow(std::vector<OpenWindow>& windows) const;
  // True while a window not yet shot is still opening.
  bool ShootNewWindows();
  void ShootBeforeInput();
  // The points of the targets, found after the pictures of the windows that opened while they were looked for.
  std::vector<Vec2> LocateAfterShots(const std::vector<std::function<Vec2()>>& targets);
  bool HasWindowsNotShot() const;
  void Shoot(const std::string& window);
  bool WatchesWindows() const { return !shotsFolder_.empty() || onWindowRested; }

  Game::Options options_;
  std::filesystem::path shotsFolder_;
  std::optional<Game> game_;
  std::set<std::string> windowsSeen_;
  std::map<std::string, int> framesOpen_;                   // Of the windows not yet pictured.
  mutable std::map<std::string, std::string> lessonLines_;  // Each line of a lesson met, with its picture's name.
  float blockedSeconds_ = 0;
  bool restartRequested_ = false;
  int boots_ = 0;
};

// Looks at the game after each of its frames for as long as it lives: a watch over a stretch of play, let go of as it
// goes, as a connection does not let go by itself.
class EachFrameWatch {
 public:
  EachFrameWatch(DrivenGame& game, std::function<void()> look) : connection_(game.afterFrame.Add(std::move(look))) {}
  ~EachFrameWatch() { connection_.Disconnect(); }
  EachFrameWatch(const EachFrameWatch&) = delete;
  EachFrameWatch& operator=(const EachFrameWatch&) = delete;

 private:
  Connection connection_;
};
