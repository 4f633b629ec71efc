// The finger and the keyboard: fed by the host or the driver at any time, and read by the game once a frame.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End };
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  Vec2 position;
  Vec2 delta;
  TouchPhase phase;
};

// Positions are screen pixels from the bottom left.
namespace Input {

// What is injected takes effect in order, from the next frame on. A frame takes one press or one release, and merges
// the moves before it, so a tap lasts at least two frames and a frame sends at most one drag event.
void InjectPointerDown(Vec2 position);
void InjectPointerMove(Vec2 position);
void InjectPointerUp(Vec2 position);
// Ends a press without a click or a drop, as when the window loses the pointer.
void InjectPointerCancel();
// In notches; a positive y is away from the player.
void InjectWheel(Vec2 position, Vec2 notches);
void InjectKey(Key key);
void InjectText(std::string utf8);
bool HasPendingInput();

Vec2 PointerPosition();
bool PointerPressed();   // On the frame it went down.
bool PointerHeld();      // From that frame until it goes up.
bool PointerReleased();  // On the frame it went up.
std::optional<Touch> CurrentTouch();
Vec2 Wheel();
// On this frame. Escape is the phone's back button. Keys that a text field took are not reported.
bool KeyPressed(Key key);

// For the event system, which calls the first at the start of each frame.
void TakeInjected();
bool PointerCancelled();

}  // namespace Input
