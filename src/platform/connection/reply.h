// Turns the text of an answer into its record.
#pragma once

#include "engine/core/json.h"
#include "engine/core/task.h"
#include "platform/connection/wire.h"

namespace wire {

// Throws ConnectionError when the answer cannot be read.
template <class Reply>
Task<Reply> ReadReply(Task<std::string> answer) {
  const std::string text = co_await answer;
  try {
    co_return wire::Parse<Reply>(text);
  } catch (const JsonError&) {
    throw ConnectionError("The server's answer cannot be read");
  }
}

}  // namespace wire
