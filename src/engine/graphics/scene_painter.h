// Draws one frame: each camera into its texture or onto the screen's picture, and then the overlays.
#pragma once

#include "engine/graphics/device.h"

class Drawable;

// At namespace scope, gives a system its turn before each picture is painted.
struct PaintHook {
  explicit PaintHook(void (*step)());
};

class ScenePainter {
 public:
  explicit ScenePainter(Device& device) : device_(device) {}

  // The picture has the screen's size, and is used again for the next frame.
  Texture& Paint();

 private:
  void NoteListsToDraw(const DrawList& list, std::vector<const DrawList*>& lists, bool drawn) const;
  void DrawHeldPictures(const DrawList& list, std::vector<RenderTexture*>& drawn);
  const std::vector<std::pair<Drawable*, bool>>& DrawablesInTree();

  Device& device_;
  Ref<RenderTexture> picture_;
  // Each drawable of the active tree in its order, and whether it is a renderer, while the tree stays as it was.
  std::vector<std::pair<Drawable*, bool>> drawables_;
  std::optional<uint64_t> drawablesVersion_;
};
