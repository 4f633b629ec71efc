// Packs sprites and glyphs into a few shared textures, so that a window is drawn in a few calls.
#pragma once

#include "engine/graphics/texture.h"

namespace TextureAtlas {

// Call it while drawing, keep the region, and add the picture again when the region tests false.
// A picture too large to share gets a texture of its own, and keeps its pixels rather than a copy of them.
TextureRegion Add(Bitmap picture);
// Between frames, drops every picture if they have outgrown the budget. Those still in use come back as they are drawn.
void Trim();
// Makes the next page ahead, with its storage, when there is none in reserve and a device to make it on: the frame
// that opens a window with new pictures then need not make a page. Call it when a frame can spare the time. True when
// it made one.
bool PrepareSparePage();

}  // namespace TextureAtlas
