/*
 * Packs bytes into compressed text and back, and computes the hash and enumeration values.
 * Compression puts the original length before the gzip stream and encodes both as Base64;
 * decompression undoes this in reverse and uses the length to size its output. The config
 * functions add a JSON wrapper around the same path. Hash and ToEnumValue stand apart from it and
 * share no state with it.
 */
#include "framework/util/payload.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <bit>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kLengthBytes = 4;
// Adding 16 makes zlib write and expect a gzip header and trailer instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
// The length comes from outside. Deflate cannot shrink by more than this ratio, and no payload of ours nears the cap.
constexpr size_t kBestDeflateRatio = 1032;
constexpr size_t kMaxLength = 256 << 20;

// -1 marks a byte that is no digit. That includes '=', so padding in the middle of a text is
// refused.
constexpr std::array<int8_t, 256> kBase64Values = [] {
  std::array<int8_t, 256> values;
  values.fill(-1);
  for (size_t i = 0; i < kBase64Digits.size(); ++i)
    values[static_cast<uint8_t>(kBase64Digits[i])] = static_cast<int8_t>(i);
  return values;
}();

// The stream keeps bare pointers, so both buffers must outlive its use, and the output must
// already have its full size.
void Connect(z_stream& stream, std::string_view input, std::string& output) {
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = reinterpret_cast<Bytef*>(output.data());
  stream.avail_out = static_cast<uInt>(output.size());
}

std::string Gzip(std::string_view data) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY);
  // deflateBound gives the most that a single finishing call can need, so no loop is required. The
  // surplus is cut off afterwards.
  std::string packed(deflateBound(&stream, data.size()), '\0');
  Connect(stream, data, packed);
  const int result = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  // The stream is released before the result is checked, so the throw leaks nothing.
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw PayloadError("the data cannot be compressed");
  return packed;
}

// Exactly `length` bytes: what lies beyond is not read, and what is short stays zero.
std::string Gunzip(std::string_view packed, size_t length) {
  std::string data(length, '\0');
  if (length == 0) return data;
  z_stream stream{};
  inflateInit2(&stream, kGzipWindowBits);
  Connect(stream, packed, data);
  const int result = inflate(&stream, Z_FINISH);
  inflateEnd(&stream);
  // A full output buffer means the stream holds more than was asked for, which is accepted. The
  // same result with room left means the input ended early, which is damage.
  const bool cutAtLength = result == Z_BUF_ERROR && stream.avail_out == 0;
  if (result != Z_STREAM_END && !cutAtLength) throw PayloadError("the payload's data is damaged");
  return data;
}

// The low byte of each UTF-16 unit of a UTF-8 text.
std::vector<uint8_t> LowBytesOfUnits(std::string_view text) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i++]);
    // The leading ones of the first byte give the length of the sequence, and the mask strips
    // them. For C3 A9 there are two, so 3 is shifted by six and joined with 0x29 to give 0xE9.
    const int leadingOnes = std::countl_one(lead);
    uint32_t character = lead & (0x7Fu >> leadingOnes);
    for (int more = leadingOnes - 1; more > 0 && i < text.size(); --more)
      character = character << 6 | (text[i++] & 0x3F);
    // A character above 0xFFFF takes two UTF-16 units, so it adds two bytes: U+1F600 gives 0x3D,
    // then 0x00.
    if (character > 0xFFFF) bytes.push_back(static_cast<uint8_t>((character - 0x10000) >> 10));
    bytes.push_back(static_cast<uint8_t>(character));
  }
  return bytes;
}

}  // namespace

std::string Util::ToBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  uint32_t bits = 0;
  int count = 0;
  for (const char byte : bytes) {
    // Used bits stay in the upper part and drift out; the mask at each lookup hides them.
    bits = bits << 8 | static_cast<uint8_t>(byte);
    for (count += 8; count >= 6; count -= 6) text += kBase64Digits[bits >> (count - 6) & 63];
  }
  // Two or four leftover bits are filled up with zeros on the right. The single byte 0x41 leaves
  // 01, which becomes 010000, so the text is "QQ==".
  if (count > 0) text += kBase64Digits[bits << (6 - count) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::string Util::FromBase64(std::string_view text) {
  text = Trim(text);
  if (text.size() % 4 != 0) throw PayloadError("the text is not Base64");
  // At most two signs come off; a third fails the digit lookup below.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

  // Four digits give three bytes, three give two and two give one, which is exactly what the loop
  // writes.
  std::string bytes(text.size() * 3 / 4, '\0');
  char* out = bytes.data();
  uint32_t bits = 0;
  int count = 0;
  for (const char digit : text) {
    const int value = kBase64Values[static_cast<uint8_t>(digit)];
    if (value < 0) throw PayloadError("the text is not Base64");
    bits = bits << 6 | value;
    // A byte leaves as soon as eight bits are there: after two digits, 12 bits are held, the top 8
    // go out and 4 wait.
    if ((count += 6) >= 8) *out++ = static_cast<char>(bits >> (count -= 8));
  }
  return bytes;
}

std::string Util::CompressData(std::string_view data) {
  std::string length;
  for (size_t i = 0; i < kLengthBytes; ++i) length += static_cast<char>(data.size() >> 8 * i);
  return ToBase64(length + Gzip(data));
}

std::string Util::DecompressData(std::string_view text) {
  const std::string raw = FromBase64(text);
  if (raw.size() < kLengthBytes) throw PayloadError("the payload has no length");
  size_t length = 0;
  // Going through uint8_t keeps a negative char from setting the higher bytes of the length.
  for (size_t i = 0; i < kLengthBytes; ++i) length |= size_t{static_cast<uint8_t>(raw[i])} << 8 * i;

  const std::string_view packed = std::string_view(raw).substr(kLengthBytes);
  // This must come before Gunzip, which allocates the claimed length at once. 100 packed bytes may
  // claim at most 103,200.
  if (length > std::min(kMaxLength, packed.size() * kBestDeflateRatio)) {
    throw PayloadError("the payload claims an impossible length");
  }
  return Gunzip(packed, length);
}

std::string Util::CompressConfigData(std::string_view gameConfigJson) {
  return ToJson(CompressedData{CompressData(gameConfigJson)});
}

std::string Util::DecompressConfigData(std::string_view compressedConfig) {
  CompressedData wrapper;
  FromJsonOverwrite(compressedConfig, wrapper);
  return DecompressData(wrapper.data);
}

uint32_t Util::Hash(std::string_view text) {
  constexpr uint32_t kMultiplier = 0x811C9DC5;
  uint32_t hash = 0;
  // The multiplication comes before the exclusive or and wraps at 32 bits; changing either changes
  // the stored values. The empty text gives 0, and "A" gives 65.
  for (const uint8_t byte : LowBytesOfUnits(text)) hash = hash * kMultiplier ^ byte;
  return hash;
}

int32_t Util::ToEnumValue(const EnumNames& names, std::string_view text) {
  if (text.empty()) return 0;
  // A number is taken without a check against the names. One outside the 32-bit range goes on to
  // the name lookup.
  if (const auto number = ParseInteger(Trim(text)); number && std::in_range<int32_t>(*number)) {
    return static_cast<int32_t>(*number);
  }
  int32_t combined = 0;
  for (const std::string& name : Split(text, ',')) {
    const std::optional<int32_t> value = names.ValueOf(Trim(name));
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" names no value", text));
    // Names combine as flags: values 1 and 4 give 5. One unknown name fails the whole text.
    combined |= *value;
  }
  return combined;
}
