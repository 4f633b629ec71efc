#include "platform/platform.h"

#include "engine/core/not_built.h"

void Platform::Boot(Options options) { NOT_BUILT(); }

void Platform::Shutdown() { NOT_BUILT(); }

auto Platform::DataFolder() -> const std::filesystem::path& {
  NOT_BUILT();
  static const std::filesystem::path none{};
  return none;
}

auto Platform::ServerUrl() -> const std::string& {
  NOT_BUILT();
  static const std::string none{};
  return none;
}
