// An SDL window with an OpenGL ES 3 context, and the means to paint the scene in it.
#pragma once

#include <SDL.h>

#include "engine/graphics/scene_painter.h"

class GlSurface {
 public:
  enum class Kind { Offscreen, Window, Fullscreen };

  // Throws std::runtime_error when there is no display or no GL.
  GlSurface(Kind kind, int width, int height);

  SDL_Window* Window() const { return window_.get(); }
  // Once the window manager has reported its frame, keeps the frame whole on the desktop, and says so; false while
  // no frame has been reported. A full screen or unseen window has nothing to keep.
  bool KeepFrameOnDesktop();
  Device& GetDevice() { return device_; }
  Texture& Paint() { return painter_.Paint(); }

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video() { SDL_Quit(); }
  };

  Video video_;
  std::optional<SDL_Rect> desktop_;  // the free part of the desktop that a player's window opens on
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_;
  Device device_;
  ScenePainter painter_{device_};
};
