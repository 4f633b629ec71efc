// The geometry of interface rectangles and boxes.
#pragma once

#include "engine/scene/scene_object.h"

// In world space.
inline std::array<Vec3, 4> GetCorners(const Ref<SceneObject>& rect) { return rect->WorldCorners(); }
inline float MinX(const Ref<SceneObject>& rect) { return GetCorners(rect)[0].x; }
inline float MaxX(const Ref<SceneObject>& rect) { return GetCorners(rect)[2].x; }
inline float MinY(const Ref<SceneObject>& rect) { return GetCorners(rect)[0].y; }
inline float MaxY(const Ref<SceneObject>& rect) { return GetCorners(rect)[1].y; }

// The box around a rectangle, in another's local space or in its own.
Bounds TryGetBoundsRelative(const Ref<SceneObject>& rect, const Ref<SceneObject>& other);
inline Bounds GetBounds(const Ref<SceneObject>& rect) { return TryGetBoundsRelative(rect, rect); }
inline Bounds TryGetBounds(const Ref<SceneObject>& rect) { return GetBounds(rect); }
// On the screen. Zero unless its canvas has a camera.
Rect GetTransformRect(const Ref<SceneObject>& rect);

// At z = 0, clockwise from bottom right.
std::array<Vec3, 4> GetCorners(const Bounds& box);
bool FullyWithin(const Bounds& first, const Bounds& container);
// The margins at the right, bottom, left and top; negative where `first` sticks out.
Vec4 DeltaWithin(const Bounds& first, const Bounds& container);
inline Bounds TwoD(const Bounds& box) { return {Vec3(Vec2(box.min), 0), Vec3(Vec2(box.max), 0)}; }
inline Bounds Move(const Bounds& box, Vec3 offset) { return {box.min + offset, box.max + offset}; }
inline Bounds Move(const Bounds& box, Vec2 offset) { return Move(box, Vec3(offset, 0)); }
