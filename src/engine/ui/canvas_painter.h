// Draws one layer of the interface: parents before children, through their groups and masks.
#pragma once

class Canvas;
class DrawList;

void PaintCanvas(Canvas& canvas, DrawList& list);
