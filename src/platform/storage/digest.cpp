#include "platform/storage/digest.h"

#include <zlib.h>

namespace Digest {

// A CRC-32, as zlib computes it: a change confined to 32 bits in a row, which any one character is, always changes it,
// and other damage goes unseen once in four billion times.
std::string Of(std::string_view text) {
  const uLong crc = crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(text.data()), text.size());
  return fmt::format("{:08x}", crc);
}

}  // namespace Digest
