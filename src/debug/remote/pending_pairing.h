// What one client has sent towards its pairing message. The client's own thread reads it, while the listening thread,
// making room for a newcomer, asks whether the whole message has come: the bytes already read count with those that
// still wait in the socket, and no byte is ever between the two while it asks.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

class TcpConnection;

class PendingPairing {
 public:
  // A client that sends this much without a whole pairing message is not pairing.
  static constexpr size_t kMostBytes = 512;

  explicit PendingPairing(std::shared_ptr<TcpConnection> link);

  // The client's own thread: waits that long at most for more bytes and takes them. False when none came in time, the
  // client left, or it has already sent the most it may.
  bool Hear(std::chrono::milliseconds timeout);
  // Any thread: whether the whole pairing message, or more bytes than one may take, has come, read or not.
  bool HasSaidItAll();
  // What the client's own thread has read so far; only that thread asks.
  const std::string& Heard() const { return heard; }

 private:
  std::shared_ptr<TcpConnection> link;
  std::mutex mutex;  // Held while bytes move from the socket to what was heard.
  std::string heard;
};
