// A sprite in a rectangle: nine-sliced if the sprite has borders, whole or partly filled. Without one, a plain colour.
#pragma once

#include "engine/ui/graphic.h"

class Sprite;

// How a sprite without borders meets a rectangle of another shape.
ENUM(ImageAspect, Keep, Stretch, Cover);
// From the left, from the bottom, and clockwise from the top.
ENUM(FillMethod, None, Horizontal, Vertical, Radial);

class Image : public Graphic {
 public:
  OptionalRef<Sprite> sprite;
  ImageAspect aspect = ImageAspect::Keep;
  float borderScale = 1;
  FillMethod fillMethod = FillMethod::None;
  bool fillReversed = false;
  float fillAmount = 1;

  // An image that its template gives no size does this when it is created.
  void SetNativeSize();
  // Where its picture draws, in its own space: its rectangle but for the clear margins round its sprite's picture, as
  // far in as they are drawn. Those of a sliced sprite's borders keep the borders' size; the rest stretch with it.
  Rect DrawnRect() const;
  void Paint(DrawList& list) override;
  bool HasContent() const override { return true; }

 protected:
  void OnCreated() override;

  FIELDS(sprite, aspect, borderScale, fillMethod, fillReversed, fillAmount)
};
