/*
 * Turns SDL's events into input for the game and paces the main loop. Each pass of Run drains the
 * event queue, then steps, paints and swaps one frame and sleeps until the next is due; while
 * minimised it stops after the events. Mouse positions go through the scale that MeasureScreen
 * keeps, so they land on the pixels that Screen was sized with. A quit by signal, window or game
 * only raises a flag in Host, which Run reads between passes.
 */
#include "engine/host/game_window.h"

#include <csignal>
#include <thread>

#include "engine/audio/audio_mixer.h"
#include "engine/graphics/screen.h"
#include "engine/host/gl_surface.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace {

// Wakes a minimised loop about five times a second, so that `done` or a signal is noticed even
// when no event comes in.
constexpr int kMinimisedPollMilliseconds = 200;

const std::map<SDL_Keycode, Key> kKeys = {
    {SDLK_ESCAPE, Key::Escape},       {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End}};

}  // namespace

GameWindow::GameWindow(int width, int height, bool fullscreen)
    : surface_(std::make_unique<GlSurface>(fullscreen ? GlSurface::Kind::Fullscreen : GlSurface::Kind::Window, width,
                                           height)) {
  SDL_GL_SetSwapInterval(1);
  SDL_StartTextInput();
  MeasureScreen();
  Host::SetHasWindow(true);
  AudioMixer::OpenDevice();
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Host::RequestQuit(); });
}

Vec2 GameWindow::LeastSize() const {
  int width = 0, height = 0;
  SDL_GetWindowMinimumSize(surface_->Window(), &width, &height);
  return {width, height};
}

Vec4 GameWindow::Placement() const {
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(surface_->Window(), &x, &y);
  SDL_GetWindowSize(surface_->Window(), &width, &height);
  return {x, y, width, height};
}

GameWindow::~GameWindow() {
  AudioMixer::CloseDevice();
  // The members are destroyed after this body, so Host stops using SDL before surface_ closes the
  // window and quits SDL.
  Host::SetHasWindow(false);
}

void GameWindow::Run(const bool& done) {
  // Starting both clocks here keeps the time between construction and Run out of the first step.
  lastFrame_ = nextFrame_ = Clock::now();
  while (!done && !Host::IsQuitRequested()) {
    // Given no event to fill, the wait leaves what arrived in the queue for the loop below.
    if (minimised_) SDL_WaitEventTimeout(nullptr, kMinimisedPollMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Guarded([&] { Handle(event); });
    if (minimised_) continue;
    RunFrame();
    WaitForNextFrame();
  }
}

void GameWindow::RunFrame() {
  const auto now = Clock::now();
  Frame::Step(std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count());
  surface_->GetDevice().CopyToWindow(surface_->Paint());
  SDL_GL_SwapWindow(surface_->Window());
}

// Vertical sync may be missing, or faster than the game wants. When it has already waited, this does not.
void GameWindow::WaitForNextFrame() {
  const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Host::TargetFrameRate();
  // Each deadline counts from the last, so a slightly late frame is made good by the next. After a
  // long stall the deadline is lifted to one period ago: at 60 frames a second, 100 ms behind
  // becomes about 17 ms, which avoids a long burst of unpaced frames.
  nextFrame_ = std::max(nextFrame_ + period, Clock::now() - period);
  std::this_thread::sleep_until(nextFrame_);
}

// SDL reports the first finger on a touch screen as the mouse's left button.
void GameWindow::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Host::RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window);
    case SDL_KEYDOWN: return HandleKey(event.key.keysym);
    case SDL_TEXTINPUT: return Input::InjectText(event.text.text);
    case SDL_MOUSEMOTION: return Input::InjectPointerMove(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const Vec2 position = ToScreen(event.button.x, event.button.y);
      return event.type == SDL_MOUSEBUTTONDOWN ? Input::InjectPointerDown(position) : Input::InjectPointerUp(position);
    }
    case SDL_MOUSEWHEEL:
      return Input::InjectWheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                {event.wheel.preciseX, event.wheel.preciseY});
  }
}

void GameWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
  // Only the first frame reported is kept on the desktop: a window that the player drags later goes where she puts it.
  if (!frameKept_) frameKept_ = surface_->KeepFrameOnDesktop();
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureScreen();
    // The release of a held button may now go to another window, so the press is not left waiting
    // for it.
    case SDL_WINDOWEVENT_FOCUS_LOST: return Input::InjectPointerCancel();
    case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimised(false);
  }
}

void GameWindow::HandleKey(const SDL_Keysym& key) {
  if (const auto found = kKeys.find(key.sym); found != kKeys.end()) {
    Input::InjectKey(found->second);
  } else if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
    Input::InjectText(Host::Clipboard());
  } else if (key.sym == SDLK_F11) {
    const bool isFullscreen = SDL_GetWindowFlags(surface_->Window()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(surface_->Window(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
}

void GameWindow::SetMinimised(bool minimised) {
  if (std::exchange(minimised_, minimised) == minimised) return;
  AudioMixer::SetSuspended(minimised);
  Scene::Pause(minimised);
  // Keeps the time spent minimised out of the next frame's step.
  lastFrame_ = Clock::now();
}

void GameWindow::MeasureScreen() {
  SDL_Window* window = surface_->Window();
  glm::ivec2 points, pixels;
  SDL_GetWindowSize(window, &points.x, &points.y);
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  // Above 1 on a dense display: 1000 points across 2000 pixels give 2.
  pixelsPerPoint_ = Vec2(pixels) / Vec2(points);

  float dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
  Screen::Resize(pixels.x, pixels.y);
}

Vec2 GameWindow::ToScreen(int x, int y) const {
  // Aims at the middle of the point, then counts from the bottom: with 2 pixels to a point and a
  // screen 1200 high, (10, 0) becomes (21, 1) and then (21, 1199).
  const Vec2 fromTop = (Vec2(x, y) + 0.5f) * pixelsPerPoint_;
  return {fromTop.x, Screen::Height() - fromTop.y};
}
