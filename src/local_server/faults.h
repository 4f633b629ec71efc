// Trouble on the way to the embedded server, made to order for tests.
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace local_server {

ENUM(Fault,
     Unreachable,  // the call fails at once; on the socket, the socket drops
     Hang,         // the call never arrives
     LoseReply,    // the server does the work, and the answer never arrives
     Refuse,       // the answer is status 400
     Crash,        // the answer is status 500
     Garbage);     // the answer is a success with a wrong body

class Faults {
 public:
  static constexpr int kAlways = std::numeric_limits<int>::max();

  struct Rule {
    std::string call;
    Fault fault;
    int times;
    std::string body;
  };

  // `call` is any piece of a call's name or path: "get_time", "live_ops", "onlineDB.txt", "/ws" for connecting the
  // socket. The empty text matches everything, so that Add("", Fault::Unreachable) switches the server off.
  void Add(std::string call, Fault fault, int times = kAlways);
  // Garbage of the test's own choosing.
  void Answer(std::string call, std::string body, int times = kAlways);
  // The server answers as ever, but only that many seconds after the call arrives: a server under load.
  void Delay(std::string call, float seconds, int times = kAlways);
  void Clear() {
    rules_.clear();
    delays_.clear();
  }

  // How many matching calls were sent so far, whatever became of them.
  int CountOf(std::string_view call) const;
  // The same for calls of exactly that name or path, which tells "location_1" from "location_10".
  int CountOfExactly(std::string_view call) const;

  std::vector<std::string> CallsMet() const;

  // Counts the call, and returns the first rule that applies to it.
  std::optional<Rule> Meet(std::string_view name);
  // How long the server takes over the call, which uses up one of the delay's times.
  float TakeDelay(std::string_view name);
  bool AnyDelay() const { return !delays_.empty(); }

 private:
  struct Lateness {
    std::string call;
    float seconds;
    int times;
  };
  std::vector<Rule> rules_;
  std::vector<Lateness> delays_;
  std::map<std::string, int> counts_;
};

}  // namespace local_server
