// Sizes and places what texts and layout groups govern. Only what changed is laid out, at the end of the frame.
#pragma once

#include "engine/scene/component.h"

ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
// As fractions of a rectangle, from its bottom left.
Vec2 FractionOf(Alignment alignment);

// The axes on which an object takes the size of its content. Auto picks those that its template leaves at 0.
ENUM(Fit, Auto, None, Width, Height, Both);

// What a parent asks of a child.
struct LayoutLimits {
  Vec2 SizeOr(Vec2 own) const { return {size[0].value_or(own.x), size[1].value_or(own.y)}; }

  float maxWidth = std::numeric_limits<float>::infinity();
  std::array<std::optional<float>, 2> size;  // Imposed on each axis, whatever the content.
};

// A component that works out its object's size or its children's places.
class LayoutDriver {
 public:
  // Sizes its own object, and arranges what is in it.
  virtual void Arrange(const LayoutLimits& limits) = 0;
  bool NeedsArranging() const { return dirty_ || IsOutdated(); }
  void Invalidate() { dirty_ = true; }

 protected:
  ~LayoutDriver() = default;
  // Whether sizes or children changed behind its back since it last arranged them.
  virtual bool IsOutdated() const = 0;

  bool dirty_ = true;
};

namespace Layout {

// Lays out the object, the groups around it and everything below it now, so that sizes can be read.
void Rebuild(const Ref<SceneObject>& object);
// Asks for that at the end of the frame.
void MarkDirty(const Ref<SceneObject>& object);
void UpdateAll();

// For drivers: each is listed while it runs.
void Register(Component* driver);
void Unregister(Component* driver);
void Arrange(SceneObject& object, const LayoutLimits& limits);
void Resize(SceneObject& object, Vec2 size);
// Whether its anchors tie that side of the object to its parent's size.
bool Stretches(const SceneObject& object, int axis);
// Turns Auto into the axes on which the object has neither a size nor stretching anchors.
Fit Resolve(Fit fit, const SceneObject& object);
bool Fits(Fit fit, int axis);

}  // namespace Layout
