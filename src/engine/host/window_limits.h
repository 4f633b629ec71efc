// The smallest window the game is laid out for. The canvas takes its scale from the narrower of its two sides, so
// on a window this small the smallest text of the kit is still 12 pixels tall, and a bubble over a customer's head
// still fits between the top of the screen and the level.
#pragma once

namespace WindowLimits {

inline constexpr int kLeastWidth = 1024, kLeastHeight = 562;
// The least height, in pixels, that any text is drawn at on a window of the least size or of its width, whatever a
// window shrinks or scales: below it a word no longer reads at a glance.
inline constexpr float kLeastTextHeight = 12;

}  // namespace WindowLimits
