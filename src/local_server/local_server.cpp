/*
 * Turns HTTP requests and socket frames into calls on the services, and their outcomes into
 * statuses. Handle sends a GET to Get and anything else to Route, which finds the route, has
 * Identify check what the caller shows and runs the handler. Connect registers a socket for a
 * player's session, and Receive finds and runs routes for its frames. These paths share Attempt,
 * which runs the work in a transaction and turns exceptions into answers. Events pushed meanwhile
 * wait until Flush sends them or, after a failure, Discard drops them.
 */
#include "local_server/local_server.h"

#include "engine/content/bundle.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "local_server/club_bingo.h"
#include "local_server/clubs.h"
#include "local_server/content_host.h"
#include "local_server/leaderboards.h"
#include "local_server/ledger.h"
#include "local_server/live_ops.h"
#include "local_server/status.h"
#include "platform/connection/secrets.h"
#include "platform/settings.h"

namespace local_server {
namespace {

constexpr std::string_view kConsoleStoragePath = "/v2/console/storage";

// Without the first test an unset key would match a header made from an empty login.
bool ShowsLogin(const wire::Request& request, const std::string& login) {
  return !login.empty() && SameSecret(request.authorization, wire::Basic(login));
}

// Not found and conflict are answers that a sound game meets every day.
bool IsRefusal(int status) {
  return status == HttpStatus::kBadRequest || status == HttpStatus::kUnauthorized || status == HttpStatus::kForbidden ||
         status == HttpStatus::kTooLarge;
}

// A call's name without its query, which may hold a key, and cut short.
std::string SafeToShow(std::string_view call) {
  // With no question mark find gives npos, so the limit decides. For example, /a?http_key=b is
  // shown as /a. A line break becomes a question mark, so a call cannot split a log line.
  constexpr size_t kLongest = 80;
  std::string shown(call.substr(0, std::min(call.find('?'), kLongest)));
  std::ranges::replace_if(shown, [](char c) { return c < ' ' || c > '~'; }, '?');
  return shown;
}

// Gives the caller that a route's access asks for, or throws. A key proves no player, so its
// Caller has an empty id; a session gives its subject. Access that needs a socket ends at the
// throw, as Route serves HTTP requests.
Caller Identify(const wire::Request& request, Access access, const ServerKeys& keys, Sessions& sessions) {
  const auto withKey = [](bool shown) {
    Require(shown, HttpStatus::kUnauthorized, "The key is wrong");
    return Caller{};
  };
  switch (access) {
    case Access::ServerKey: return withKey(ShowsLogin(request, keys.server));
    case Access::LiveOpsKey: return withKey(ShowsLogin(request, keys.liveOps));
    case Access::EitherKey: return withKey(ShowsLogin(request, keys.server) || ShowsLogin(request, keys.liveOps));
    case Access::ConsoleLogin: return withKey(ShowsLogin(request, keys.consoleLogin));
    case Access::HttpKey:
      return withKey(!keys.http.empty() && SameSecret(wire::QueryValue(request.target, "http_key"), keys.http));
    case Access::Player: return {sessions.Authorize(Sessions::kGameServer, request.authorization).subject};
    case Access::Identity: return {sessions.Authorize(Sessions::kLiveOps, request.authorization).subject};
    case Access::PlayerOnSocket: break;
  }
  throw ApiError(HttpStatus::kBadRequest, "The call needs the socket");
}

// The players' progress is in their games' own saves, and an account is found again by its login, so a damaged
// database is kept aside, for support to look into, and the server starts afresh.
Database OpenDatabase(const std::filesystem::path& file) {
  if (file.empty()) return Database(file);
  try {
    Database database(file);
    // The argument stops the check at the first problem; a sound database answers with the single
    // row ok.
    const auto verdict = database.QueryOne("PRAGMA quick_check(1)");
    if (verdict && verdict->Text(0) == "ok") return database;
    // Thrown to the handler just below, which also takes damage found on opening; other errors
    // leave the function and keep the server from starting.
    throw DamagedDatabaseError(verdict ? verdict->Text(0) : "it cannot be checked");
  } catch (const DamagedDatabaseError& error) {
    std::string_view reason = error.what();
    if (reason.starts_with(file.string() + ": ")) reason.remove_prefix(file.string().size() + 2);
    // The database object opened above was destroyed when the try block was left, so it no longer
    // holds the file.
    const std::filesystem::path aside = Database::KeepAside(file);
    Log::Warning("{} is damaged ({}); it is kept as {} and the server starts afresh", file.string(), reason,
                 aside.filename().string());
    return Database(file);
  }
}

}  // namespace

ServerOptions ServerOptions::Standard(const std::filesystem::path& dataFolder) {
  const std::filesystem::path content = Content::Folder();
  const auto key = [](std::string_view name) { return Settings::Text(fmt::format("servers.Production.{}", name)); };
  // The keys are positional: server, live-ops, HTTP, console. They are all text, so a swapped pair
  // would still compile. The settings have to be loaded before this runs, as main does.
  return {.databaseFile = dataFolder / "server.sqlite",
          .hostedFolder = content / "host",
          .content = ServerContent::Load(content),
          .keys = {key("nakamaSocketKey"), key("satoriApiKey"), key("nakamaHttpKey"), key("nakamaConsoleAuth")},
          .unixMilliseconds = [] { return WallClock::Now().UnixMilliseconds(); }};
}

// Each service makes its tables and adds its calls as it is built.
struct LocalServer::Services {
  // The order is binding: members are built from top to bottom and take references to those above
  // them, and they are destroyed in reverse, so none outlives what it uses.
  Context context;
  Status status{context};
  Sessions sessions{context};
  Accounts accounts{context, sessions};
  Storage storage{context, accounts};
  Notifications notifications{context};
  Friends friends{context, accounts, notifications};
  Chat chat{context, accounts, friends, notifications};
  Clubs clubs{context, accounts, chat, notifications};
  ClubBingo clubBingo{context};
  Leaderboards leaderboards{context, accounts, storage};
  Ledger ledger{context, accounts, storage, notifications};
  LiveOps liveOps{context, sessions};
};

LocalServer::LocalServer(ServerOptions options)
    : hostedFolder_(std::move(options.hostedFolder)),
      keys_(std::move(options.keys)),
      services_(new Services{
          {OpenDatabase(options.databaseFile), std::move(options.content), std::move(options.unixMilliseconds)}}) {}

// Defined here because the unique_ptr needs the whole of Services to delete it, and the header
// only declares it.
LocalServer::~LocalServer() = default;

wire::Response LocalServer::Handle(const wire::Request& request) {
  std::string playerId;
  wire::Response response = Attempt(std::string(wire::PathOf(request.target)), playerId,
                                    [&] { return request.method == "GET" ? Get(request) : Route(request, playerId); });
  // Sent after Attempt, when the transaction is over, so no client hears of a change that was not
  // kept.
  services_->context.sockets.Flush();
  return response;
}

LocalServer::SocketHandle LocalServer::Connect(const wire::Request& request, std::function<void(std::string)> send,
                                               std::function<void()> hangUp) {
  SocketHandle handle;
  Attempt(std::string(wire::kSocketPath), "", [&] {
    Require(wire::PathOf(request.target) == wire::kSocketPath, HttpStatus::kNotFound, "There is no socket here");
    const Sessions::Session session = services_->sessions.Authorize(Sessions::kGameServer, request.authorization);
    Socket& socket = services_->context.sockets.Add({session.subject, services_->accounts.Get(session.subject).username,
                                                     session.id, std::move(send), std::move(hangUp)});
    // The handle's deleter disconnects instead of freeing the socket, which the context's sockets
    // keep. The handle stays null if a check above throws.
    handle = SocketHandle(&socket, [this](Socket* gone) { Disconnect(*gone); });
    services_->notifications.WarnOtherDevices(socket);
    if (wire::QueryValue(request.target, "status") == "true") services_->friends.SetStatus(socket, "");
    return "";
  });
  services_->context.sockets.Flush();
  return handle;
}

void LocalServer::Receive(Socket& socket, const std::string& text) {
  // Declared outside the work because the reply needs the id even if a later check throws; the
  // same goes for the name, which a refusal's note shows.
  wire::Envelope call;
  std::string name = "a socket frame";
  const wire::Response response = Attempt(name, socket.userId, [&] {
    Require(text.size() <= wire::kMaxBodyBytes, HttpStatus::kTooLarge, "The frame is too large");
    call = wire::Parse<wire::Envelope>(text);
    name = call.name;
    // A socket can outlast its session, so this is asked for each frame.
    Require(services_->sessions.Exists(socket.sessionId), HttpStatus::kUnauthorized, "The session has ended");
    const Router::Route& route = services_->context.router.Find(call.name);
    // A socket proves a player and no key, so routes that ask for a key are closed to it.
    Require(route.access == Access::Player || route.access == Access::PlayerOnSocket, HttpStatus::kForbidden,
            "The call needs HTTP");
    return route.answer({socket.userId, &socket}, call.body);
  });
  // The reply goes out before the flush, so the caller gets its answer before the events that the
  // call pushed.
  socket.send(ToJson(wire::Envelope{.id = call.id, .status = response.status, .body = response.body}));
  services_->context.sockets.Flush();
  // Hanging up sends the client back to signing in. A frame without an id would leave it waiting for nothing.
  if (response.status == HttpStatus::kUnauthorized || call.id == 0) socket.hangUp();
}

std::vector<std::string> LocalServer::CallNames() const {
  std::vector<std::string> names;
  for (const auto& [name, route] : services_->context.router.Routes()) names.push_back(name);
  return names;
}

std::string LocalServer::Route(const wire::Request& request, std::string& playerId) {
  const std::string_view path = wire::PathOf(request.target);
  Require(request.method == "POST" && path.starts_with(wire::kCallPath), HttpStatus::kNotFound,
          "There is no such call");
  const Router::Route& route = services_->context.router.Find(std::string(path.substr(wire::kCallPath.size())));
  const Caller caller = Identify(request, route.access, keys_, services_->sessions);
  playerId = caller.id;
  Require(request.body.size() <= wire::kMaxBodyBytes, HttpStatus::kTooLarge, "The body is too large");
  return route.answer(caller, request.body);
}

std::string LocalServer::Get(const wire::Request& request) {
  const std::string_view path = wire::PathOf(request.target);
  if (path == kConsoleStoragePath) {
    // This page is not a route, so Identify does not guard it and the login is checked here. The
    // hosted files below ask for no login.
    Require(ShowsLogin(request, keys_.consoleLogin), HttpStatus::kUnauthorized, "The login is wrong");
    return MessageToJson(services_->storage.ListForConsole(wire::QueryValue(request.target, "user_id"),
                                                           wire::QueryValue(request.target, "collection")));
  }
  std::optional<std::string> file = path.starts_with('/') ? ReadFileBelow(hostedFolder_, path.substr(1)) : std::nullopt;
  Require(file.has_value(), HttpStatus::kNotFound, "There is no such file");
  return std::move(*file);
}

// A call that fails leaves nothing behind, neither rows nor events. Refusals are noted, so that an attempt on somebody
// else's account can be seen; a note names the call and the player, never a token, a key or a body.
wire::Response LocalServer::Attempt(const std::string& call, const std::string& playerId,
                                    const std::function<std::string()>& work) {
  wire::Response response;
  bool noted = true;
  try {
    services_->context.db.Transaction([&] { response.body = work(); });
    return response;
  } catch (const ExpiredToken& expired) {
    // Sessions run out in ordinary play, so this answer is not noted.
    response = {expired.status, expired.what()};
    noted = false;
  } catch (const ApiError& refusal) {
    response = {refusal.status, refusal.what()};
  } catch (const MessageError& error) {
    response = {HttpStatus::kBadRequest, error.what()};
  } catch (const JsonError&) {
    response = {HttpStatus::kBadRequest, "The body is not what the call takes"};
  } catch (const DatabaseError& failure) {
    // Such as a full disk: nothing was written, and the game asks again later.
    Log::Warning("The server could not keep what {} asked for: {}", SafeToShow(call), failure.what());
    response = {HttpStatus::kServerError, "The server cannot write just now"};
  } catch (const std::exception& failure) {
    // The details go to the log; the client gets a fixed text.
    Log::Error("The local server failed: {}", failure.what());
    response = {HttpStatus::kServerError, "The server failed"};
  }
  // Events queued by the failed work must go before the caller of Attempt flushes, or clients
  // would hear of changes that were undone.
  services_->context.sockets.Discard();
  if (noted && IsRefusal(response.status)) {
    Log::Warning("The server refused {}{}{}: {} {}", SafeToShow(call), playerId.empty() ? "" : " by ", playerId,
                 response.status, response.body);
  }
  return response;
}

void LocalServer::Disconnect(Socket& socket) {
  // Chat and friends come first because they still use the socket that Remove takes away. The
  // missing status differs from the empty one that Connect can set. No Handle or Receive surrounds
  // this, so it flushes for itself what the leaving pushed.
  services_->chat.LeaveAll(socket);
  services_->friends.SetStatus(socket, std::nullopt);
  services_->context.sockets.Remove(socket);
  services_->context.sockets.Flush();
}

}  // namespace local_server
