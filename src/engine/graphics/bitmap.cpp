/*
 * Decodes PNG bytes into a bitmap and writes a bitmap out as PNG, both by wrapping its pixels in a
 * Cairo surface.
 */
#include "engine/graphics/bitmap.h"

#include <cstring>

#include "engine/graphics/cairo_surface.h"

namespace {

// Cairo asks for the file piece by piece, so the caller's view doubles as the read position; a
// truncated file fails here, and FromPng then returns nullopt.
cairo_status_t ReadFromView(void* source, unsigned char* data, unsigned length) {
  auto& bytes = *static_cast<std::string_view*>(source);
  if (bytes.size() < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, bytes.data(), length);
  bytes.remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  const CairoSurface png(cairo_image_surface_create_from_png_stream(ReadFromView, &bytes));
  if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;

  // Painting converts whichever pixel format the file had.
  Bitmap bitmap(cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get()));
  const CairoContext context = PaintOn(bitmap);
  cairo_set_source_surface(context.get(), png.get(), 0, 0);
  cairo_paint(context.get());
  return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  // The cast only satisfies SurfaceOf; writing the PNG just reads the pixels.
  const CairoSurface surface = SurfaceOf(const_cast<Bitmap&>(*this));
  return cairo_surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}
