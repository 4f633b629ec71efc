// The server and the client over real sockets.
#include "local_server/http_listener.h"

#include "platform/connection/network_transport.h"
#include "platform/web/web_request.h"
#include "support/listened_server.h"
#include "support/server_test.h"

namespace {

using testing::HasSubstr;

class OverTheNetwork : public ServerTest {
 protected:
  OverTheNetwork() {
    Transport::SetCurrent(std::make_shared<NetworkTransport>());
    Restart();
  }

  void Restart() {
    local_server::ServerOptions options = Options();
    options.databaseFile = tempFolder / "server.sqlite";
    server_.Start(std::move(options));
  }

  Ref<ServerClient> NewClient(std::string key) override {
    return New<ServerClient>("http", "127.0.0.1", server_.Port(), std::move(key));
  }

  std::string Address(std::string_view scheme) const {
    return fmt::format("{}://127.0.0.1:{}", scheme, server_.Port());
  }

 private:
  ListenedServer server_;
};

TEST_F(OverTheNetwork, TwoPlayersMeetAndItAllSurvivesARestart) {
  Player& ann = SignIn("ann");
  Player& bob = SignIn("bob");
  const std::string club = CreateClub(ann);
  EXPECT_EQ(JoinClub(bob, club), HttpStatus::kOk);
  const std::string channel = ann.SendOnSocket(api::JoinChat{club, api::ChannelType::Group}).id;
  bob.SendOnSocket(api::JoinChat{club, api::ChannelType::Group});
  ann.SendOnSocket(api::WriteChatMessage{channel, R"({"message":"ようこそ"})"});
  ASSERT_TRUE(StepUntil([&] { return !bob.messages.empty(); }));
  ann.Send(api::AddFriends{{bob.id}});
  bob.Send(api::AddFriends{{ann.id}});
  ann.Rpc("post_leaderboard", R"({"id": "global_leaderboard", "score": 3})");
  bob.Rpc("post_leaderboard", R"({"id": "global_leaderboard", "score": 4})");
  const std::string bigSave(500'000, 'x');
  bob.Rpc("write_storage",
          fmt::format(R"({{"data": {{"collection": "cloudSave", "key": "k", "value": "{}"}}}})", bigSave));

  Restart();
  ASSERT_TRUE(StepUntil([&] { return !ann.socket->IsConnected() && !bob.socket->IsConnected(); }));
  bob.client = NewClient("server key");
  EXPECT_EQ(bob.Send(api::ListGroupUsers{club}).groupUsers.size(), 2);
  EXPECT_THAT(bob.Send(api::ListChannelMessages{channel}).messages.at(0).content, HasSubstr("ようこそ"));
  EXPECT_EQ(bob.Send(api::ListFriends{}).friends.at(0).user.id, ann.id);
  EXPECT_EQ(bob.Send(api::ListRecords{"global_leaderboard"}).records.at(1).ownerId, ann.id);
  EXPECT_TRUE(bob.Send(api::ReadStorageObject{"cloudSave", "k", bob.id}).objects.at(0).value == bigSave);
  EXPECT_EQ(SignIn("ann").id, ann.id);
}

TEST_F(OverTheNetwork, RefusalsReachTheClient) {
  EXPECT_EQ(StatusOf([&] { Await(NewClient("wrong")->SignIn(api::AuthenticateDevice{.id = "ann"})); }),
            HttpStatus::kUnauthorized);
  const WebRequest huge{
      .method = "POST", .url = Address("http") + "/v2/users/get", .body = std::string(wire::kMaxBodyBytes + 1, ' ')};
  EXPECT_FALSE(Await(Web::Send(huge)).Ok());

  Player& ann = SignIn("ann");
  const auto overTls = New<ServerSocket>(Transport::Current(), Address("https"), 15);
  EXPECT_THROW(Await(overTls->Connect(ann.session, false, 2, "en")), ConnectionError)
      << "there is no falling back to plain text";

  Await(ann.client->Logout(ann.session));
  EXPECT_EQ(RpcStatus(ann, "get_time", "{}"), HttpStatus::kUnauthorized);
  ASSERT_TRUE(StepUntil([&] { return !ann.socket->IsConnected(); }));
  EXPECT_THROW(Await(ann.socket->Connect(ann.session, false, 30, "en")), ConnectionError);
}

}  // namespace
