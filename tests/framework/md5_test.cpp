// The digest against the published test values.
#include "framework/util/md5.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

std::string Hex(std::string_view bytes) {
  std::string text;
  for (const uint8_t byte : Md5(bytes)) text += fmt::format("{:02x}", byte);
  return text;
}

TEST(Md5Test, MatchesThePublishedDigests) {
  EXPECT_EQ(Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  // Longer than one block, and exactly one block's padding boundary.
  EXPECT_EQ(Hex(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
  EXPECT_EQ(Hex("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
            "57edf4a22be3c955ac49da2e2107b67a");
}

}  // namespace
