/*
 * Cuts incoming bytes at each terminator into a queue of messages, and ends outgoing ones with it.
 * An unfinished tail waits in pending for the next Append.
 */
#include "debug/remote/debug_message_framer.h"

void DebugMessageFramer::Append(std::string_view bytes) {
  for (const char byte : bytes) pending += static_cast<unsigned char>(byte) < 0x80 ? byte : '?';
  // With "a|END|b" pending, "a" is queued, start moves to 6 and the erase leaves "b".
  size_t start = 0;
  for (size_t end; (end = pending.find(kTerminator, start)) != std::string::npos; start = end + kTerminator.size())
    messages.emplace_back(pending, start, end - start);
  pending.erase(0, start);
  if (pending.size() > kMaxPendingBytes) pending.clear();
}

// Call it only when HasMessage is true: front on an empty deque is undefined.
std::string DebugMessageFramer::TakeMessage() {
  std::string message = std::move(messages.front());
  messages.pop_front();
  return message;
}

std::string DebugMessageFramer::Frame(std::string_view message) {
  std::string framed;
  for (const char byte : message) framed += static_cast<unsigned char>(byte) < 0x80 ? byte : '?';
  framed += kTerminator;
  return framed;
}
