// A sprite in the world, in its object's xy plane.
#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

class SpriteRenderer : public Renderer {
 public:
  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;

  OptionalRef<Sprite> sprite;
  Color color;
  // In metres; without it, the sprite's own size over pixelsPerUnit. A sprite with borders is sliced to fit.
  Vec2 size{0};
  float pixelsPerUnit = 100;
  bool flipX = false;
  bool billboard = false;  // Always faces the camera.
  bool onTop = false;      // Shows through solid things.
  FIELDS(sprite, color, size, pixelsPerUnit, flipX, billboard, onTop)

 private:
  Rect LocalRect() const;
};
