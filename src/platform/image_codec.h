// Pictures as the files of a phone: JPEG for the profile pictures that the social network hands over.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace ImageCodec {

// Baseline JPEG; empty for an empty picture.
std::vector<uint8_t> EncodeJpeg(const Bitmap& picture, int quality = 90);

}  // namespace ImageCodec
