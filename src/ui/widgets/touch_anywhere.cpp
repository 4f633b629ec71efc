/*
 * Polls once a frame; the timer runs only until the press, so a held pointer is waited for without
 * limit.
 */
#include "ui/widgets/touch_anywhere.h"

#include "engine/core/frame.h"
#include "engine/input/input.h"

Task<> TouchAnywhere::WaitForTapOrTimeout(float seconds) {
  float timer = seconds;
  while (!Input::PointerPressed() && timer > 0) {
    timer -= Frame::DeltaTime();
    co_await NextFrame();
  }
  while (!Input::PointerReleased() && timer > 0) co_await NextFrame();
}
