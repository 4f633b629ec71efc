/*
 * Encodes a bitmap to JPEG in memory with libjpeg, which needs its steps in this order: configure,
 * start, write the rows from the top, finish, destroy.
 */
#include "platform/image_codec.h"

#include <cstdio>

#include <jpeglib.h>

namespace ImageCodec {

std::vector<uint8_t> EncodeJpeg(const Bitmap& picture, int quality) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  jpeg_compress_struct compressor{};
  jpeg_error_mgr errors{};
  compressor.err = jpeg_std_error(&errors);
  jpeg_create_compress(&compressor);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&compressor, &buffer, &size);
  compressor.image_width = picture.width;
  compressor.image_height = picture.height;
  compressor.input_components = 3;
  compressor.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set first. They also reset the
  // quality, so that is set after.
  jpeg_set_defaults(&compressor);
  jpeg_set_quality(&compressor, quality, TRUE);
  jpeg_start_compress(&compressor, TRUE);

  // A JPEG has no alpha: a clear pixel shows the white it would be drawn over.
  std::vector<JSAMPLE> row(static_cast<size_t>(picture.width) * 3);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t pixel = picture.At(x, y);
      const uint32_t alpha = pixel >> 24;
      for (int channel = 0; channel < 3; ++channel) {
        const uint32_t premultiplied = pixel >> (16 - 8 * channel) & 0xFF;
        // Half-clear red with alpha 128 and red 128 gives 128 + 127 = 255 for red and 127 for
        // green and blue.
        row[x * 3 + channel] = static_cast<JSAMPLE>(premultiplied + (255 - alpha));
      }
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&compressor, rows, 1);
  }
  jpeg_finish_compress(&compressor);
  jpeg_destroy_compress(&compressor);
  // The buffer and its size are final only after the finish. The library allocated it with malloc,
  // hence the copy and the free.
  std::vector<uint8_t> bytes(buffer, buffer + size);
  free(buffer);
  return bytes;
}

}  // namespace ImageCodec
