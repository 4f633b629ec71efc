// The forms that stored data depends on byte for byte: compressed payloads, the string hash and enumeration names.
#pragma once

#include <stdexcept>

#include "engine/core/fields.h"
#include "server/protocol/message_json.h"

struct CloudSaveData;

struct PayloadError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct CompressedData {
  std::string data;
  FIELDS(data)
};

namespace Util {

// A payload is the Base64 of a little-endian 32-bit length followed by the gzipped bytes.
std::string CompressData(std::string_view data);
// Throws PayloadError for a damaged text, and for a length that the data could not hold.
std::string DecompressData(std::string_view text);

// These wrap the payload as {"data": ...}. Reading throws PayloadError or JsonError.
std::string CompressConfigData(std::string_view gameConfigJson);
std::string DecompressConfigData(std::string_view compressedConfig);
std::string CompressSaveData(const CloudSaveData& save);
CloudSaveData DecompressUserData(std::string_view text);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);  // Throws PayloadError.

// Saves and design tables hold these values, so the rule cannot change.
uint32_t Hash(std::string_view text);

// A reply of the game server. Throws MessageError.
template <class Message>
Message FromJSON(std::string_view json) {
  return MessageFromJson<Message>(json);
}
template <class Message>
Message FromJSON(const Message& ofThisType, std::string_view json) {
  return MessageFromJson<Message>(json);
}

int32_t ToEnumValue(const EnumNames& names, std::string_view text);

// A name, names joined by commas, or a number; the empty text is 0. Throws std::invalid_argument for anything else.
template <NamedEnum T>
T ToEnum(std::string_view text) {
  return static_cast<T>(ToEnumValue(NamesOf(T()), text));
}

}  // namespace Util
