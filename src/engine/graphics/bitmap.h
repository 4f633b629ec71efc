// A picture in main memory, in Cairo's ARGB32 form: premultiplied 0xAARRGGBB words, top row first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, uint32_t fill = 0) : width(width), height(height), pixels(width * height, fill) {}

  static std::optional<Bitmap> FromPng(std::string_view bytes);
  bool SavePng(const std::filesystem::path& file) const;

  uint32_t& At(int x, int y) { return pixels[y * width + x]; }
  uint32_t At(int x, int y) const { return pixels[y * width + x]; }
  // For cairo_image_surface_create_for_data.
  unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(pixels.data()); }
  int Stride() const { return width * sizeof(uint32_t); }

  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};
