// Draws the scene without a display, for the driver and tests. GL is first touched here, on the first picture.
#pragma once

#include "engine/graphics/bitmap.h"

// At the screen's size. Both throw std::runtime_error when there is no GL, or the file cannot be written.
Bitmap TakeScreenshot();
void SaveScreenshot(const std::filesystem::path& png);
// Draws a frame as the window would, to its end, and returns how many draw calls it took. For measurements.
int DrawOffscreen();
// The states that the pictures drawn since it was last asked first drew with (Device::TakeStatesFirstMet), and a way to
// count each as first met again from now on.
int TakeOffscreenStatesFirstMet();
void ForgetOffscreenStatesMet();
