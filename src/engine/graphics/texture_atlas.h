// Packs sprites and glyphs into a few shared textures, so that a window is drawn in a few calls.
#pragma once

#include "engine/graphics/texture.h"

namespace TextureAtlas {

// A picture as the atlas takes it, in the device's order of channels: alone, or with the margin that sharing a page
// wants.
struct Piece {
  Bitmap bitmap;
  bool shares = false;  // The bitmap then has its margin.
};

// What Add first does to a picture. It touches nothing shared, so that the workers that make the pictures can do it:
// the margin is a copy of the whole picture, and the order of channels a pass over it, which take milliseconds for one
// a screen across.
Piece Cut(Bitmap picture);
// Call it while drawing, keep the region, and add the picture again when the region tests false.
// A picture too large to share gets a texture of its own, and keeps its pixels rather than a copy of them.
TextureRegion Add(Piece piece);
inline TextureRegion Add(Bitmap picture) { return Add(Cut(std::move(picture))); }
// Between frames, drops every picture if they have outgrown the budget. Those still in use come back as they are drawn.
void Trim();
// Makes the next page ahead, with its storage, when there is none in reserve and a device to make it on: the frame
// that opens a window with new pictures then need not make a page. Call it when a frame can spare the time. True when
// it made one.
bool PrepareSparePage();

}  // namespace TextureAtlas
