// The smallest window the game is laid out for. The canvas takes its scale from the narrower of its two sides, so
// on a window this small the smallest text of the kit is still 12 pixels tall, and a bubble over a customer's head
// still fits between the top of the screen and the level.
#pragma once

#include <algorithm>

namespace WindowLimits {

inline constexpr int kLeastWidth = 1024, kLeastHeight = 562;
// The least height, in pixels, that any text is drawn at on a window of the least size or of its width, whatever a
// window shrinks or scales: below it a word no longer reads at a glance.
inline constexpr float kLeastTextHeight = 12;

// The least height of a text on a window of that size: the canvas draws the interface larger on a larger window, and a
// text that it draws smaller than the least window's least text is no easier to read there for having as many pixels.
// A 2436 x 1125 screen is the 1218 x 562 one at twice the density: 12 pixels there are 6 of the smaller one's.
inline float LeastTextHeightOn(float width, float height) {
  return kLeastTextHeight * std::max(1.0f, std::min(width / kLeastWidth, height / kLeastHeight));
}

}  // namespace WindowLimits
