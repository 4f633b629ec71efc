// Draws what is below it once, into a picture of its own, and shows that picture from then on, until its owner says
// that what is below has changed or until its place on the screen, its group's fading or its greying does. It is for a
// model that stands still in a window: a software rasteriser takes longer over a small model than over the rest of
// the window. What is below shows only inside its rectangle, rounded out to whole pixels.
#pragma once

#include <functional>

#include "engine/graphics/texture.h"
#include "engine/ui/graphic.h"

struct GroupEffect;

class StillPicture : public Graphic {
 public:
  StillPicture() { raycastTarget = false; }

  // What is below has changed: the next frame draws it again.
  void Refresh() { ++changes_; }
  bool HasContent() const override { return true; }

  // For the canvas's painter, with the transform at the object: shows the picture, which paintBelow records afresh,
  // though the device draws it again only when it has changed.
  void PaintHeld(DrawList& list, const GroupEffect& effect, const std::function<void(DrawList&)>& paintBelow);

 private:
  // All that the picture's pixels depend on.
  struct Look {
    Mat4 toPicture;
    Quat rotation;
    float alpha = 1;
    bool greyscale = false;
    uint64_t changes = 0;
    bool operator==(const Look&) const = default;
  };

  void OnDestroyed() override;

  FIELDS()

  uint64_t changes_ = 0, version_ = 0;
  std::optional<Look> drawn_;
  Ref<RenderTexture> picture_;
};
