// What the game may ask of the program around it. Without a window, as in the driver, the requests are only kept.
#pragma once

#include <cstddef>
#include <string>

namespace Host {

// The main loop ends after this frame.
void RequestQuit();
bool IsQuitRequested();

void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();
void KeepScreenAwake(bool awake);

void SetClipboard(const std::string& text);
std::string Clipboard();
// In the player's browser or mail program. Only http, https and mailto addresses are opened.
void OpenUrl(const std::string& url);

// What the program holds on its heap now, for the developer overlay.
size_t AllocatedBytes();

// For the game window.
void SetHasWindow(bool has);

}  // namespace Host
