// The game-server client inside the running game, against the embedded server and over real sockets.
#include "server/social_manager.h"

#include "app/app_config.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "platform/connection/calls.h"
#include "platform/connection/network_transport.h"
#include "platform/storage/preferences.h"
#include "server/protocol/notifications.pb.h"
#include "server/server_util.h"
#include "support/game_test.h"
#include "support/listened_server.h"

namespace {

using local_server::Fault;

// Boots the real game, whose own client is Social(), and lets a test sign in further clients
// beside it. The helpers report through the shared handle, so a test reads the outcome of its
// latest call there, and puts a new handle in place before it judges a call that follows a
// failure.
class ServerClientTest : public GameTest {
 protected:
  void SetUp() override {
    game.Boot();
    // If the game never gets ready, this ends SetUp and the test body is not run, so the tests may
    // count on a signed-in client.
    ASSERT_TRUE(StepUntil([] { return G::initialized; }));
    StepSeconds(2);
  }

  // Looked up at each call and not stored, since a test may quit and boot the game in between.
  static SocialManager& Social() { return *Zoq::Social(); }
  static local_server::EmbeddedServer& Server() { return *local_server::EmbeddedServer::Running(); }

  // Another player, who shares this device's preferences but not its session.
  SocialManager& SignIn(const std::string& login) {
    // Without this the new client could take up the session that the previous player saved, and
    // both would be the same account.
    Preferences::DeleteKey("nakamaSession");
    SocialManager& player = players.emplace_back();
    player.Init(G::main);
    // The result is left in the handle and not checked here, so a test can also use a player whose
    // sign-in was only partly successful.
    Await(player.ConnectServer(handle, login));
    return player;
  }
  // The founder leads the new club. The doubled braces in the format are literal JSON braces. The
  // returned id presumes that the club was made.
  std::string CreateClub(SocialManager& founder) {
    const auto request = fmt::format(R"({{"userId": "{}", "name": "Lotus", "limit": 30}})", founder.GetNakamaId());
    return Await(founder.GuildCreate(handle, request)).nk.value().id;
  }
  // The outcome stays in the handle; the callers notice a missing member by what they ask of the
  // club afterwards.
  void Join(SocialManager& player, const std::string& club) {
    Await(player.GuildJoin(handle, fmt::format(R"({{"userId": "{}", "clubId": "{}"}})", player.GetNakamaId(), club)));
  }

