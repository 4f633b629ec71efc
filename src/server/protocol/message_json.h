// The proto3 JSON text in which messages travel to and from the game server.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace gameServer {}
namespace GameServer = gameServer;

// A text that is not JSON, or that holds a value of the wrong kind for a field.
class MessageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fields at their default are left out, 64-bit numbers are quoted and enumerations go by name.
std::string MessageToJson(const google::protobuf::Message& message);

// Replaces the message's content, or throws MessageError. Unknown members are skipped, so the server can be newer
// than the game.
void ReadMessageJson(std::string_view json, google::protobuf::Message& message);

template <class Message>
Message MessageFromJson(std::string_view json) {
  Message message;
  ReadMessageJson(json, message);
  return message;
}
