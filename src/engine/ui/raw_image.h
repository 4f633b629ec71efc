// A texture stretched over a rectangle: a camera's picture, or a downloaded one.
#pragma once

#include "engine/ui/graphic.h"

class Texture;

class RawImage : public Graphic {
 public:
  OptionalRef<Texture> texture;
  Rect uvRect{{0, 0}, {1, 1}};

  void Paint(DrawList& list) override;
  bool HasContent() const override { return static_cast<bool>(texture); }

  FIELDS(texture)
};
