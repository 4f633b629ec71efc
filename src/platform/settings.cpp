#include "platform/settings.h"

#include "engine/core/not_built.h"

void Settings::Load(const std::filesystem::path& overrides) { NOT_BUILT(); }

void Settings::Clear() { NOT_BUILT(); }

auto Settings::Find(std::string_view path) -> const Json& {
  NOT_BUILT();
  static const Json none{};
  return none;
}

std::string Settings::Text(std::string_view path) {
  NOT_BUILT();
  return {};
}
