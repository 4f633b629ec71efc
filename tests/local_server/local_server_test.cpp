// Sessions, accounts, storage and everything else that concerns one player at a time.
#include <fstream>

#include "engine/core/log.h"
#include "platform/connection/secrets.h"
#include "platform/platform.h"
#include "platform/storage/database.h"
#include "platform/web/web_request.h"
#include "support/server_test.h"

namespace {

using namespace HttpStatus;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

class LocalServerTest : public ServerTest {
 protected:
  wire::Response Request(wire::Request request) { return Await(server->Send("", std::move(request), 15)); }

  static std::string Write(std::string_view collection, std::string_view value, int readers,
                           std::string_view owner = "") {
    return fmt::format(
        R"({{"data": {{"collection": "{}", "key": "k", "value": {}}}, "permissionRead": {}, "userId": "{}"}})",
        collection, ToJson(std::string(value)), readers, owner);
  }

  static std::string Read(const Player& reader, std::string collection, std::string key, std::string owner) {
    const auto objects = reader.Send(api::ReadStorageObject{collection, key, owner}).objects;
    return objects.empty() ? "nothing" : objects[0].value;
  }
};

TEST_F(LocalServerTest, RefusesBadRequests) {
  const std::string player = wire::Bearer(SignIn("ann").session->AuthToken());
  const std::string identity =
      wire::Bearer(Await(NewClient("live-ops key")->SignIn(api::AuthenticateIdentity{.id = "i"}))->AuthToken());
  const struct {
    const char* target;
    std::string authorization;
    std::string body;
    int status;
  } cases[] = {
      {"/v2/authenticate/device", "", R"({"id": "x"})", kUnauthorized},
      {"/v2/authenticate/device", wire::Basic("live-ops key"), R"({"id": "x"})", kUnauthorized},
      {"/v2/authenticate/device", wire::Basic("server key"), R"({"id": ""})", kBadRequest},
      {"/v2/authenticate/device", wire::Basic("server key"), R"({"id": "x", "create": false})", kNotFound},
      {"/v2/authenticate/device", wire::Basic("server key"), R"({"id": 4815162342})", kBadRequest},
      {"/v2/authenticate/device", wire::Basic("server key"), R"({"id": "x", "create": 1})", kBadRequest},
      {"/v2/account/get", "", "{}", kUnauthorized},
      {"/v2/account/get", player + "0", "{}", kUnauthorized},
      {"/v2/account/get", identity, "{}", kUnauthorized},
      {"/v2/live_ops/events", player, "{}", kUnauthorized},
      {"/v2/rpc/get_online_storage?http_key=guess", player, "{}", kUnauthorized},
      {"/v2/rpc/delete_account?http_key=http%20key", "", "{}", kUnauthorized},
      {"/v2/rpc/nonsense", player, "{}", kNotFound},
      {"/v2/chat/join", player, "{}", kBadRequest},
      {"/v2/users/get", player, R"({"ids": 1})", kBadRequest},
      {"/v2/users/get", player, std::string(100'000, '['), kBadRequest},
      {"/v2/rpc/create_club", player, "{", kBadRequest},
      {"/v2/rpc/update_cloud_snapshot", player, "\xff", kBadRequest},
      {"/v2/records/list", player, R"({"boardId": "global_leaderboard", "cursor": "-1"})", kBadRequest},
      {"/v2/rpc/write_storage", player, std::string(wire::kMaxBodyBytes + 1, ' '), kTooLarge},
  };
  for (const auto& [target, authorization, body, status] : cases) {
    EXPECT_EQ(Request({"POST", target, authorization, body}).status, status) << target << " " << body.substr(0, 60);
  }
}

// Each refusal's note names the call and the player refused, whether they called by HTTP or on their socket, and
// never their token or what they sent.
TEST_F(LocalServerTest, ARefusalNamesThePlayerRefused) {
  std::vector<std::string> warnings;
  Log::SetHook([&](Log::Level level, std::string_view message) {
    if (level == Log::Level::Warning && message.starts_with("The server refused")) warnings.emplace_back(message);
  });
  const std::shared_ptr<void> unhook(nullptr, [](void*) { Log::SetHook({}); });
  Player& ann = SignIn("ann");
  Player& bob = SignIn("bob");
  const std::string club = CreateClub(ann);
  JoinClub(bob, club);
  const std::string bobs = wire::Bearer(bob.session->AuthToken());
  const std::string kick = fmt::format(R"({{"clubId": "{}", "userIds": ["{}"]}})", club, ann.id);
  const std::string large(wire::kMaxBodyBytes + 1, 'x');
  const struct {
    const char* name;
    std::function<int()> refused;
    int status;
  } cases[] = {
      {"/v2/rpc/kick_club", [&] { return Request({"POST", "/v2/rpc/kick_club", bobs, kick}).status; }, kForbidden},
      {"rpc/kick_club", [&] { return RpcStatus(bob, "kick_club", kick); }, kForbidden},
      {"/v2/rpc/write_storage", [&] { return Request({"POST", "/v2/rpc/write_storage", bobs, large}).status; },
       kTooLarge},
      {"/v2/users/get", [&] { return Request({"POST", "/v2/users/get", bobs, R"({"ids": 1})"}).status; }, kBadRequest},
  };
  for (const auto& [name, refused, status] : cases) {
    SCOPED_TRACE(name);
    warnings.clear();
    EXPECT_EQ(refused(), status);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], AllOf(HasSubstr(fmt::format("The server refused {} by {}: {}", name, bob.id, status)),
                                   Not(HasSubstr(bob.session->AuthToken())), Not(HasSubstr("xxxx"))));
  }
  // A token that signs nobody in names nobody, and is not shown either.
  warnings.clear();
  EXPECT_EQ(Request({"POST", "/v2/account/get", bobs + "0", "{}"}).status, kUnauthorized);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0],
              AllOf(HasSubstr("The server refused /v2/account/get: 401"), Not(HasSubstr(bob.session->AuthToken()))));
}

