#include "engine/host/gl_surface.h"

#include <dlfcn.h>
#include <link.h>

#include "engine/host/window_frame.h"
#include "engine/host/window_limits.h"

namespace {

[[noreturn]] void Fail(std::string_view trouble) {
  throw std::runtime_error(fmt::format("{} ({})", trouble, SDL_GetError()));
}

// The part of the desktop that its panels leave free, on the display that the window opens on.
std::optional<SDL_Rect> UsableArea() {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) return std::nullopt;
  return area;
}

// A window asked larger than the desktop opens as large as the free part allows, though never below the least
// window, and in the middle of that part rather than of the whole screen.
SDL_Rect PlaceOnDesktop(int width, int height, const SDL_Rect& area) {
  const int w = std::max(std::min(width, area.w), WindowLimits::kLeastWidth);
  const int h = std::max(std::min(height, area.h), WindowLimits::kLeastHeight);
  return {area.x + std::max(0, (area.w - w) / 2), area.y + std::max(0, (area.h - h) / 2), w, h};
}

SDL_Window* OpenWindow(GlSurface::Kind kind, int width, int height, const std::optional<SDL_Rect>& area) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (kind == GlSurface::Kind::Offscreen) flags |= SDL_WINDOW_HIDDEN;
  if (kind == GlSurface::Kind::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const SDL_Rect place = area ? PlaceOnDesktop(width, height, *area)
                              : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
  auto* window = SDL_CreateWindow("Talvenia Spa", place.x, place.y, place.w, place.h, flags);
  if (!window) Fail("cannot open a window with OpenGL ES 3");
  // A player's window is never made smaller than the game is laid out for; a picture drawn off the screen may be.
  if (kind != GlSurface::Kind::Offscreen)
    SDL_SetWindowMinimumSize(window, WindowLimits::kLeastWidth, WindowLimits::kLeastHeight);
  return window;
}

SDL_GLContext CreateContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3 is not available");
  return context;
}

// Mesa's driver sets up a little state once a process and never frees it, and is unloaded when SDL closes the
// display. Kept loaded, that state stays memory in use; unloaded, it turns into a leak that the leak checker cannot
// even pin on the driver, since by then no library holds those addresses.
void KeepGlDriverLoaded() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* found) {
        const std::string_view path = library->dlpi_name;
        if (path.ends_with("_dri.so") || path.find("libgallium") != std::string_view::npos) {
          static_cast<std::vector<std::string>*>(found)->emplace_back(path);
        }
        return 0;
      },
      &drivers);
  for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

GlSurface::Video::Video(Kind kind) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself, SDL falls back on its offscreen driver, and the game would run unseen.
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

GlSurface::GlSurface(Kind kind, int width, int height)
    : video_(kind),
      desktop_(kind == Kind::Window ? UsableArea() : std::nullopt),
      window_(OpenWindow(kind, width, height, desktop_), SDL_DestroyWindow),
      context_(CreateContext(window_.get()), SDL_GL_DeleteContext) {
  KeepGlDriverLoaded();
}

// The window manager reports its frame only after the window has opened, on a later event; until then the window
// stands where it was placed, as if it had no frame.
bool GlSurface::KeepFrameOnDesktop() {
  if (!desktop_) return true;
  SDL_Window* window = window_.get();
  FrameSides frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
      !frame.Reported()) {
    return false;
  }
  const DesktopRect desktop{desktop_->x, desktop_->y, desktop_->w, desktop_->h};
  DesktopRect now;
  SDL_GetWindowPosition(window, &now.x, &now.y);
  SDL_GetWindowSize(window, &now.w, &now.h);
  const LeastWindow least = LeastInFrame(desktop, frame);
  SDL_SetWindowMinimumSize(window, least.w, least.h);
  const DesktopRect fit = FitFrameOnDesktop(now, desktop, frame);
  if (fit.w != now.w || fit.h != now.h) SDL_SetWindowSize(window, fit.w, fit.h);
  if (fit.x != now.x || fit.y != now.y) SDL_SetWindowPosition(window, fit.x, fit.y);
  return true;
}
