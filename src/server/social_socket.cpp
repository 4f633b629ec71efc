/*
 * Owns the real-time socket to the game server: connects it, routes its events, drops it and calls
 * the server's procedures over it. Messages and notifications pass through pending queues, while
 * presence events go straight to the game's handlers. CallProcedure relies on EnsureSocket, which
 * runs a session check when the socket is down. A close, an error and a failed connect all end in
 * CleanUpSocket, which clears `initialized`.
 */
#include "app/app_config.h"
#include "app/g.h"
#include "server/social_calls.h"

namespace {

constexpr int kConnectTimeoutSeconds = 30;
constexpr auto kLanguageTag = "en";

// Looks the handler up at each event, since the game registers its own after the first connection.
template <class Handler>
auto ForwardTo(const Handler& handler) {
  // Holds a reference to the manager's member, not a copy, so a handler set later by Finalize is
  // seen. An event that finds none is dropped, not queued.
  return [&handler](const auto& event) {
    if (handler) handler(event);
  };
}

}  // namespace

bool SocialManager::Finalize(OnMessageReceived onMessageReceived, OnNotificationReceived onNotificationReceived,
                             OnChannelPresence channelPresence, OnStatusPresence statusPresence,
                             OnStreamPresence streamPresence, OnMatchState matchState, OnMatchPresence matchPresence) {
  // Nothing is delivered here. What has been waiting gets its turn at the next HandlePendingData.
  pendingMessages.handler = std::move(onMessageReceived);
  pendingNotifications.handler = std::move(onNotificationReceived);
  onChannelPresence = std::move(channelPresence);
  onStatusPresence = std::move(statusPresence);
  onStreamPresence = std::move(streamPresence);
  onMatchState = std::move(matchState);
  onMatchPresence = std::move(matchPresence);
  return true;
}

void SocialManager::Update() {
  if (initialized) HandlePendingData();
}

void SocialManager::HandlePendingData() {
  pendingNotifications.Retry();
  pendingMessages.Retry();
}

bool SocialManager::IsSocketValid() const { return socket && socket->IsConnected(); }

void SocialManager::CreateSocket() {
  socket = nakamaClient->NewSocket();
  socket->events = {
      .closed = [this] { CleanUpSocket(); },
      .error = [this](const ConnectionError&) { CleanUpSocket(); },
      .streamState =
          [this](const api::StreamState& stream) {
            // A stream state carries a whole NotificationData as JSON, and joins the same queue as
            // ordinary notifications.
            const auto notification = FromJson<NotificationData>(stream.state);
            if (!notification) return Log::Warning("Dropped a stream state that cannot be read");
            pendingNotifications.Deliver(*notification);
          },
      .notification =
          [this](const api::Notification& notification) {
            // `messages` stays empty for the game's handler to fill. The code is cast from the
            // server's number: -2 becomes FriendRequest.
            pendingNotifications.Deliver({.id = notification.id,
                                          .senderId = notification.senderId,
                                          .data = notification.content,
                                          .code = static_cast<NotificationCode>(notification.code)});
          },
      .channelMessage = [this](const api::ChannelMessage& message) { pendingMessages.Deliver(message); },
      .channelPresence = ForwardTo(onChannelPresence),
      .statusPresence = ForwardTo(onStatusPresence),
      .streamPresence = ForwardTo(onStreamPresence),
      .matchPresence = ForwardTo(onMatchPresence),
      .matchState = [this](const api::MatchState& state) { ReceiveMatchState(state); },
  };
}

Task<> SocialManager::ConnectSocket(RequestHandlePtr handle, bool shouldDisconnectFirst) {
  // CloseSocket leaves `socket` null, so a new one is built below. Without it, an existing socket
  // object is connected again.
  if (shouldDisconnectFirst) CloseSocket();
  if (!socket) CreateSocket();
  try {
    co_await socket->Connect(nakamaSession, /*appearOnline=*/false, kConnectTimeoutSeconds, kLanguageTag);
  } catch (const std::runtime_error&) {
    // A socket that failed to connect is not kept, so the next attempt starts with a new one.
    CleanUpSocket();
    handle->Fail();
  }
}

void SocialManager::CloseSocket() {
  // The test matters: CleanUpSocket clears `initialized` and retries the queues even when there is
  // no socket.
  if (socket) CleanUpSocket();
}

// Nothing reconnects by itself: the next call over the socket does. The socket goes before the queues get their last
// turn, because a handler may make that call.
void SocialManager::CleanUpSocket() {
  // The local reference keeps the socket alive until it is closed. Its events are emptied first,
  // so that closing it cannot call back into this method.
  if (const Ref<ServerSocket> dropped = std::exchange(socket, nullptr)) {
    dropped->events = {};
    dropped->Close();
  }
  initialized = false;
  HandlePendingData();
}

Task<bool> SocialManager::EnsureSocket(RequestHandlePtr handle) {
  if (handle->Failed()) co_return false;
  if (!IsSocketValid()) co_await CheckAndInitializeSession(handle, false);
  // The check may end without a usable socket, so the socket itself is tested again and its
  // absence fails the handle.
  if (!IsSocketValid()) handle->Fail();
  co_return !handle->Failed();
}

Task<std::string> SocialManager::CallProcedure(RequestHandlePtr handle, std::string rpcId, std::string payload,
                                               SocialStatusCode refusal) {
  // Tested before EnsureSocket, whose false would otherwise put "cannot be reached" on a handle
  // that had failed earlier for another reason.
  if (handle->Failed()) co_return "";
  if (!co_await EnsureSocket(handle)) {
    // Keeps a more exact error if the session check has left one.
    if (handle->error.empty()) handle->error = "the game server cannot be reached";
    co_return "The game server cannot be reached";
  }
  try {
    co_return co_await socket->Rpc(rpcId, payload);
  } catch (const ApiError& error) {
    // A refusal returns an empty string and sets `refused`, so a caller can tell it from a lost
    // connection, which returns the error's text instead.
    handle->code = refusal;
    handle->refused = true;
    handle->error = fmt::format("{} refused with {}: {}", rpcId, error.status, error.what());
    co_return "";
  } catch (const std::runtime_error& error) {
    handle->Fail();
    handle->error = fmt::format("{}: {}", rpcId, error.what());
    co_return error.what();
  }
}

Task<std::string> SocialManager::SocketRPC(RequestHandlePtr handle, std::string rpcId, std::string payload) {
  // Offline, the failed handle makes CallProcedure return at its first test, without trying to
  // reconnect.
  if (!G::internetAvailable) handle->Fail();
  return CallProcedure(handle, std::move(rpcId), std::move(payload));
}

Task<std::string> SocialManager::ClientRPC(RequestHandlePtr handle, std::string rpcId, std::string payload) {
  if (handle->Failed()) co_return "";
  const std::string httpKey = AppConfig::Instance()->GetNakamaSettings().nakamaHttpKey;
  // An empty string stands for a failure as well as for an empty reply; the handle tells which.
  co_return (co_await ReplyOrFail(handle, nakamaClient->Rpc(httpKey, rpcId, payload))).value_or("");
}
