// The table of calls: who may make each, and the member function that answers it.
#pragma once

#include <google/protobuf/message.h>

#include "local_server/sockets.h"
#include "server/protocol/message_json.h"

namespace local_server {

enum class Access {
  ServerKey,
  LiveOpsKey,
  EitherKey,
  HttpKey,
  Player,  // a game-server session, over HTTP or the socket
  PlayerOnSocket,
  Identity,      // a live-ops session
  ConsoleLogin,  // the developers' console
};

struct Caller {
  std::string id;  // the player or identity; empty for a caller with only a key
  Socket* socket = nullptr;
};

// The payload of a procedure that takes none.
struct NoArguments {};

class Router {
 public:
  struct Route {
    Access access;
    std::function<std::string(const Caller&, const std::string& body)> answer;
  };

  template <class Service, class Reply, class Call>
  void Add(Service* service, Reply (Service::*handler)(const Caller&, const Call&), Access access = Access::Player) {
    static_assert(std::is_same_v<std::conditional_t<std::is_void_v<Reply>, api::Done, Reply>, typename Call::Reply>);
    routes_.emplace(Call::kName, Bind(service, handler, access));
  }

  // Request and reply are messages, records, or texts that pass unchanged.
  template <class Service, class Reply, class Request>
  void AddProcedure(std::string_view id, Service* service, Reply (Service::*handler)(const Caller&, const Request&),
                    Access access = Access::Player) {
    routes_.emplace(fmt::format("{}{}", wire::kProcedurePrefix, id), Bind(service, handler, access));
  }

  const Route& Find(const std::string& name) const {
    const auto found = routes_.find(name);
    if (found == routes_.end()) throw ApiError(HttpStatus::kNotFound, "There is no such call");
    return found->second;
  }
  const std::map<std::string, Route>& Routes() const { return routes_; }

 private:
  template <class T>
  static T Decode(const std::string& body) {
    if constexpr (std::is_same_v<T, NoArguments>)
      return {};
    else if constexpr (std::is_same_v<T, std::string>)
      return body;
    else if constexpr (std::is_base_of_v<google::protobuf::Message, T>)
      return MessageFromJson<T>(body);
    else
      return Strictly<T>(body);
  }

  // A caller's value of the wrong kind is refused, where the game's own reading would make the best of it.
  template <class T>
  static T Strictly(const std::string& body) {
    T value;
    FromJsonStrictly(body, value);
    return value;
  }

  template <class T>
  static std::string Encode(const T& reply) {
    if constexpr (std::is_same_v<T, std::string>)
      return reply;
    else if constexpr (std::is_base_of_v<google::protobuf::Message, T>)
      return MessageToJson(reply);
    else
      return ToJson(reply);
  }

  template <class Service, class Reply, class Request>
  static Route Bind(Service* service, Reply (Service::*handler)(const Caller&, const Request&), Access access) {
    return {access, [=](const Caller& caller, const std::string& body) {
              if constexpr (std::is_void_v<Reply>) {
                (service->*handler)(caller, Decode<Request>(body));
                return Encode(api::Done{});
              } else {
                return Encode((service->*handler)(caller, Decode<Request>(body)));
              }
            }};
  }

  std::map<std::string, Route> routes_;
};

}  // namespace local_server
