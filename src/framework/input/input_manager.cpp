/*
 * Turns touch or mouse state into calls on two sets of listeners. Input listeners get positions as
 * they come, while gesture listeners get movements as fractions of the screen. Each handler
 * records the point first and then tells the input listeners, so gestures are heard before the
 * matching drag or click.
 */
#include "framework/input/input_manager.h"

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "framework/util/util.h"

void InputManager::RegisterInputListener(InputListener* listener) { Util::SafeAdd(inputListeners, listener); }

void InputManager::RegisterGestureListener(GestureListener* listener) { Util::SafeAdd(gestureListeners, listener); }

void InputManager::HandleSingleTouchEvent() {
  const std::optional<Touch> touch = Input::CurrentTouch();
  if (!touch) return;
  switch (touch->phase) {
    case TouchPhase::Began:
      RecordStartPoint(touch->position);
      return Tell({&InputListener::OnStartDrag}, touch->position);
    case TouchPhase::Moved: RecordMidPoint(touch->position); return Tell({&InputListener::OnMoveDrag}, touch->position);
    case TouchPhase::Stationary: return Tell({&InputListener::OnHold}, touch->position);
    case TouchPhase::Ended:
      RecordEndPoint(touch->position);
      // A click follows each release, however far the finger has moved.
      return Tell({&InputListener::OnStopDrag, &InputListener::OnClick}, touch->position);
  }
}

void InputManager::HandleMouseEvent() {
  const Vec2 position = Input::PointerPosition();
  if (Input::PointerPressed()) {
    RecordStartPoint(position);
    Tell({&InputListener::OnStartDrag}, position);
  }
  if (Input::PointerReleased()) {
    RecordEndPoint(position);
    Tell({&InputListener::OnStopDrag, &InputListener::OnClick}, position);
  }
  // Told while the button is held even if the pointer rests, whereas a touch tells either a move
  // or a hold.
  if (Input::PointerHeld()) {
    RecordMidPoint(position);
    Tell({&InputListener::OnMoveDrag, &InputListener::OnHold}, position);
  }
}

void InputManager::Tell(std::initializer_list<Call> calls, Vec2 position) {
  // Loops over a copy, so a listener that registers another during its call does not disturb the
  // loop; the new one hears the next event.
  for (InputListener* listener : std::vector(inputListeners)) {
    for (const Call call : calls) (listener->*call)(position);
  }
}

void InputManager::RecordStartPoint(Vec2 position) {
  startPoint = position / Screen::Size();
  // Kept in pixels, unlike startPoint, and set here so that the first drag is measured from this
  // press and not from the last one.
  midPoint = position;
}

void InputManager::RecordMidPoint(Vec2 position) {
  // Example: on a screen 1000 wide, going from x 100 to 150 gives 0.05, and 150 becomes the next
  // starting point.
  const Vec2 delta = (position - std::exchange(midPoint, position)) / Screen::Size();
  for (GestureListener* listener : std::vector(gestureListeners)) listener->OnDragGesture(delta);
}

void InputManager::RecordEndPoint(Vec2 position) {
  endPoint = position / Screen::Size();
  // Only the two ends count, not the path between them, and a tap in place arrives as a swipe of
  // zero length.
  for (GestureListener* listener : std::vector(gestureListeners)) listener->OnSwipeGesture(endPoint - startPoint);
}
