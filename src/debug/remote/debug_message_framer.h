// Cuts the byte stream of the remote debug protocol into messages. Every message ends with the terminator; a read may
// hold part of one, or several, and each complete one is kept in arrival order.
#pragma once

#include <deque>
#include <string>
#include <string_view>

class DebugMessageFramer {
 public:
  static constexpr std::string_view kTerminator = "|END|";
  // A peer that never sends a terminator cannot make the buffer grow without end.
  static constexpr size_t kMaxPendingBytes = 16 * 1024 * 1024;

  // The bytes of one read. Outside ASCII every byte becomes a question mark, as the peer would have sent it.
  void Append(std::string_view bytes);
  bool HasMessage() const { return !messages.empty(); }
  std::string TakeMessage();
  static std::string Frame(std::string_view message);

 private:
  std::string pending;
  std::deque<std::string> messages;
};