  RequestHandlePtr handle = RequestHandle::New();
  // A deque, because SignIn hands out references and adding another player at the end of a deque
  // leaves the earlier ones valid, which a vector would not.
  std::deque<SocialManager> players;
};

TEST_F(ServerClientTest, StartUpWaitsAtTheRetryPopupWhileTheServerIsOff) {
  const std::string account = Social().GetNakamaId();
  game.Quit();
  game.Boot();
  // Boot returns before the game is initialized, so a fault added here is in place for the steps
  // in which this start tries to connect.
  Server().faults.Add("", Fault::Unreachable);
  Play("until NoInternetWindow");
  EXPECT_FALSE(G::initialized);

  // The server has to answer again before the popup is closed, since closing it sets off the next
  // try.
  Server().faults.Clear();
  Play("tap NoInternetWindow/closeButton");
  game.WaitUntilReady();
  EXPECT_EQ(Social().GetNakamaId(), account);
  // The same id alone would not tell a refreshed session from a new sign-in to the same account;
  // the count does.
  EXPECT_EQ(Social().nakamaAuthCount, 0) << "the saved session is refreshed";
}

TEST_F(ServerClientTest, CallsShareOneReconnectionAndOutliveTheirTokens) {
  const std::string account = Social().GetNakamaId();
  // Three hours is more than the two hours that an auth token lasts, and the second round moves
  // the server's clock 90 days ahead.
  for (const int hours : {3, 24 * 90}) {
    Server().clockLead = TimeSpan::FromHours(hours);
    Server().DropSockets();
    // The client must have noticed the loss first, or the calls below could still go out on the
    // dead socket.
    ASSERT_TRUE(StepUntil([] { return !Social().IsSocketValid(); }));
    const int connections = Server().faults.CountOf("/ws");
    // Left pending while the second call starts, so that both need a connection at the same time.
    // Awaited at once, it would leave an open socket for the second and say nothing about sharing.
    const auto first = Util::ServerGetTime();
    EXPECT_TRUE(Await(Util::ServerGetTime()));
    EXPECT_TRUE(Await(first));
    // Exactly one more connection than before the two calls: neither opened its own.
    EXPECT_EQ(Server().faults.CountOf("/ws"), connections + 1);
    EXPECT_EQ(Social().GetNakamaId(), account);
  }
}

// A session in hand that runs out within a minute is not worth refreshing: the check signs in anew.
TEST_F(ServerClientTest, ASessionThatRunsOutWithinAMinuteIsReplacedByTheNextCheck) {
  constexpr int64_t kAuthTokenSeconds = 2 * 60 * 60;
  // For 30 seconds left the lead is 30 - 7200 = -7170 seconds, so a token good for 7200 seconds
  // runs out 30 seconds from now on the device, inside the minute. With 90 left it is outside, and
  // the session stays.
  for (const auto& [secondsLeft, replaced] : {std::pair(30, true), {90, false}}) {
    SCOPED_TRACE(secondsLeft);
    // The server's clock is behind, so the token that it gives runs out that soon by the device's.
    Server().clockLead = TimeSpan::FromSeconds(static_cast<double>(secondsLeft - kAuthTokenSeconds));
    // Signs in under the shifted clock, so that the session in hand has the wanted time left. The
    // count is read after this, or this sign-in would be taken for the one under test.
    Await(Social().CheckAndInitializeSession(RequestHandle::New(), true));
    const int signIns = Social().nakamaAuthCount;
    Await(Social().CheckAndInitializeSession(RequestHandle::New(), false));
    EXPECT_EQ(Social().nakamaAuthCount, signIns + (replaced ? 1 : 0));
  }
}

// Without the internet a procedure fails at once, without waiting on a connection that cannot come.
TEST_F(ServerClientTest, AProcedureFailsAtOnceWithoutTheInternet) {
  const int calls = Server().faults.CountOf("get_time");
  G::internetAvailable = false;
  const auto offline = RequestHandle::New();
  const auto answer = Social().SocketRPC(offline, "get_time", "{}");
  // Checked before anything is awaited: the handle must have failed by the time SocketRPC returns.
  EXPECT_TRUE(offline->Failed());
  Await(answer);
  G::internetAvailable = true;
  // The count has not moved, so the call was given up on the device and never reached the server.
  EXPECT_EQ(Server().faults.CountOf("get_time"), calls);

  // The same call with the flag restored, to show that the flag alone made the first one fail.
  const auto online = RequestHandle::New();
  Await(Social().SocketRPC(online, "get_time", "{}"));
  EXPECT_TRUE(online->Succeeded());
  EXPECT_EQ(Server().faults.CountOf("get_time"), calls + 1);
}

TEST_F(ServerClientTest, AnAnswerWithoutATimeIsAFailedCall) {
  for (const char* answer : {"{}", "not json", R"({"timestamp": true})"}) {
    // Each answer is good for one call, so every round meets its own: an object without the
    // member, text that is no JSON, and a member of the wrong type.
    Server().faults.Answer("get_time", answer, 1);
    EXPECT_FALSE(Await(Util::ServerGetTime())) << answer;
  }
}

TEST_F(ServerClientTest, AFailedLiveOpsSignInIsTriedAgain) {
  Server().faults.Add("live_ops/authenticate", Fault::Refuse, 1);
  SocialManager& player = SignIn("a-login-of-another-player");
  // The sign-in to the game server counts as a success although the live-ops part was refused.
  // IsInitialized tells the two apart, and the next check makes up only for what is missing, as
  // the fault was for one try.
  EXPECT_TRUE(handle->Succeeded());
  EXPECT_FALSE(player.IsInitialized());
  Await(player.CheckAndInitializeSession(handle, false));
  EXPECT_TRUE(player.IsInitialized());
  EXPECT_TRUE(player.experiments);
}

// A logout that fails ends the switch to a games-service id as failed; the next check of the session takes the new id.
TEST_F(ServerClientTest, AFailedLogoutEndsTheSwitchAndTheNextCheckTakesTheNewId) {
  const std::string before = Social().GetNakamaId();
  // Left in place for the whole test, so the later check takes the new id while a logout would
  // still be refused.
  Server().faults.Add("logout", Fault::Refuse);
  Await(Social().ReconnectWithPlatformService(handle, "a-games-service-id"));
  EXPECT_TRUE(handle->Failed());
  // A switch that failed halfway must leave the player on the old account.
  EXPECT_EQ(Social().GetNakamaId(), before);

  handle = RequestHandle::New();
  Await(Social().CheckAndInitializeSession(handle, true));
  EXPECT_TRUE(handle->Succeeded());
  EXPECT_NE(Social().GetNakamaId(), before);
}

// A link to the social network that cannot reach the server, or that a player asks for before any sign-in, is a
// refused link: the handle fails and no account comes back, as when the server says no.
TEST_F(ServerClientTest, ALinkToTheSocialNetworkWithoutTheServerIsRefused) {
  SocialManager& signedOut = players.emplace_back();
  // Set up but never connected, which is the state of a player before any sign-in.
  signedOut.Init(G::main);
  const auto before = RequestHandle::New();
  EXPECT_FALSE(Await(signedOut.LinkFacebookAccount(before, "a-network-id", "a-token")).nk);
  EXPECT_TRUE(before->Failed());

  Server().faults.Add(api::LinkFacebook::kName, Fault::Unreachable);
  const auto unreachable = RequestHandle::New();
  EXPECT_FALSE(Await(Social().LinkFacebookAccount(unreachable, "a-network-id", "a-token")).nk);
  EXPECT_TRUE(unreachable->Failed());
}

TEST_F(ServerClientTest, AMissingSaveIsToldFromAFailedRead) {
  SocialManager& player = SignIn("a-login-of-another-player");
  Await(player.DownloadCloudSave(handle));
  // A new account has nothing saved, and the read fails with notFound set. The crash below fails
  // as well but must leave notFound unset, so that a caller does not mistake a server in trouble
  // for a new player.
  EXPECT_TRUE(handle->Failed() && handle->notFound);

  handle = RequestHandle::New();
  Server().faults.Add("storage/read", Fault::Crash);
  Await(player.DownloadCloudSave(handle));
  EXPECT_TRUE(handle->Failed() && !handle->notFound);
}

TEST_F(ServerClientTest, ALeaderStaysWhenTheHandOverFails) {
  SocialManager& heir = SignIn("a-login-of-another-player");
  const std::string club = CreateClub(Social());
  Join(heir, club);
  Await(Social().GuildChangeRoleMembers(handle, club, heir.GetNakamaId(), true));
  ASSERT_TRUE(handle->Succeeded());

  // The leave is still asked for, and refused, since the club would have no leader.
  Server().faults.Add("promote_club", Fault::Refuse, 1);
  // Leaving as SUPERADMIN first tries to pass the lead on. The code reports the failed hand-over,
  // the count shows that the leave was sent regardless, and both members are still there.
  Await(Social().GuildLeave(handle, club, gameServer::SUPERADMIN));
  EXPECT_EQ(handle->code, SocialStatusCode::GuildLeave_CannotChangeRole);
  EXPECT_EQ(Server().faults.CountOf("groups/leave"), 1);
  EXPECT_EQ(Await(heir.GuildGetJoinedMember(RequestHandle::New(), club)).size(), 2);

  handle = RequestHandle::New();
  Await(Social().GuildLeave(handle, club, gameServer::SUPERADMIN));
  EXPECT_EQ(Await(heir.GuildGetJoinedMember(handle, club)).size(), 1);
}

TEST_F(ServerClientTest, UnreadableChatCostsOnlyThatMessage) {
  // The first content is no JSON and the third has no message, so only "hi" is left of three. The
  // page's nextCursor comes back as prevCursor, since the history is read backwards.
  const api::ChannelMessageList page{
      .messages = {{.content = "<"}, {.content = R"({"message": "hi"})"}, {.content = "{}"}}, .nextCursor = "older"};
  Server().faults.Answer("chat/history", ToJson(page));
  const ChatHistory history = Await(Social().ChatGetHistory(handle, "any", 5, ""));
  ASSERT_EQ(history.data.size(), 1);
  EXPECT_EQ(history.data[0].message, "hi");
  EXPECT_EQ(history.prevCursor, "older");
}

TEST_F(ServerClientTest, NotificationsWaitInOrderAndUnreadableOnesAreDropped) {
  // Shared with the handler, which stays registered with the client and may outlive this
  // function's locals.
  auto names = std::make_shared<std::vector<std::string>>();
  const auto listen = [](OnNotificationReceived handler) { Social().Finalize({}, handler, {}, {}, {}, {}, {}); };
  // Returning false leaves a notification waiting. The steps after the pushes let this handler
  // turn them down before the next one takes over.
  listen([](const NotificationData&) { return false; });
  for (const char* content : {R"({"username": "Ada"})", "[", R"({"username": "Bo"})"})
    Server().Push(api::Notification{.content = content});
  StepSeconds(2);

  // Returning true takes the notification off the queue. "[" was dropped on the way, so it neither
  // reaches this handler nor holds up "Bo" behind it.
  listen([names](const NotificationData& notification) {
    names->push_back(MessageFromJson<gameServer::NotificationFriendRequest>(notification.data).username());
    return true;
  });
  StepSeconds(3);
  EXPECT_THAT(*names, testing::ElementsAre("Ada", "Bo"));
}

// Runs the same client against a server that listens on a port, so that calls pass through the
// network transport.
class TwoClientsTest : public ServerClientTest {
 protected:
  void SetUp() override {
    // The game starts up against the embedded server first; only then are the settings and the
    // transport moved to the listening one.
    ServerClientTest::SetUp();
    Restart();
  }

