// Something that a canvas draws in its object's rectangle. By itself it draws nothing, and only catches the pointer.
#pragma once

#include "engine/scene/component.h"

class DrawList;

class Graphic : public Component {
 public:
  Color color;
  bool greyscale = false;
  bool raycastTarget = true;
  float raycastPadding = 0;  // Widens the area that catches the pointer.

  void SetAlpha(float alpha) { color.a = alpha; }
  virtual void Paint(DrawList& list) {}
  // False when it would leave no mark, whatever its colour.
  virtual bool HasContent() const { return false; }
  // Lets a graphic that catches the pointer leave holes, at a point of its own space.
  virtual bool IsRaycastLocationValid(Vec2 localPoint) const { return true; }

  FIELDS(color, greyscale, raycastTarget, raycastPadding)
};
