// What grows or shrinks an object for a while, as a window's opening grows it to its size, says here what scale it will
// come to rest at, so that what it draws is rasterised at the size it will stand at rather than anew at each step of
// size that the motion passes through.
#pragma once

#include "engine/scene/scene_object.h"

namespace RestingScale {

// The object moves, by what `mover` plays, towards that scale.
void Note(const Ref<SceneObject>& object, Vec2 scale, const void* mover);
// It no longer moves by what `mover` plays: it is at rest, what it plays ends nowhere, or it is gone.
void Forget(const Object* object, const void* mover);
// Whether anything is on its way to rest: a frame at rest asks no more than that.
bool AnyMoving();
// How much larger the object will draw at rest than it does now: 1 where nothing moves it towards a known scale, and 0
// where it is drawn at no size at all now, so that it shows nothing and has nothing to rasterise yet.
float StretchOf(const SceneObject& object);

}  // namespace RestingScale
