// Lets Cairo paint on a bitmap. For the engine's .cpp files only.
#pragma once

#include <cairo.h>

#include <memory>

#include "engine/graphics/bitmap.h"

struct CairoDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using CairoContext = std::unique_ptr<cairo_t, CairoDeleter>;

// The surface borrows the bitmap's pixels, so the bitmap must outlive it and its vector must not
// reallocate meanwhile.
inline CairoSurface SurfaceOf(Bitmap& bitmap) {
  return CairoSurface(cairo_image_surface_create_for_data(bitmap.Bytes(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                                          bitmap.height, bitmap.Stride()));
}

// The context holds its own reference to the surface, so the temporary may go at once; the bitmap
// must still outlive the context.
inline CairoContext PaintOn(Bitmap& bitmap) { return CairoContext(cairo_create(SurfaceOf(bitmap).get())); }
