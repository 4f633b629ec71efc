// Where the game server and its live-ops service are, and the keys that they ask for.
#pragma once

#include <string>

#include "engine/core/fields.h"

ENUM(ServerEnvironment, Sandbox, Staging, Production, Local);

struct EndpointSettings {
  std::string host;
  std::string protocol;
  int32_t port = 0;

  std::string Origin() const;  // "https://host:443"
  FIELDS(host, protocol, port)
};

struct HeroicServerSettings {
  HeroicServerSettings() = default;
  // From the settings. An endpoint without a host there is the platform's own server.
  explicit HeroicServerSettings(ServerEnvironment environment);

  EndpointSettings nakama;
  EndpointSettings satori;
  std::string nakamaHttpKey;
  std::string nakamaSocketKey;
  std::string nakamaEndpoint;
  std::string nakamaConsoleEndpoint;
  std::string nakamaConsoleAuth;
  std::string satoriApiKey;
  FIELDS(nakama, satori, nakamaHttpKey, nakamaSocketKey, nakamaEndpoint, nakamaConsoleEndpoint, nakamaConsoleAuth,
         satoriApiKey)
};
