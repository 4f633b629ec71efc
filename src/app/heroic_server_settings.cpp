#include "app/heroic_server_settings.h"

#include "engine/core/not_built.h"

std::string EndpointSettings::Origin() const {
  NOT_BUILT();
  return {};
}

HeroicServerSettings::HeroicServerSettings(ServerEnvironment environment) { NOT_BUILT(); }
