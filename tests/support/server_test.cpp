/*
 * Starts an embedded server with small fixed content and signs players in on it, each with a
 * client, a session and a connected socket. What a socket receives is gathered in its player's
 * lists for the tests to read. The helpers below send procedures through that socket and turn a
 * refusal into a status number.
 */
#include "support/server_test.h"

// Options reads the temporary folder, which the base fixture has already set up by the time this
// member is initialised.
ServerTest::ServerTest() : server(local_server::EmbeddedServer::Start(Options())) {}

ServerTest::~ServerTest() {
  // The sockets are closed while the players still exist, because their handlers write into them.
  // A player whose sign-in failed midway may have no socket.
  for (const Player& player : players_) {
    if (player.socket) player.socket->Close();
  }
}

local_server::ServerOptions ServerTest::Options() const {
  constexpr int64_t kDay = 24 * 60 * 60;
  // The content covers contrasting cases: a tournament tier with a promotion range and one
  // without, a promo code with no end and one that ended in 2001. The server's clock is the same
  // WallClock that stamps the weekly event.
  return {.hostedFolder = tempFolder / "host",
          .content = {.configs = {{"onlineConfigAndroid", "one", R"({"configId":"one"})"}},
                      .liveEvents = {{"weekly", "{}", WallClock::Now().UnixSeconds(), 2 * kDay, 7 * kDay}},
                      .experiments = {{"pricing", {"cheap", "dear"}}},
                      .flags = {{"snow", "true"}},
                      .bingoSets = {"spa", "forest"},
                      .tournaments = R"({"tiersConfig": [
                      {"tier": "amateur", "maxSize": 2, "promotionRangePercentage": 50}, {"tier": "veteran", "maxSize": 2}]})",
                      .promos = R"({"data": [{"code": "HELLO"}, {"code": "OLD", "endTime": "2001-01-01T00:00:00Z"}]})",
                      .settings = R"({"data": [{"version": "1.0", "forceUpdateAndroid": true}]})"},
          .keys = {"server key", "live-ops key", "http key", "root:console"},
          .unixMilliseconds = [] { return WallClock::Now().UnixMilliseconds(); }};
}

// SignIn gets its client from here, so an override changes the connection of every player.
Ref<ServerClient> ServerTest::NewClient(std::string key) {
  return New<ServerClient>("http", "embedded", 80, std::move(key));
}

ServerTest::Player& ServerTest::SignIn(std::string login) {
  // The handlers and the caller hold references to this player. A deque keeps them valid as more
  // players are added at its end, which a vector would not.
  Player& player = players_.emplace_back();
  player.client = NewClient("server key");
  player.session = Await(player.client->SignIn(api::AuthenticateDevice{.id = std::move(login)}));
  player.id = player.session->UserId();
  player.socket = player.client->NewSocket();
  // Both handlers are set before Connect, so that nothing arriving right after it is missed.
  player.socket->events.notification = [&player](const auto& event) { player.notifications.push_back(event); };
  player.socket->events.channelMessage = [&player](const auto& event) { player.messages.push_back(event); };
  Await(player.socket->Connect(player.session, false, 30, "en"));
  return player;
}

// An action that throws nothing counts as OK. Only ApiError becomes a status; any other exception
// goes on to the test.
int ServerTest::StatusOf(const std::function<void()>& action) {
  try {
    action();
    return HttpStatus::kOk;
  } catch (const ApiError& error) {
    return error.status;
  }
}

int ServerTest::RpcStatus(const Player& player, std::string_view procedure, std::string payload) {
  return StatusOf([&] { player.Rpc(procedure, payload); });
}

// The settings are the inside of a JSON object, and the doubled braces put the outer pair around
// them: "name": "Lotus" is sent as {"name": "Lotus"}.
std::string ServerTest::CreateClub(const Player& founder, std::string_view settings) {
  return wire::Parse<api::Group>(founder.Rpc("create_club", fmt::format("{{{}}}", settings))).id;
}

int ServerTest::JoinClub(const Player& player, const std::string& clubId) {
  return RpcStatus(player, "join_club", fmt::format(R"({{"clubId": "{}"}})", clubId));
}
