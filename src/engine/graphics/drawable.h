// A component that puts something on the screen: a renderer or a canvas. Nothing is asked of it between drawn frames.
#pragma once

#include "engine/scene/component.h"

class Camera;
class DrawList;

struct DrawPlacement {
  enum class Space {
    None,     // Not drawn by itself; a nested canvas that its parent draws.
    World,    // By every camera whose mask has the object's layer.
    Camera,   // By that camera only, in world coordinates, after what is in the world at the same sorting order.
    Overlay,  // After all cameras, with world x and y taken as screen pixels.
  };

  Space space = Space::World;
  int sortingOrder = 0;
  const ::Camera* camera = nullptr;
};

class Drawable : public Component {
 public:
  virtual DrawPlacement Placement() const = 0;
  // Must not change the scene. Each call begins with the identity transform and the default style.
  virtual void Draw(DrawList& list) = 0;
  // True of a canvas. Cameras then leave the renderers below it alone, and it calls their Draw as it meets them among
  // its graphics: that is how models and particles appear inside windows.
  virtual bool DrawsRenderersBelow() const { return false; }
};
