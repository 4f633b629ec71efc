// How calls are framed between the game and its servers, and how they fail.
//
// Over HTTP a call is a POST of its JSON to "/v2/<name>". Over the socket it is one Envelope. A procedure is a call
// named "rpc/<id>" whose body is the payload. An error's body is a sentence for the developer.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace HttpStatus {
inline constexpr int kOk = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kConflict = 409;
inline constexpr int kTooLarge = 413;
inline constexpr int kServerError = 500;
}  // namespace HttpStatus

// The server was reached and answered with an error status.
class ApiError : public std::runtime_error {
 public:
  ApiError(int status, const std::string& message) : std::runtime_error(message), status(status) {}
  int status;
};

// No usable answer came: no network, a time-out, a closed socket, or a reply that cannot be read.
class ConnectionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace wire {

inline constexpr std::string_view kCallPath = "/v2/";
inline constexpr std::string_view kProcedurePrefix = "rpc/";
inline constexpr std::string_view kSocketPath = "/ws";
inline constexpr size_t kMaxBodyBytes = 4 << 20;

struct Request {
  std::string method = "POST";
  std::string target;  // path and query
  std::string authorization;
  std::string body;
};

struct Response {
  int status = HttpStatus::kOk;
  std::string body;
};

// A call, its reply (the same id, with a status) or an event (id 0).
struct Envelope {
  int64_t id = 0;
  std::string name;
  int32_t status = HttpStatus::kOk;
  std::string body;
  FIELDS(id, name, status, body)
};

// Throws JsonError when the text is not a T.
template <class T>
T Parse(std::string_view json) {
  T value;
  FromJsonOverwrite(json, value);
  return value;
}

// Values of the Authorization header.
std::string Bearer(std::string_view token);
std::string Basic(std::string_view login);

// The value of one member of a target's query; empty when it has none.
std::string QueryValue(std::string_view target, std::string_view name);
std::string_view PathOf(std::string_view target);

}  // namespace wire
