/*
 * Plays signed-in players against the test server and checks what a caller notices when tokens run
 * out, calls fail or the socket is lost. Requests made with Send go through the client, which
 * renews tokens and retries, while Rpc calls and pushed events go over the player's socket. Faults
 * are queued on the server by the name of a call and stay until used up or cleared, so a test that
 * loops must leave none for its next round. WallClock moves the tokens' time, and StepFrames lets
 * socket events arrive.
 */
#include "engine/core/log_listeners.h"
#include "platform/web/network.h"
#include "support/server_test.h"

namespace {

using namespace HttpStatus;
using local_server::Fault;
using Connection = ServerTest;

TEST_F(Connection, AnExpiredTokenIsRenewedUnnoticedUntilTheRefreshTokenExpiresToo) {
  Player& ann = SignIn("ann");
  // Holds the first pair of tokens apart from the session, whose own are renewed by the Send
  // below.
  const auto saved = ServerSession::Restore(ann.session->AuthToken(), ann.session->RefreshToken());
  WallClock::Skip(TimeSpan::FromHours(3));
  EXPECT_TRUE(ann.session->IsExpired());
  EXPECT_EQ(ann.Send(api::GetAccount{}).user.id, ann.id);
  EXPECT_FALSE(ann.session->IsExpired());
  EXPECT_EQ(Await(ann.client->Refresh(saved))->UserId(), ann.id) << "tokens saved earlier still work";

  WallClock::Skip(TimeSpan::FromDays(31));
  EXPECT_TRUE(ann.session->IsRefreshExpired());
  EXPECT_EQ(StatusOf([&] { ann.Send(api::GetAccount{}); }), kUnauthorized);
}

// Tokens run out every few hours: renewing one is no refusal worth noting, while a token that the server never gave is.
TEST_F(Connection, OnlyAnUnknownTokenIsNotedAsARefusal) {
  std::vector<std::string> warnings;
  const int listener = Log::AddListener([&](Log::Level level, std::string_view message) {
    if (level == Log::Level::Warning) warnings.emplace_back(message);
  });
  // A shared_ptr runs its deleter even for a null pointer, so the listener, which writes to the
  // local `warnings`, is removed however the test ends.
  const std::shared_ptr<void> unlisten(nullptr, [listener](void*) { Log::RemoveListener(listener); });
  Player& ann = SignIn("ann");
  Player& bob = SignIn("bob");
  WallClock::Skip(TimeSpan::FromHours(12));
  EXPECT_EQ(bob.Send(api::GetAccount{}).user.id, bob.id) << "the first renewal must not forget the other's token";
  EXPECT_EQ(ann.Send(api::GetAccount{}).user.id, ann.id);
  EXPECT_THAT(warnings, testing::IsEmpty());

  // Well formed, with a time already past and ann's real id, so that it gets as far as the server,
  // unlike the damaged tokens below.
  const auto forged = ServerSession::Restore(
      fmt::format("{}.{}.guess", (WallClock::Now() - TimeSpan::FromHours(1)).UnixSeconds(), ann.id), "1.x.y");
  EXPECT_EQ(StatusOf([&] { Await(ann.client->Send(forged, api::GetAccount{})); }), kUnauthorized);
  EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("The session is unknown")));
}

TEST_F(Connection, DamagedTokensRestoreNothing) {
  for (const char* token : {"", "x", "1.", "x.y.z"}) EXPECT_EQ(ServerSession::Restore(token, token), nullptr) << token;
}

