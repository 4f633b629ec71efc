// Draws one layer of the interface: parents before children, through their groups and masks.
#pragma once

class Canvas;
class DrawList;
class SceneObject;
struct DrawRehearsal;

void PaintCanvas(Canvas& canvas, DrawList& list);
// What the branch would rasterise if a frame drew it now, hidden or not, at rest: grown by that much from the scale it
// stands at. It draws nothing and rasterises nothing; only what is shown within it, and at some size, is noted, or
// with `everyPart` all that is within it, shown or not, as the faces of a figure that its moves show in turn.
DrawRehearsal RehearsePaint(const SceneObject& branch, float restingStretch = 1, bool everyPart = false);
