/*
 * Keeps the game's requests in a few variables and passes those about the clipboard, screen saver
 * and links on to SDL only while a window exists. The main loop reads the quit flag and the frame
 * rate back on its own passes.
 */
#include "engine/host/host.h"

#include <SDL.h>
#include <malloc.h>

#include <atomic>

#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace {

std::atomic<bool> quitRequested;  // Signal handlers set it.
int targetFrameRate = 60;
// In neither reset hook, since the window outlives a reset.
bool hasWindow = false;
std::string keptClipboard;

const ResetHook kReset([] { quitRequested = false; });
const ResetHook kResetSettings = ResetHook::For(targetFrameRate, keptClipboard);

}  // namespace

void Host::SetHasWindow(bool has) { hasWindow = has; }

size_t Host::AllocatedBytes() { return mallinfo2().uordblks; }

void Host::RequestQuit() { quitRequested = true; }

bool Host::IsQuitRequested() { return quitRequested; }

void Host::SetTargetFrameRate(int framesPerSecond) {
  // Zero must not get in: the window's frame pacing divides a second by this rate.
  if (framesPerSecond > 0) targetFrameRate = framesPerSecond;
}

int Host::TargetFrameRate() { return targetFrameRate; }

void Host::KeepScreenAwake(bool awake) {
  if (hasWindow) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Host::SetClipboard(const std::string& text) {
  keptClipboard = text;
  if (hasWindow) SDL_SetClipboardText(text.c_str());
}

std::string Host::Clipboard() {
  if (!hasWindow) return keptClipboard;
  // SDL hands over a buffer that the caller must release with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text.get();
}

void Host::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    return Log::Warning("Not opening {}: it is no web or mail address", url);
  }
  if (hasWindow && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
}
