#include "engine/input/input.h"

#include "engine/core/not_built.h"

void Input::InjectPointerDown(Vec2 position) { NOT_BUILT(); }

void Input::InjectPointerMove(Vec2 position) { NOT_BUILT(); }

void Input::InjectPointerUp(Vec2 position) { NOT_BUILT(); }

void Input::InjectPointerCancel() { NOT_BUILT(); }

void Input::InjectWheel(Vec2 position, Vec2 notches) { NOT_BUILT(); }

void Input::InjectKey(Key key) { NOT_BUILT(); }

void Input::InjectText(std::string utf8) { NOT_BUILT(); }

bool Input::HasPendingInput() {
  NOT_BUILT();
  return {};
}

auto Input::PointerPosition() -> Vec2 {
  NOT_BUILT();
  return {};
}

bool Input::PointerPressed() {
  NOT_BUILT();
  return {};
}

bool Input::PointerHeld() {
  NOT_BUILT();
  return {};
}

bool Input::PointerReleased() {
  NOT_BUILT();
  return {};
}

auto Input::CurrentTouch() -> std::optional<Touch> {
  NOT_BUILT();
  return {};
}

auto Input::Wheel() -> Vec2 {
  NOT_BUILT();
  return {};
}

bool Input::KeyPressed(Key key) {
  NOT_BUILT();
  return {};
}