TEST_F(LocalServerTest, LoggingOutEndsTheSessionAndItsSocket) {
  Player& ann = SignIn("ann");
  Await(ann.client->Logout(ann.session));
  EXPECT_EQ(StatusOf([&] { ann.Send(api::GetAccount{}); }), kUnauthorized);
  EXPECT_EQ(RpcStatus(ann, "get_time", "{}"), kUnauthorized);
  EXPECT_FALSE(ann.socket->IsConnected());
  EXPECT_THROW(Await(ann.socket->Connect(ann.session, false, 30, "en")), ConnectionError);
}

TEST_F(LocalServerTest, AGamesServiceIdFindsItsCloudSaveOnAnotherDevice) {
  Player& phone = SignIn("games-service-id");
  phone.Rpc("write_storage", Write("cloudSave", "H4sI", 1, phone.id));
  phone.Rpc("update_cloud_snapshot", R"({"level":7})");
  const auto reconnected = phone.client->NewSocket();
  Await(reconnected->Connect(phone.session, false, 30, "en"));
  reconnected->Close();
  StepFrames(2);
  EXPECT_THAT(phone.notifications, IsEmpty());

  Player& tablet = SignIn("games-service-id");
  EXPECT_EQ(Read(tablet, "cloudSave", "k", tablet.id), "H4sI");
  EXPECT_EQ((*Json::Parse(tablet.Send(api::GetAccount{}).user.metadata))["cloudSnapshot"].AsString(), R"({"level":7})");
  EXPECT_THAT(phone.notifications, ElementsAre(Field(&api::Notification::code, -7)));
  EXPECT_THAT(tablet.notifications, IsEmpty());

  tablet.Rpc("delete_account");
  Player& afresh = SignIn("games-service-id");
  EXPECT_NE(afresh.id, tablet.id);
  EXPECT_EQ(afresh.Rpc("get_accounts", fmt::format(R"({{"userIds": ["{}"]}})", tablet.id)), "[]");
}