  // Starts the server on the same folder each time, which is how its data lasts from one run to
  // the next. The port is read after the start, and a new transport replaces the one that served
  // the earlier run.
  void Restart() {
    std::filesystem::create_directories(tempFolder / "server");
    server_.Start(local_server::ServerOptions::Standard(tempFolder / "server"));
    HeroicServerSettings& settings = AppConfig::Instance()->appConfigData.heroicServerSettings;
    settings.nakama = settings.satori = {"127.0.0.1", "http", server_.Port()};
    Transport::SetCurrent(std::make_shared<NetworkTransport>());
  }

 private:
  ListenedServer server_;
};

TEST_F(TwoClientsTest, MeetOverRealSocketsAndOutliveARestart) {
  SocialManager& ada = SignIn("the-login-of-ada");
  SocialManager& bo = SignIn("the-login-of-bo");
  const std::string club = CreateClub(ada);
  Join(bo, club);

  auto heard = std::make_shared<std::string>();
  // The handler appends the content and returns true once there is some text, which marks the
  // message as taken.
  bo.Finalize([heard](const api::ChannelMessage& message) { return !(*heard += message.content).empty(); }, {}, {}, {},
              {}, {}, {});
  // The listener joins the channel before anything is sent, so that the message reaches him live
  // and not from the history.
  Await(bo.ChatJoinGuild(handle, club));
  const std::string channel = Await(ada.ChatJoinGuild(handle, club)).value().id;
  Await(ada.ChatSend(handle, channel, "hello", gameServer::MESSAGE));
  EXPECT_TRUE(StepUntil([&] { return heard->find("hello") != std::string::npos; }, 10));

  Await(ada.FriendsAdd(handle, true, {bo.GetNakamaId()}, {}));
  // Adding each other in turn makes the request and its acceptance, which the FRIEND state below
  // relies on.
  Await(bo.FriendsAdd(handle, true, {ada.GetNakamaId()}, {}));
  for (SocialManager* player : {&ada, &bo}) {
    Await(player->LeaderboardPost(handle, fmt::format(R"({{"id": "{}", "userId": "{}", "score": 7}})",
                                                      Parameter::GLOBAL_LEADERBOARD, player->GetNakamaId())));
  }
  ASSERT_TRUE(handle->Succeeded());

  Restart();
  // A new client with the same login, as the earlier ones were connected to the server before its
  // restart. The club, the chat, the friendship and both scores must all come from what the server
  // had stored.
  SocialManager& again = SignIn("the-login-of-bo");
  EXPECT_EQ(Await(again.GuildGetJoinedData(handle, again.GetNakamaId())).nk.value().id, club);
  EXPECT_EQ(Await(again.ChatGetHistory(handle, channel, 5, "")).data.at(0).message, "hello");
  EXPECT_EQ(Await(again.FriendsList(handle)).at(0).friendState, gameServer::FRIEND);
  EXPECT_EQ(Await(again.LeaderboardGet(handle, Parameter::GLOBAL_LEADERBOARD, 10, "")).value().records.size(), 2);

  // Leaving, the second player is gone from the club that the first still leads.
  Await(again.GuildLeave(handle, club, gameServer::MEMBER));
  ASSERT_TRUE(handle->Succeeded());
  // The leader signs in anew as well, and her id must still be the one that founded the club.
  const auto members = Await(SignIn("the-login-of-ada").GuildGetJoinedMember(handle, club));
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members.front().userData.nk->id, ada.GetNakamaId());
}

}  // namespace
