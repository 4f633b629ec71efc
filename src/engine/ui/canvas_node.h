// The running components of one object that matter to whoever walks a canvas, found in one pass.
#pragma once

#include "engine/scene/scene_object.h"

class BranchCulling;
class Canvas;
class ChildCulling;
class Control;
class Graphic;
class Mask;
class Renderer;
class StillPicture;

struct CanvasNode {
  explicit CanvasNode(const SceneObject& object);
  // Whether what is below it shows only inside its rectangle.
  bool Confines() const;

  Canvas* canvas = nullptr;  // Also when disabled, which hides all that is below it.
  Graphic* graphic = nullptr;
  Control* control = nullptr;
  Mask* mask = nullptr;
  Renderer* renderer = nullptr;
  StillPicture* still = nullptr;  // The graphic, when it holds what is below it in a picture.
  BranchCulling* culling = nullptr;
  ChildCulling* childCulling = nullptr;
  bool clips = false;
};
