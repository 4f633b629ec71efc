// The fixture for tests of the server and its connection: an embedded server with small content, and players on it.
#pragma once

#include "local_server/embedded_server.h"
#include "platform/connection/server_client.h"
#include "platform/connection/server_socket.h"
#include "support/engine_test.h"

class ServerTest : public EngineTest {
 protected:
  struct Player {
    template <class Call>
    typename Call::Reply Send(const Call& call) const {
      return Await(client->Send(session, call));
    }
    template <class Call>
    typename Call::Reply SendOnSocket(const Call& call) const {
      return Await(socket->Send(call));
    }
    std::string Rpc(std::string_view procedure, std::string payload = "{}") const {
      return Await(socket->Rpc(procedure, std::move(payload)));
    }

    Ref<ServerClient> client;
    ServerSessionPtr session;
    Ref<ServerSocket> socket;
    std::string id;
    std::vector<api::Notification> notifications;
    std::vector<api::ChannelMessage> messages;
  };

  ServerTest();
  ~ServerTest() override;

  local_server::ServerOptions Options() const;
  virtual Ref<ServerClient> NewClient(std::string key);
  // Signed in and connected.
  Player& SignIn(std::string login);

  // The status with which the server answers the action.
  static int StatusOf(const std::function<void()>& action);
  static int RpcStatus(const Player& player, std::string_view procedure, std::string payload);
  static std::string CreateClub(const Player& founder, std::string_view settings = R"("name": "Lotus")");
  static int JoinClub(const Player& player, const std::string& clubId);

  std::shared_ptr<local_server::EmbeddedServer> server;

 private:
  std::deque<Player> players_;
};
