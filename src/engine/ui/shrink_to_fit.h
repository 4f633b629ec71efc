// Scales its object down while it is larger than its parent, so that a tall window still fits a low screen. With a
// maxScale above 1 it also grows into a roomy parent, up to that scale, so that a few cards do not sit small on a tall
// screen. With a minScale it never goes below that scale: a row or a column then flows into further runs beside the
// first, so that however many it holds, what they say stays readable. With runsToFill a row takes the number of runs
// that makes it largest in its parent: one on a wide screen, two where a single run would be a thin strip across a
// square one.
#pragma once

#include "engine/scene/component.h"

class HorizontalLayout;

class ShrinkToFit : public Component {
 public:
  float maxScale = 1;
  float minScale = 0;
  bool runsToFill = false;
  FIELDS(maxScale, minScale, runsToFill)

  // Takes the scale, and the runs, that it takes in its parent now. It does so itself, each frame, only while it shows;
  // a branch made ahead while hidden is fitted so, to be read at the size that it will show at.
  void Fit();

 protected:
  void OnLateUpdate() override;

 private:
  // The scale that a row would take in its parent.
  float ScaleIn(Vec2 room, Vec2 size) const;
  // The wrap length, or none, whose runs take the largest scale in that room.
  float FillingWrapLength(const HorizontalLayout& row, Vec2 room) const;
};
