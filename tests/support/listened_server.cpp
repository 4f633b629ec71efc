#include "support/listened_server.h"

#include <thread>

void ListenedServer::Start(local_server::ServerOptions options) {
  listener_.reset();
  server_.emplace(std::move(options));
  listener_.emplace(*server_, 0);
  if (!std::exchange(serving_, true)) Detach(Serve());
}

Task<> ListenedServer::Serve() {
  for (;; co_await NextFrame()) {
    listener_->Poll();
    // Virtual time would otherwise reach every time-out before the network has had its turn.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}
