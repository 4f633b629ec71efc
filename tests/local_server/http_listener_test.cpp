// The server and the client over real sockets.
#include "local_server/http_listener.h"

#include <atomic>
#include <thread>

#include "platform/connection/network_transport.h"
#include "platform/net/tcp_link.h"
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
  uint16_t Port() const { return server_.Port(); }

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
  Player& ann = SignIn("ann");
  const auto overTls = New<ServerSocket>(Transport::Current(), Address("https"), 15);
  EXPECT_THROW(Await(overTls->Connect(ann.session, false, 2, "en")), ConnectionError)
      << "there is no falling back to plain text";

  Await(ann.client->Logout(ann.session));
  EXPECT_EQ(RpcStatus(ann, "get_time", "{}"), HttpStatus::kUnauthorized);
  ASSERT_TRUE(StepUntil([&] { return !ann.socket->IsConnected(); }));
  EXPECT_THROW(Await(ann.socket->Connect(ann.session, false, 30, "en")), ConnectionError);
}

// A body over the limit is answered 413 from its length alone, however far past the limit it goes and whether or not
// the client goes on to send it: the answer arrives whole, where closing on the unread bytes reset the connection.
TEST_F(OverTheNetwork, ABodyOverTheLimitIsRefusedWithoutBeingRead) {
  for (const size_t bytes : {wire::kMaxBodyBytes + 1, size_t{10} << 20, size_t{48} << 20}) {
    const WebRequest huge{.method = "POST", .url = Address("http") + "/v2/users/get", .body = std::string(bytes, ' ')};
    const WebResponse answer = Await(Web::Send(huge));
    EXPECT_EQ(answer.status, HttpStatus::kTooLarge) << bytes << " bytes: " << answer.error;
  }

  // Clients that send their body without waiting for a go-ahead: one that sends it whole, and one that promises a
  // gigabyte and sends only a little of it.
  for (const size_t sent : {size_t{10} << 20, size_t{1000}}) {
    SCOPED_TRACE(sent);
    std::string heard;
    bool written = false;
    std::atomic<bool> ended = false;
    std::thread client([&] {
      const auto connection = TcpConnection::Connect("127.0.0.1", Port());
      connection->SetReadTimeout(std::chrono::seconds(30));
      const size_t promised = sent > 1000 ? sent : 1'000'000'000;
      written = connection->WriteAll(
          fmt::format("POST /v2/users/get HTTP/1.1\r\nHost: here\r\nContent-Length: {}\r\n\r\n", promised) +
          std::string(sent, ' '));
      for (std::string bytes; !(bytes = connection->ReadSome(4096)).empty();) heard += bytes;
      ended = true;
    });
    const bool answered = StepUntil([&] { return ended.load(); });
    client.join();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(written) << "a client that sends on meets no reset, which many report in place of the answer";
    EXPECT_THAT(heard, testing::StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(heard, HasSubstr("The body is too large"));
  }
}

}  // namespace
