#include "app/app_config.h"

#include "engine/core/not_built.h"

void AppConfigData::Init() { NOT_BUILT(); }

auto AppConfig::Instance() -> AppConfig* {
  NOT_BUILT();
  return {};
}

Task<> AppConfig::CheckSatoriUrl() {
  NOT_BUILT();
  return {};
}

void AppConfig::Init() { NOT_BUILT(); }
