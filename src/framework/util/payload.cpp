#include "framework/util/payload.h"

#include "engine/core/not_built.h"

std::string Util::CompressData(std::string_view data) {
  NOT_BUILT();
  return {};
}

std::string Util::DecompressData(std::string_view text) {
  NOT_BUILT();
  return {};
}

std::string Util::CompressConfigData(std::string_view gameConfigJson) {
  NOT_BUILT();
  return {};
}

std::string Util::DecompressConfigData(std::string_view compressedConfig) {
  NOT_BUILT();
  return {};
}

std::string Util::CompressSaveData(const CloudSaveData& save) {
  NOT_BUILT();
  return {};
}

std::string Util::ToBase64(std::string_view bytes) {
  NOT_BUILT();
  return {};
}

std::string Util::FromBase64(std::string_view text) {
  NOT_BUILT();
  return {};
}

uint32_t Util::Hash(std::string_view text) {
  NOT_BUILT();
  return {};
}

int32_t Util::ToEnumValue(const EnumNames& names, std::string_view text) {
  NOT_BUILT();
  return {};
}
