// The players who are connected right now, and the events on their way to them.
#pragma once

#include <functional>
#include <list>
#include <optional>
#include <set>

#include "engine/core/json.h"
#include "platform/connection/records.h"
#include "platform/connection/wire.h"

namespace local_server {

struct Socket {
  std::string userId;
  std::string username;
  std::string sessionId;
  // Neither may call back into the server.
  std::function<void(std::string)> send;
  std::function<void()> hangUp;

  std::optional<std::string> status;  // none while the player appears offline
  std::set<std::string> followedUsers;
  struct Membership {
    bool persistent = true;
    bool hidden = false;
  };
  std::map<std::string, Membership> channels;

  api::Presence Presence() const { return {userId, username, status.value_or("")}; }
};

class Sockets {
 public:
  using Filter = std::function<bool(const Socket&)>;

  Socket& Add(Socket socket) { return all_.emplace_back(std::move(socket)); }
  void Remove(const Socket& socket);
  std::vector<Socket*> Where(const Filter& filter);

  // Events wait for Flush, so that nobody hears of a change that is then rolled back.
  template <class Event>
  void Push(const Filter& to, const Event& event) {
    const std::string text = ToJson(wire::Envelope{.name = Event::kName, .body = ToJson(event)});
    for (const Socket* socket : Where(to)) outbox_.emplace_back(socket, text);
  }
  void Flush();
  void Discard() { outbox_.clear(); }

  static Filter Of(std::string userId);

 private:
  std::list<Socket> all_;
  std::vector<std::pair<const Socket*, std::string>> outbox_;
};

}  // namespace local_server
