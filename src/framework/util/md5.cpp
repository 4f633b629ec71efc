/*
 * Computes an MD5 digest in one call. The input is copied and padded to whole 64-byte blocks, each
 * block is folded into four running 32-bit words, and those words are written out low byte first.
 * The two tables give every step of the folding its rotation and its added constant.
 */
#include "framework/util/md5.h"

#include <cmath>
#include <vector>

namespace {

constexpr std::array<uint32_t, 64> kShifts = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                              5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                              4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                              6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

// The integer parts of 2^32 times the sines of 1 to 64.
const std::array<uint32_t, 64> kSines = [] {
  std::array<uint32_t, 64> sines{};
  for (size_t i = 0; i < sines.size(); ++i)
    sines[i] = static_cast<uint32_t>(std::floor(std::abs(std::sin(static_cast<double>(i + 1))) * 4294967296.0));
  return sines;
}();

// The count must lie between 1 and 31, since shifting a 32-bit value by 32 is undefined; the table
// holds 4 to 23.
uint32_t RotateLeft(uint32_t value, uint32_t count) { return (value << count) | (value >> (32 - count)); }

}  // namespace

std::array<uint8_t, 16> Md5(std::string_view bytes) {
  std::vector<uint8_t> message(bytes.begin(), bytes.end());
  const uint64_t bitLength = static_cast<uint64_t>(message.size()) * 8;
  // This byte is added even when the length already fits, so 55 bytes fill one block but 56 bytes
  // need two. The bit length is taken before it because padding does not count.
  message.push_back(0x80);
  while (message.size() % 64 != 56) message.push_back(0);
  for (int i = 0; i < 8; ++i) message.push_back(static_cast<uint8_t>(bitLength >> (8 * i)));

  std::array<uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  for (size_t chunk = 0; chunk < message.size(); chunk += 64) {
    std::array<uint32_t, 16> words{};
    for (size_t i = 0; i < 16; ++i) {
      for (size_t b = 0; b < 4; ++b) words[i] |= static_cast<uint32_t>(message[chunk + i * 4 + b]) << (8 * b);
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (uint32_t i = 0; i < 64; ++i) {
      uint32_t f = 0, g = 0;
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        // The factors 5, 3 and 7 share no divisor with 16, so each round reads every word once in
        // its own order: 1, 6, 11 and so on here.
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      // The old d is held back because the next lines overwrite it. Likewise c must take the old b
      // before b changes.
      const uint32_t next = d;
      d = c;
      c = b;
      b += RotateLeft(a + f + kSines[i] + words[g], kShifts[i]);
      a = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
  }

  std::array<uint8_t, 16> digest{};
  for (size_t i = 0; i < 4; ++i) {
    for (size_t b = 0; b < 4; ++b) digest[i * 4 + b] = static_cast<uint8_t>(state[i] >> (8 * b));
  }
  return digest;
}
