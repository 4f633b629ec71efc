// Carries calls over real HTTP and WebSocket, with TLS for an https server.
#pragma once

#include "platform/connection/transport.h"

class NetworkTransport final : public Transport {
 public:
  Task<wire::Response> Send(std::string origin, wire::Request request, int timeoutSeconds) override;
  std::unique_ptr<SocketLink> Dial(const std::string& origin, const wire::Request& request) override;
};
