/*
 * Reads the server endpoints for an environment from the settings and fills the gaps with the
 * platform's own server, leaving the defaults when the environment has no entry.
 */
#include "app/heroic_server_settings.h"

#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/web/url.h"

namespace {

// Replaces the whole endpoint, so a protocol or port given without a host is discarded.
void DefaultToOwnServer(EndpointSettings& endpoint) {
  if (!endpoint.host.empty()) return;
  const Url server = Url::Parse(Platform::ServerUrl()).value();
  endpoint = {server.host, server.scheme, server.port};
}

}  // namespace

std::string EndpointSettings::Origin() const {
  return fmt::format("{}://{}:{}", protocol, host.substr(0, host.find('/')), port);
}

HeroicServerSettings::HeroicServerSettings(ServerEnvironment environment) {
  // Staging has no entry of its own and shares the one for Production.
  if (environment == ServerEnvironment::Staging) environment = ServerEnvironment::Production;
  const Json& settings = Settings::Find("servers." + EnumName(environment));
  if (settings.IsNull()) return;

  FromJsonOverwrite(settings.Dump(), *this);
  DefaultToOwnServer(nakama);
  DefaultToOwnServer(satori);
  // The order matters: the endpoint needs the host filled in above, and the console falls back on
  // the endpoint.
  if (nakamaEndpoint.empty()) nakamaEndpoint = nakama.Origin();
  if (nakamaConsoleEndpoint.empty()) nakamaConsoleEndpoint = nakamaEndpoint;
}
