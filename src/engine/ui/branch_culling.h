// Lets a canvas's painter pass by a whole branch while it is out of view, rather than visit each of its objects in
// every frame to find that none of them shows: a long map has many such branches beside the screen.
#pragma once

#include "engine/scene/component.h"

class BranchCulling final : public Component {
 public:
  // How far beyond its object's rectangle, in the object's own units, anything below it may draw: its children's
  // rectangles, their movements and their animations' included. Outlines and shadows are allowed for besides.
  float reach = 0;

  FIELDS(reach)
};