TEST_F(Connection, OnlyPassingFailuresAreRetried) {
  Player& ann = SignIn("ann");
  // Three retries after the first call make four calls at most: three failures still end in
  // success, and a fourth ends in an error.
  ann.client->retry = {.baseDelayMs = 1000, .maxRetries = 3};
  const struct {
    Fault fault;
    int times;
    int expectedCalls;
    bool succeeds;
  } cases[] = {{Fault::Unreachable, 3, 4, true},  {Fault::Crash, 1, 2, true},   {Fault::Hang, 1, 2, true},
               {Fault::Unreachable, 4, 4, false}, {Fault::Refuse, 1, 1, false}, {Fault::Garbage, 1, 1, false}};
  for (const auto& [fault, times, expectedCalls, succeeds] : cases) {
    SCOPED_TRACE(EnumName(fault));
    // The count runs on from case to case, so each one is measured from where it began.
    const int before = server->faults.CountOf("account/get");
    server->faults.Add("account/get", fault, times);
    if (succeeds) {
      EXPECT_NO_THROW(ann.Send(api::GetAccount{}));
    } else {
      EXPECT_ANY_THROW(ann.Send(api::GetAccount{}));
    }
    EXPECT_EQ(server->faults.CountOf("account/get") - before, expectedCalls);
  }
}

TEST_F(Connection, SocketCallsGetTheirOwnAnswersOrTimeOut) {
  Player& ann = SignIn("ann");
  server->faults.Add("update_account", Fault::LoseReply, 1);
  // The server carries this call out and only its answer is lost: the name reads "Ann" at the end,
  // though the call itself times out.
  const auto lost = ann.socket->Rpc("update_account", R"({"displayName": "Ann"})");
  EXPECT_THAT(ann.Rpc("get_time"), testing::HasSubstr("timestamp"));
  EXPECT_THROW(Await(lost), ConnectionError);
  EXPECT_TRUE(ann.socket->IsConnected());
  EXPECT_EQ(ann.Send(api::GetAccount{}).user.displayName, "Ann");
}

TEST_F(Connection, ALostSocketFailsItsCallsAndConnectsAgain) {
  Player& ann = SignIn("ann");
  int closings = 0;
  ann.socket->events.closed = [&] { ++closings; };
  const std::function<void()> mishaps[] = {[&] { server->DropSockets(); }, [&] { server->PushText("?"); },
                                           [] { Network::SetAvailable(false); }};
  for (const auto& mishap : mishaps) {
    // Keeps the call unanswered, so that the mishap is what ends it.
    server->faults.Add("get_time", Fault::Hang);
    const auto inFlight = ann.socket->Rpc("get_time", "{}");
    mishap();
    StepFrames(3);
    ASSERT_TRUE(inFlight.IsDone());
    EXPECT_THROW(inFlight.Result(), ConnectionError);
    // Reads the count and sets it back to zero, so each mishap must report exactly one closing.
    EXPECT_EQ(std::exchange(closings, 0), 1);

    // The hanging fault and the network must both be put right before connecting, or the new
    // socket's call would fail as well.
    server->faults.Clear();
    Network::SetAvailable(true);
    Await(ann.socket->Connect(ann.session, false, 30, "en"));
    EXPECT_NO_THROW(ann.Rpc("get_time"));
  }
  // The handler refers to the local `closings`, while the player outlives this function, so a
  // later closing must not reach it.
  ann.socket->events = {};
}

TEST_F(Connection, ConnectingGivesUp) {
  Player& ann = SignIn("ann");
  server->faults.Add("/ws", Fault::Hang);
  EXPECT_THROW(Await(ann.client->NewSocket()->Connect(ann.session, false, 30, "en")), ConnectionError);
}

TEST_F(Connection, AHandlerMayDropItsSocket) {
  Player& ann = SignIn("ann");
  int heard = 0;
  ann.socket->events.streamState = [&](const api::StreamState&) {
    // This drops the handler while it is still running, and the next line takes the socket from
    // the player before closing it.
    ann.socket->events = {};
    std::exchange(ann.socket, nullptr)->Close();
    ++heard;
  };
  server->Push(api::StreamState{"one"});
  // Pushed before any frame is stepped, so it may already be on its way when the first is handled,
  // and must still go unheard.
  server->Push(api::StreamState{"two"});
  StepFrames(3);
  EXPECT_EQ(heard, 1);
}

}  // namespace
