/*
 * Checks the packed text format, which is base64 around a four-byte length, lowest byte first, and
 * a gzip stream, along with the hash and the enumeration parser that live beside it. Damaged input
 * is made by unpacking a good payload, changing its bytes and packing it again.
 */
#include "framework/util/payload.h"

#include <gmock/gmock.h>

#include "engine/core/json.h"

namespace {

ENUM(Topping, Plain, Mint, Lemon, Honey = 4);

// Swaps the declared length and leaves the stream alone. A length of 2 is written as the bytes 2,
// 0, 0, 0. The payload must decode to at least four bytes.
std::string WithLength(const std::string& payload, uint32_t length) {
  std::string raw = Util::FromBase64(payload);
  for (int i = 0; i < 4; ++i) raw[i] = static_cast<char>(length >> 8 * i);
  return Util::ToBase64(raw);
}

TEST(Payload, RoundTripsAndBeginsWithTheLengthAndTheGzipMagic) {
  EXPECT_TRUE(Util::FromBase64(Util::CompressData("abc")).starts_with(std::string("\3\0\0\0\x1F\x8B\x08", 7)));
  for (const std::string& data : {std::string(), std::string("é\0\xFF", 4), std::string(5'000'000, 'a')}) {
    // EXPECT_TRUE keeps a failure from printing five million characters.
    EXPECT_TRUE(Util::DecompressData(Util::CompressData(data)) == data);
  }
  EXPECT_EQ(Util::DecompressConfigData(Util::CompressConfigData(R"({"a":1})")), R"({"a":1})");
}

TEST(Payload, TheDeclaredLengthDecidesTheSize) {
  const std::string payload = Util::CompressData("abcdef");
  EXPECT_EQ(Util::DecompressData(WithLength(payload, 2)), "ab");
  // Two bytes more than the stream holds are filled with zeros, whereas a million is refused
  // below.
  EXPECT_EQ(Util::DecompressData(WithLength(payload, 8)), std::string("abcdef\0\0", 8));
}

TEST(Payload, RefusesDamage) {
  const std::string payload = Util::CompressData("a massage and a cup of tea");
  const std::string raw = Util::FromBase64(payload);
  std::string flipped = raw;
  // Byte 20 lies beyond the four length bytes and gzip's ten-byte header, in the compressed data.
  flipped[20] ^= 1;
  for (const std::string& text :
       {std::string("not base64!!"), std::string("AAA="), WithLength(payload, 0x7FFFFFFF), WithLength(payload, -1),
        WithLength(payload, 1'000'000), Util::ToBase64(flipped), Util::ToBase64(raw.substr(0, 20))}) {
    EXPECT_THROW(Util::DecompressData(text), PayloadError) << text;
  }
  // Valid JSON without the expected content is a payload error, and text that is not JSON at all
  // is a JSON error.
  EXPECT_THROW(Util::DecompressConfigData("{}"), PayloadError);
  EXPECT_THROW(Util::DecompressConfigData("{"), JsonError);
}

TEST(Payload, HashesTheLowByteOfEachUtf16Unit) {
  EXPECT_EQ(Util::Hash(""), 0u);
  EXPECT_EQ(Util::Hash("abc"), 0xF355C740);
  // The letter is U+0101, whose low byte is 1, so different texts can share a hash.
  EXPECT_EQ(Util::Hash("ā"), Util::Hash("\1"));
  EXPECT_EQ(Util::Hash("🌸"), Util::Hash("\x3C\x38"));  // D83C DF38
}

TEST(Payload, ParsesEnumerationNamesListsAndNumbers) {
  EXPECT_EQ(Util::ToEnum<Topping>(""), Topping::Plain);
  EXPECT_EQ(Util::ToEnum<Topping>(" Lemon "), Topping::Lemon);
  // Names in a list are combined by bits: 1 and 4 give 5. A number is taken even if no name has
  // it, but names must match in case.
  EXPECT_EQ(ToInt(Util::ToEnum<Topping>("Mint, Honey")), 5);
  EXPECT_EQ(ToInt(Util::ToEnum<Topping>("7")), 7);
  EXPECT_THROW(Util::ToEnum<Topping>("mint"), std::invalid_argument);
}

}  // namespace
