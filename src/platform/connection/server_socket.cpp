/*
 * Runs one WebSocket link at a time for calls and pushed events. Connect dials, waits until the
 * link is open and detaches Listen, which reads the link frame by frame and hands each text to
 * OnText. That stores a reply for the Exchange waiting under its id, or raises an event when the
 * id is 0. link_ owns the link and the coroutines keep weak pointers, so resetting it ends their
 * waiting.
 */
#include "platform/connection/server_socket.h"

#include "engine/core/frame.h"
#include "platform/web/network.h"
#include "platform/web/url.h"

namespace {

// Takes a copy of the handler, which may unsubscribe itself. Its failure must not take the socket down.
template <class Handler, class... Arguments>
void Raise(Handler handler, const Arguments&... arguments) {
  if (handler) Guarded([&] { handler(arguments...); });
}

// Without a network the link counts as closed, whatever it would report itself.
SocketLink::State Poll(SocketLink& link) { return Network::IsAvailable() ? link.Poll() : SocketLink::State::Closed; }

template <class Event>
void RaiseIfNamed(const SocketEvents::Handler<Event>& handler, const wire::Envelope& frame) {
  // The body is parsed before Raise is entered, so a damaged one reaches the catch in OnText and
  // is not swallowed as a handler's failure.
  if (frame.name == Event::kName) Raise(handler, wire::Parse<Event>(frame.body));
}

}  // namespace

ServerSocket::ServerSocket(std::shared_ptr<Transport> transport, std::string origin, int timeoutSeconds)
    : transport_(std::move(transport)), origin_(std::move(origin)), timeoutSeconds_(timeoutSeconds) {}

Task<> ServerSocket::Connect(ServerSessionPtr session, bool appearOnline, int connectTimeoutSeconds,
                             std::string languageTag) {
  if (!session) throw ConnectionError("Not signed in");
  if (connected_) co_return;

  const std::string target =
      fmt::format("{}?status={}&lang={}", wire::kSocketPath, appearOnline, Url::Escape(languageTag));
  link_ = transport_->Dial(origin_,
                           {.method = "GET", .target = target, .authorization = wire::Bearer(session->AuthToken())});
  // Expires when Close resets link_ or another Connect replaces it.
  const std::weak_ptr<SocketLink> attempt = link_;

  const double deadline = Frame::RealTime() + connectTimeoutSeconds;
  auto state = SocketLink::State::Connecting;
  while (state == SocketLink::State::Connecting && Frame::RealTime() < deadline) {
    co_await NextFrame();
    // Must come before link_ is used: after the wait it may be null or hold another attempt's
    // link.
    if (attempt.expired()) throw ConnectionError("The socket was closed while connecting");
    state = Poll(*link_);
  }
  // Running out of time also ends here, with the state still Connecting.
  if (state != SocketLink::State::Open) {
    link_.reset();
    throw ConnectionError("The socket could not connect");
  }
  connected_ = true;
  // Listen waits a frame before it reads, so the connected handler runs before any pushed event.
  Detach(Listen(link_));
  Raise(events.connected);
}

void ServerSocket::Close() {
  // A handler may drop the last outside reference, and the object must last until this method is
  // done.
  const Ref<ServerSocket> keepAlive(this);
  link_.reset();
  // The flag is cleared before the handler runs, so a Close from inside it raises nothing more.
  // Closing during an attempt to connect raises nothing either.
  if (std::exchange(connected_, false)) Raise(events.closed);
}

Task<std::string> ServerSocket::Rpc(std::string_view id, std::string payload) {
  return Exchange(fmt::format("{}{}", wire::kProcedurePrefix, id), std::move(payload));
}

Task<std::string> ServerSocket::Exchange(std::string name, std::string body) {
  if (!connected_) throw ConnectionError("The socket is not connected");
  // Ids start at 1, because 0 marks a pushed event.
  const int64_t id = ++lastCallId_;
  link_->Send(ToJson(wire::Envelope{.id = id, .name = name, .body = std::move(body)}));

  // Creates the empty entry that OnText fills. Nothing is awaited since the send, so Listen cannot
  // have read the reply yet. References into a std::map stay valid while other calls add and
  // remove theirs.
  const std::optional<wire::Envelope>& reply = replies_[id];
  const std::weak_ptr<SocketLink> link = link_;
  const double deadline = Frame::RealTime() + timeoutSeconds_;
  while (!reply && !link.expired() && Frame::RealTime() < deadline) co_await NextFrame();

  // Takes the entry out however the wait ended. A reply that has arrived counts even if the link
  // closed in the same frame.
  const std::optional<wire::Envelope> answer = std::move(replies_.extract(id).mapped());
  if (!answer) throw ConnectionError(link.expired() ? "The socket was closed" : "The call timed out");
  if (answer->status != HttpStatus::kOk) throw ApiError(answer->status, answer->body);
  co_return answer->body;
}

// Any handler can close the socket, and even connect it anew, so the link is looked at again after each.
Task<> ServerSocket::Listen(std::weak_ptr<SocketLink> link) {
  for (co_await NextFrame(); !link.expired(); co_await NextFrame()) {
    const SocketLink::State state = Poll(*link_);
    while (!link.expired()) {
      const std::optional<std::string> text = link_->Receive();
      if (!text) break;
      OnText(*text);
    }
    // Acts on the closed state only after the waiting texts are read, so what came before the end
    // is still delivered.
    if (!link.expired() && state == SocketLink::State::Closed) Close();
  }
}

void ServerSocket::OnText(const std::string& text) {
  try {
    wire::Envelope frame = wire::Parse<wire::Envelope>(text);
    if (frame.id == 0) return RaiseEvent(frame);
    // A reply that comes after its call gave up finds no entry.
    if (const auto waiting = replies_.find(frame.id); waiting != replies_.end()) waiting->second = std::move(frame);
  } catch (const JsonError&) {
    // The error handler may close the socket or connect it anew. The weak pointer tells whether
    // the faulty link is still in use, so that a new one is not closed in its place.
    const std::weak_ptr<SocketLink> link = link_;
    Raise(events.error, ConnectionError("The server sent a frame that cannot be read"));
    if (!link.expired()) Close();
  }
}

// A frame whose name fits none of these is dropped without an error.
void ServerSocket::RaiseEvent(const wire::Envelope& frame) {
  RaiseIfNamed(events.streamState, frame);
  RaiseIfNamed(events.notification, frame);
  RaiseIfNamed(events.channelMessage, frame);
  RaiseIfNamed(events.channelPresence, frame);
  RaiseIfNamed(events.statusPresence, frame);
  RaiseIfNamed(events.streamPresence, frame);
  RaiseIfNamed(events.matchPresence, frame);
  RaiseIfNamed(events.matchState, frame);
}
