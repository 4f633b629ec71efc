// Packs sprites and glyphs into a few shared textures, so that a window is drawn in a few calls.
#pragma once

#include "engine/graphics/texture.h"

namespace TextureAtlas {

// Call it while drawing, keep the region, and add the picture again when the region tests false.
// A picture too large to share gets a texture of its own.
TextureRegion Add(const Bitmap& picture);
// Between frames, drops every picture if they have outgrown the budget. Those still in use come back as they are drawn.
void Trim();

}  // namespace TextureAtlas
