// What carries calls to the servers: the network, or a function call into the embedded server.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "platform/connection/wire.h"

// One socket. Nothing blocks and nothing calls back: its owner polls it once a frame. Destroying it closes it.
class SocketLink {
 public:
  enum class State { Connecting, Open, Closed };

  virtual ~SocketLink() = default;
  virtual State Poll() = 0;
  virtual void Send(std::string text) = 0;
  // The oldest text not yet taken. Texts that arrived before the socket closed can still be taken.
  virtual std::optional<std::string> Receive() = 0;
};

class Transport {
 public:
  virtual ~Transport() = default;

  // `origin` is "scheme://host:port". Answers on a later frame, with any status; throws ConnectionError otherwise.
  virtual Task<wire::Response> Send(std::string origin, wire::Request request, int timeoutSeconds) = 0;
  virtual std::unique_ptr<SocketLink> Dial(const std::string& origin, const wire::Request& request) = 0;

  // The transport that new clients use: the network, unless another was set.
  static std::shared_ptr<Transport> Current();
  static void SetCurrent(std::shared_ptr<Transport> transport);
};
