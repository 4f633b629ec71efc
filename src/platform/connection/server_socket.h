// The real-time socket to the game server: procedures, chat and status calls, and the events that the server pushes.
//
// Operations throw ApiError when the server refuses, and ConnectionError when the socket is down or no answer comes.
// Handlers run on the main thread, and may close the socket, drop it or clear `events`.
#pragma once

#include <functional>
#include <map>

#include "engine/core/object.h"
#include "platform/connection/calls.h"
#include "platform/connection/reply.h"
#include "platform/connection/server_session.h"
#include "platform/connection/transport.h"

// Assign `{}` to unsubscribe from all of them.
struct SocketEvents {
  template <class Event>
  using Handler = std::function<void(const Event&)>;

  std::function<void()> connected;
  std::function<void()> closed;  // by either side, or after an error
  Handler<ConnectionError> error;
  Handler<api::StreamState> streamState;
  Handler<api::Notification> notification;
  Handler<api::ChannelMessage> channelMessage;
  Handler<api::ChannelPresenceEvent> channelPresence;
  Handler<api::StatusPresenceEvent> statusPresence;
  Handler<api::StreamPresenceEvent> streamPresence;
  Handler<api::MatchPresenceEvent> matchPresence;
  Handler<api::MatchState> matchState;
};

class ServerSocket : public Object {
 public:
  ServerSocket(std::shared_ptr<Transport> transport, std::string origin, int timeoutSeconds);

  // A connected socket lives until it is closed, whoever else holds it.
  Task<> Connect(ServerSessionPtr session, bool appearOnline, int connectTimeoutSeconds, std::string languageTag);
  // Fails the calls in flight. Does nothing on a socket that is not connected.
  void Close();
  bool IsConnected() const { return connected_; }

  // Returns the answer's text.
  Task<std::string> Rpc(std::string_view id, std::string payload);

  template <class Call>
  Task<typename Call::Reply> Send(const Call& call) {
    return wire::ReadReply<typename Call::Reply>(Exchange(Call::kName, ToJson(call)));
  }

  SocketEvents events;

 private:
  using Link = std::shared_ptr<SocketLink>;

  Task<std::string> Exchange(std::string name, std::string body);
  Task<> Listen(std::weak_ptr<SocketLink> link);
  void OnText(const std::string& text);
  void RaiseEvent(const wire::Envelope& frame);

  std::shared_ptr<Transport> transport_;
  std::string origin_;
  int timeoutSeconds_;
  Link link_;
  bool connected_ = false;
  int64_t lastCallId_ = 0;
  std::map<int64_t, std::optional<wire::Envelope>> replies_;  // one entry for each call in flight
};
