// Draws one frame: each camera into its texture or onto the screen's picture, and then the overlays.
#pragma once

#include "engine/graphics/device.h"

class ScenePainter {
 public:
  explicit ScenePainter(Device& device) : device_(device) {}

  // The picture has the screen's size, and is used again for the next frame.
  Texture& Paint();

 private:
  void NoteListsToDraw(const DrawList& list, std::vector<const DrawList*>& lists, bool drawn) const;
  void DrawHeldPictures(const DrawList& list);

  Device& device_;
  Ref<RenderTexture> picture_;
};
