// A local server behind a real socket on the loopback, served from the test's frames, for tests that go over the
// network.
#pragma once

#include <optional>

#include "engine/core/task.h"
#include "local_server/http_listener.h"
#include "local_server/local_server.h"

class ListenedServer {
 public:
  // Starts it, or starts it again on the same data and another port, as after a crash.
  void Start(local_server::ServerOptions options);
  uint16_t Port() const { return listener_->Port(); }

 private:
  Task<> Serve();

  std::optional<local_server::LocalServer> server_;
  std::optional<local_server::HttpListener> listener_;
  bool serving_ = false;
};
