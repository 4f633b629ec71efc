// Turns the finger into calls on input listeners and deltas for gesture listeners. Reached as Zoq::Input().
// There are no thresholds: every move is a drag, and every release a click and a swipe.
#pragma once

#include <vector>

#include "engine/core/math.h"

// Positions are screen pixels.
class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void OnClick(Vec2 position) {}
  virtual void OnDoubleClick(Vec2 position) {}
  virtual void OnHold(Vec2 position) {}
  virtual void OnStartDrag(Vec2 position) {}
  virtual void OnMoveDrag(Vec2 position) {}
  virtual void OnStopDrag(Vec2 position) {}
};

// Deltas are fractions of the screen.
class GestureListener {
 public:
  virtual ~GestureListener() = default;
  virtual void OnPinchGesture(Vec2 center, float value) {}
  virtual void OnSwipeGesture(Vec2 delta) {}  // The whole stroke.
  virtual void OnDragGesture(Vec2 delta) {}   // Since the last move.
};

class InputManager {
 public:
  void Init() {}
  void Update() { HandleSingleTouchEvent(); }

  // A listener cannot be removed, so it must last as long as the game.
  void RegisterInputListener(InputListener* listener);
  void RegisterGestureListener(GestureListener* listener);

  void HandleSingleTouchEvent();
  void HandleMultiTouchEvent() {}
  // The same for a mouse, which drags and holds on every frame that its button is down.
  void HandleMouseEvent();

 private:
  using Call = void (InputListener::*)(Vec2);

  void Tell(std::initializer_list<Call> calls, Vec2 position);
  void RecordStartPoint(Vec2 position);
  void RecordMidPoint(Vec2 position);
  void RecordEndPoint(Vec2 position);

  std::vector<InputListener*> inputListeners;
  std::vector<GestureListener*> gestureListeners;
  Vec2 startPoint{0};  // In the viewport, like endPoint.
  Vec2 midPoint{0};    // In pixels.
  Vec2 endPoint{0};
};
