#include "framework/util/string_extensions.h"

#include "engine/core/not_built.h"

bool IsNullOrWhiteSpace(std::string_view text) {
  NOT_BUILT();
  return {};
}

auto TrimOrNullify(std::string_view text) -> std::optional<std::string> {
  NOT_BUILT();
  return {};
}

std::string TruncateLongString(std::string_view str, int maxLength) {
  NOT_BUILT();
  return {};
}

bool IsValidEmail(std::string_view text) {
  NOT_BUILT();
  return {};
}

bool TryParseVersionNumber(std::string_view versionString, int& version) {
  NOT_BUILT();
  return {};
}

std::string TrySmallProductId(std::string_view productId) {
  NOT_BUILT();
  return {};
}
