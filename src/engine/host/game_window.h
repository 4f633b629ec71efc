// The window that a player sees, and the main loop: events in, one frame stepped, one picture out.
#pragma once

#include <chrono>
#include <memory>

#include "engine/core/math.h"

class GlSurface;
union SDL_Event;
struct SDL_WindowEvent;
struct SDL_Keysym;

class GameWindow {
 public:
  // Sets the screen's size. Throws std::runtime_error when there is no display or no GL.
  GameWindow(int width, int height, bool fullscreen);
  ~GameWindow();

  // Returns when the window is closed, the game asks to quit, SIGINT or SIGTERM arrives, or `done` is set.
  void Run(const bool& done = false);
  // The smallest size, in points, that the player may drag the window to.
  Vec2 LeastSize() const;
  // Where the window stands on the desktop, and its size: x, y, width, height.
  Vec4 Placement() const;

 private:
  using Clock = std::chrono::steady_clock;

  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleKey(const SDL_Keysym& key);
  void SetMinimised(bool minimised);
  void MeasureScreen();
  Vec2 ToScreen(int x, int y) const;
  void RunFrame();
  void WaitForNextFrame();

  std::unique_ptr<GlSurface> surface_;
  bool minimised_ = false;
  bool frameKept_ = false;
  Vec2 pixelsPerPoint_{1};
  Clock::time_point lastFrame_, nextFrame_;
};
