// What grows or shrinks an object for a while, as a window's opening grows it to its size, says here what scale it will
// come to rest at, so that what it draws is rasterised at the size it will stand at rather than anew at each step of
// size that the motion passes through.
// An animator's clip says so where its last key is the largest it shows, its ease's overshoot aside, and where it holds
// its largest from one key to the next and shrinks back after, as the book's note pops up, stands and goes: drawn at
// that size on its way in, on its way out and in the clip's last frame, until its animator settles or its player
// plays out. A tween's sequence says so where it swells past its last scale by no more than such an overshoot, a
// tenth, as the kit's and the shop's pops are written as two scales, a swell and a settle. In both the swell is drawn
// from the raster of the rest, at most a tenth larger than it, for a fifth of a second; a pop that swells further
// without holding it, or ends smaller than it ever held, is drawn at each frame's size.
#pragma once

#include "engine/scene/scene_object.h"

namespace RestingScale {

// The object moves, by what `mover` plays, towards that scale.
void Note(const Ref<SceneObject>& object, Vec2 scale, const void* mover);
// It no longer moves by what `mover` plays: it is at rest, what it plays ends nowhere, or it is gone.
void Forget(const Object* object, const void* mover);
// Whether anything is on its way to rest: a frame at rest asks no more than that.
bool AnyMoving();
// Whether anything in the branch, or the branch itself, is on its way to rest, as a window is while it grows in.
bool AnyMovingWithin(const SceneObject& branch);
// How much larger the object will draw at rest than it does now: 1 where nothing moves it towards a known scale, and 0
// where it is drawn at no size at all now, so that it shows nothing and has nothing to rasterise yet.
float StretchOf(const SceneObject& object);

}  // namespace RestingScale