TEST_F(LocalServerTest, OthersSeeOnlyThePublicPartOfAnAccountAndNoPreviewKeepsALogin) {
  Player& ann = SignIn("ann's login");
  Player& eve = SignIn("eve");
  // As earlier versions of the game wrote it.
  ann.Rpc("update_cloud_snapshot", R"({"currentGem": 40, "deviceId": "ann's login"})");
  ann.Rpc("update_account", R"({"displayName": "Ann", "avatarId": 3})");
  const Json own = *Json::Parse(ann.Send(api::GetAccount{}).user.metadata);
  EXPECT_EQ((*Json::Parse(own["cloudSnapshot"].AsString()))["deviceId"].AsString(), DeviceMark("ann's login"));

  const std::string byId = fmt::format(R"({{"userIds": ["{}"]}})", ann.id);
  for (const std::string& seen :
       {eve.Send(api::GetUsers{.ids = {ann.id}}).users.at(0).metadata, eve.Rpc("get_accounts", byId),
        eve.Rpc("get_player_profile", fmt::format(R"({{"userId": "{}"}})", ann.id))}) {
    EXPECT_THAT(seen, AllOf(Not(HasSubstr("cloudSnapshot")), Not(HasSubstr("login")), HasSubstr("avatarId")));
  }
  EXPECT_THAT(ann.Rpc("get_accounts", byId), HasSubstr("cloudSnapshot"));
}

TEST_F(LocalServerTest, PrivateObjectsStayPrivate) {
  Player& ann = SignIn("ann");
  Player& eve = SignIn("eve");
  ann.Rpc("write_storage", Write("cloudSave", "secret", 0));
  ann.Rpc("write_storage", Write("profilePic", "smile", 2));

  EXPECT_EQ(Read(eve, "profilePic", "k", ann.id), "smile");
  EXPECT_EQ(Read(eve, "cloudSave", "k", ann.id), "nothing");
  EXPECT_EQ(Read(eve, "cloudSave", "k", "' OR 1=1 --"), "nothing");
  EXPECT_THAT(eve.Send(api::ListStorageObjects{"cloudSave", ann.id}).objects, IsEmpty());
  EXPECT_EQ(ann.Send(api::ListStorageObjects{"cloudSave", ann.id}).objects.size(), 1);
  EXPECT_EQ(RpcStatus(eve, "write_storage", Write("cloudSave", "mine", 1, ann.id)), kForbidden);
  EXPECT_EQ(RpcStatus(eve, "write_storage", Write("referrals", "{}", 1)), kForbidden);
  EXPECT_EQ(RpcStatus(eve, "get_compensation", fmt::format(R"({{"userId": "{}"}})", ann.id)), kForbidden);

  const auto withKey = [&](const char* procedure, std::string payload) {
    return StatusOf([&] { Await(eve.client->Rpc("http key", procedure, payload)); });
  };
  EXPECT_EQ(withKey("get_online_storage",
                    fmt::format(R"({{"collection": "cloudSave", "key": "k", "userId": "{}"}})", ann.id)),
            kNotFound);
  EXPECT_EQ(withKey("update_online_storage", Write("cloudSave", "mine", 1, ann.id)), kForbidden);
  const std::string testers(api::kTestersAccountId);
  EXPECT_EQ(withKey("update_online_storage", Write("QAUserData", "a tester's save", 0, ann.id)), kForbidden);
  EXPECT_EQ(withKey("update_online_storage", Write("QAUserData", "a tester's save", 0, "made-up")), kForbidden);
  EXPECT_EQ(withKey("update_online_storage", Write("QAUserData", "a tester's save", 0, testers)), kOk);
  EXPECT_EQ(
      withKey("update_online_storage", Write("QAUserData", std::string(api::kMostTestSaveLength + 1, 'x'), 0, testers)),
      kTooLarge);
  EXPECT_EQ(Request({"GET", "/v2/console/storage?user_id=" + ann.id, wire::Basic("root:console")}).body.find("tester"),
            std::string::npos);

  const std::string console = "/v2/console/storage?user_id=" + testers;
  EXPECT_EQ(Request({"GET", console}).status, kUnauthorized);
  EXPECT_THAT(Request({"GET", console, wire::Basic("root:console")}).body,
              AllOf(HasSubstr("a tester's save"), Not(HasSubstr("secret"))));
  EXPECT_EQ(Read(ann, "cloudSave", "k", ann.id), "secret");
}

// Testers' saves that an earlier server let the HTTP key keep under a player's id go when the server starts, and the
// player has their whole share again; the testers' own stay.
TEST_F(LocalServerTest, TestersSavesLeftUnderAPlayersIdGoAtTheNextStart) {
  local_server::ServerOptions options = Options();
  options.databaseFile = tempFolder / "earlier.sqlite";
  const auto signIn = [](local_server::LocalServer& server) {
    const wire::Response tokens =
        server.Handle({"POST", "/v2/authenticate/device", wire::Basic("server key"), R"({"id": "ann's login"})"});
    return wire::Parse<api::SessionTokens>(tokens.body);
  };
  std::string ann;
  {
    local_server::LocalServer earlier(options);
    const wire::Response account =
        earlier.Handle({"POST", "/v2/account/get", wire::Bearer(signIn(earlier).authToken), "{}"});
    ann = wire::Parse<api::Account>(account.body).user.id;
  }
  {
    Database database(options.databaseFile);
    for (const std::string& owner : {ann, std::string(api::kTestersAccountId)}) {
      database.Run("INSERT INTO objects VALUES ('QAUserData', 'a copy', ?, ?, 2, 1, '', '')",
                   {owner, std::string(2 << 20, 'x')});
    }
  }
  local_server::LocalServer restarted(std::move(options));
  const std::string session = wire::Bearer(signIn(restarted).authToken);
  EXPECT_EQ(
      restarted.Handle({"POST", "/v2/rpc/write_storage", session, Write("cloudSave", std::string(1 << 20, 'y'), 1)})
          .status,
      kOk);
  const auto listed = [&](const std::string& owner) {
    return restarted.Handle({"GET", "/v2/console/storage?user_id=" + owner, wire::Basic("root:console")}).body;
  };
  EXPECT_THAT(listed(ann), Not(HasSubstr("a copy")));
  EXPECT_THAT(listed(std::string(api::kTestersAccountId)), HasSubstr("a copy"));
}

// A player's objects, by number and by size, have a limit; rewriting one in its place stays within it.
TEST_F(LocalServerTest, APlayersStorageHasALimit) {
  Player& ann = SignIn("ann");
  Player& bob = SignIn("bob");
  const auto write = [&](const Player& player, const std::string& collection, size_t bytes) {
    return RpcStatus(player, "write_storage", Write(collection, std::string(bytes, 'x'), 1));
  };
  const size_t large = 900 << 10;
  EXPECT_EQ(write(ann, "first", large), kOk);
  EXPECT_EQ(write(ann, "second", large), kOk);
  EXPECT_EQ(write(ann, "third", large), kTooLarge);
  EXPECT_EQ(write(ann, "first", large + 1000), kOk) << "a rewrite only counts its growth";
  EXPECT_EQ(write(bob, "third", large), kOk) << "the limit is each player's own";

  for (int number = 1; number < 64; ++number) ASSERT_EQ(write(bob, fmt::format("small{}", number), 10), kOk);
  EXPECT_EQ(write(bob, "one too many", 10), kTooLarge);
  EXPECT_EQ(write(bob, "small2", 20), kOk);
}

TEST_F(LocalServerTest, ASocialLoginBelongsToOneAccountAndMovesWithItsToken) {
  Player& ann = SignIn("ann");
  Player& bob = SignIn("bob");
  const auto unlinkAnn = [&](const char* token) {
    return RpcStatus(bob, "unlink_facebook", fmt::format(R"({{"userId": "{}", "token": "{}"}})", ann.id, token));
  };
  ann.Send(api::LinkFacebook{"secret:1"});
  EXPECT_EQ(StatusOf([&] { bob.Send(api::LinkFacebook{"secret:2"}); }), kConflict);
  EXPECT_EQ(unlinkAnn("guess"), kForbidden);
  EXPECT_EQ(unlinkAnn("secret:2"), kOk);
  bob.Send(api::LinkFacebook{"secret:2"});
  EXPECT_THAT(ann.Send(api::GetUsers{.facebookIds = {SocialUserIdOf("secret")}}).users,
              ElementsAre(Field(&api::User::id, bob.id)));
}

TEST_F(LocalServerTest, CompensationPromosReferralsAndPurchasesCountOnce) {
  Player& ann = SignIn("ann");
  EXPECT_EQ(ann.Rpc("get_compensation"), "{}");
  // A player who could write this would owe themselves anything; only the console may.
  EXPECT_EQ(RpcStatus(ann, "write_storage", R"({"data": {"collection": "compensation", "key": "compensationData",
                               "value": "{\"compensationList\": [{\"type\": \"Gems\", \"value\": \"5\"}]}"}})"),
            kForbidden);
  const auto owe = [&](const char* login) {
    const std::string entries =
        fmt::format(R"({{"userId": "{}", "compensationList": [{{"type": "Gems", "value": "5"}}]}})", ann.id);
    return StatusOf([&] { Await(ann.client->ConsoleRpc(login, "add_compensation", entries)); });
  };
  EXPECT_EQ(owe("root:guess"), kUnauthorized);
  EXPECT_EQ(owe("root:console"), kOk);
  EXPECT_THAT(ann.Rpc("get_compensation"),
              MatchesRegex(R"(\{"compensationList":\[\{"type":"Gems","value":"5","id":"[-0-9a-f]{36}"\}\]\})"));
  ann.Rpc("claim_compensation");
  EXPECT_THAT(ann.Rpc("get_compensation"), HasSubstr(R"("claimed":true)"));

  EXPECT_THAT(ann.Rpc("claim_promocode", R"({"promoCodeId": "HELLO"})"), HasSubstr(R"("success":true)"));
  for (const char* code : {"HELLO", "OLD", "UNKNOWN"}) {
    EXPECT_EQ(ann.Rpc("claim_promocode", fmt::format(R"({{"promoCodeId": "{}"}})", code)), "{}") << code;
  }

  // A referral comes from the invited player, as the network account that they linked.
  Player& bo = SignIn("bo");
  bo.Send(api::LinkFacebook{"bo-secret:1"});
  const std::string boOnTheNetwork = SocialUserIdOf("bo-secret");
  const auto refer = [&](const std::string& installedId) {
    return fmt::format(R"({{"referralId": "{}", "installedId": "{}"}})", ann.id, installedId);
  };
  EXPECT_EQ(RpcStatus(ann, "add_referral", refer("new")), kForbidden);
  EXPECT_EQ(RpcStatus(bo, "add_referral", refer("someone-made-up")), kForbidden);
  for (int repeat = 0; repeat < 2; ++repeat) {
    bo.Rpc("add_referral", refer(boOnTheNetwork));
    ann.Rpc("add_player_iap_history", R"({"productId": "gems", "transactionId": "t", "price": "4.99"})");
  }
  EXPECT_EQ(Read(ann, "referrals", "data", ann.id), fmt::format(R"({{"installedIds":["{}"]}})", boOnTheNetwork));
  ann.Rpc("reset_referral");
  EXPECT_EQ(Read(ann, "referrals", "data", ann.id), "{}");
  const Json history = *Json::Parse(Read(ann, "purchases", "history", ann.id));
  ASSERT_EQ(history["iapHistory"].AsItems().size(), 1);
  EXPECT_EQ(history["iapHistory"].AsItems()[0]["price"].AsString(), "4.99");
}

TEST_F(LocalServerTest, PublishesItsConfigurationAndSettings) {
  Player& ann = SignIn("ann");
  EXPECT_EQ(Read(ann, "config_2.5.0", "onlineConfigHeader", ""),
            R"({"headers":[{"configName":"onlineConfigAndroid","configId":"one"}]})");
  EXPECT_EQ(Read(ann, "config_2.5.0", "onlineConfigAndroid", ""), R"({"configId":"one"})");
  EXPECT_EQ(ann.Send(api::ListStorageObjects{"config_2.5.0", "", 1}).objects.size(), 1);
  EXPECT_EQ(ann.Rpc("get_server_settings", R"({"version": "1.0"})"), R"({"version":"1.0","forceUpdateAndroid":true})");
  EXPECT_EQ(ann.Rpc("get_server_settings", R"({"version": "2.0"})"), R"({"version":"2.0"})");
}

TEST_F(LocalServerTest, TheBuiltContentLoads) {
  local_server::ServerOptions options = local_server::ServerOptions::Standard(tempFolder);
  const local_server::RemoteConfig config = options.content.configs.at(0);
  EXPECT_EQ(config.configName, "onlineConfigAndroid");
  EXPECT_EQ((*Json::Parse(config.value))["configId"].AsString(), config.configId);
  local_server::LocalServer standard(std::move(options));
  EXPECT_EQ(standard.Handle({"GET", "/spa/android/live/2.5.0/bundle/2.5.0.6.0/default/onlineDB.txt"}).status, kOk);
}

TEST_F(LocalServerTest, LiveEventsRepeatAndPlayersKeepTheirVariant) {
  const auto client = NewClient("live-ops key");
  const int64_t first = WallClock::Now().UnixSeconds();
  const auto session = Await(client->SignIn(api::AuthenticateIdentity{.id = "ann"}));
  const auto startsAfter = [&](int days) {
    server->clockLead = TimeSpan::FromDays(days);
    const auto events = Await(client->Send(session, api::GetLiveEvents{})).liveEvents;
    return events.empty() ? -1 : (std::stoll(events[0].activeStartTimeSec) - first) / (24 * 60 * 60);
  };
  EXPECT_EQ(startsAfter(-1), -1);
  EXPECT_EQ(startsAfter(1), 0);
  EXPECT_EQ(startsAfter(2), -1);
  EXPECT_EQ(startsAfter(15), 14);
  EXPECT_THAT(Await(client->Send(session, api::GetFlags{{"rain"}})).flags, IsEmpty());
  EXPECT_EQ(Await(client->Send(session, api::GetFlags{{"snow"}})).flags.at(0).value, "true");

  std::set<std::string> seen;
  for (const char* id : {"a", "b", "c", "d", "e", "f"}) {
    const auto variant = [&] {
      return Await(client->Send(Await(client->SignIn(api::AuthenticateIdentity{.id = id})), api::GetExperiments{}))
          .experiments.at(0)
          .value;
    };
    EXPECT_EQ(*seen.insert(variant()).first, variant());
  }
  EXPECT_EQ(seen.size(), 2);
}

TEST_F(LocalServerTest, HostsItsFolderAndNothingElse) {
  std::filesystem::create_directories(tempFolder / "host/spa");
  std::ofstream(tempFolder / "host/spa/bundle") << "bytes";
  std::ofstream(tempFolder / "host-secret") << "secret";
  std::filesystem::create_symlink(tempFolder / "host-secret", tempFolder / "host/link");

  EXPECT_EQ(Await(Web::Get(fmt::format("{}/spa/bundle", Platform::kEmbeddedServerUrl))).body, "bytes");
  for (const std::string& path :
       std::vector<std::string>{"", "/", "/spa", "/../host-secret", "/spa/../../host-secret", "/%2e%2e/host-secret",
                                "/link", "/" + (tempFolder / "host-secret").string()}) {
    EXPECT_EQ(Request({"GET", path}).status, kNotFound) << path;
  }
}

}  // namespace
