#include "platform/storage/preferences.h"

#include "engine/core/not_built.h"

void Preferences::Open(const std::filesystem::path& file) { NOT_BUILT(); }

void Preferences::Close() { NOT_BUILT(); }

bool Preferences::HasKey(std::string_view key) {
  NOT_BUILT();
  return {};
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  NOT_BUILT();
  return {};
}

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) {
  NOT_BUILT();
  return {};
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
  NOT_BUILT();
  return {};
}

bool Preferences::SetInt(std::string_view key, int32_t value) {
  NOT_BUILT();
  return {};
}

bool Preferences::DeleteKey(std::string_view key) {
  NOT_BUILT();
  return {};
}

bool Preferences::DeleteAll() {
  NOT_BUILT();
  return {};
}
