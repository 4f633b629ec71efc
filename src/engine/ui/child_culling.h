// Lets a canvas's painter pass by those of an object's many children that lie out of view, each judged by its own
// rectangle at a glance, without visiting it: a long page of the map holds hundreds of stones, hills and props, most of
// them beside the screen. Where the view has perspective, every child is visited as usual.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class ChildCulling final : public Component {
 public:
  // How far beyond each child's rectangle, in the child's own units, anything below the child may draw: its own
  // children's rectangles, their movements and their animations' included. Outlines and shadows are allowed for
  // besides.
  float reach = 0;

  FIELDS(reach)

  // The disc in the world about all that each child may draw, as the painter last found it, so that a frame in which
  // no child changed judges them from these alone, without visiting the children. Good while its owner's children's
  // version and the reach stay what they were then.
  struct Glance {
    Vec3 center{0};
    float radius = 0;
    bool active = false;
  };
  struct Glances {
    std::vector<Glance> children;
    uint64_t childrenVersion = 0;
    float reach = 0;
    bool made = false;
  };
  mutable Glances glances;
};
