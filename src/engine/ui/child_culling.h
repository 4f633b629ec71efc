// Lets a canvas's painter pass by those of an object's many children that lie out of view, each judged by its own
// rectangle at a glance, without visiting it: a long page of the map holds hundreds of stones, hills and props, most of
// them beside the screen. Where the view has perspective, every child is visited as usual.
#pragma once

#include "engine/scene/component.h"

class ChildCulling final : public Component {
 public:
  // How far beyond each child's rectangle, in the child's own units, anything below the child may draw: its own
  // children's rectangles, their movements and their animations' included. Outlines and shadows are allowed for
  // besides.
  float reach = 0;

  FIELDS(reach)
};
