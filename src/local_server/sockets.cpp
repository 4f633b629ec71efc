/*
 * Keeps the queue of events in step with the list of sockets that it points into.
 */
#include "local_server/sockets.h"

namespace local_server {

void Sockets::Remove(const Socket& socket) {
  // Queued events hold bare pointers into all_, so they go before the socket does; Flush would
  // otherwise send through a dangling one.
  std::erase_if(outbox_, [&](const auto& event) { return event.first == &socket; });
  all_.remove_if([gone = &socket](const Socket& other) { return &other == gone; });
}

std::vector<Socket*> Sockets::Where(const Filter& filter) {
  std::vector<Socket*> found;
  for (Socket& socket : all_) {
    if (filter(socket)) found.push_back(&socket);
  }
  return found;
}

void Sockets::Flush() {
  // The queue is already empty when the first text goes out.
  for (auto& [socket, text] : std::exchange(outbox_, {})) socket->send(std::move(text));
}

Sockets::Filter Sockets::Of(std::string userId) {
  return [userId = std::move(userId)](const Socket& socket) { return socket.userId == userId; };
}

}  // namespace local_server
