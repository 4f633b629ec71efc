// Plain TCP for the developer tools: a listener that serves one desktop client at a time and the connection to it.
// Calls block, so each side runs them on a thread of its own; Close may come from any thread and ends a blocked call.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TcpConnection {
 public:
  // The peer's address as the listener took the connection, or, left empty, as the system gives it now.
  explicit TcpConnection(int socket, std::string peerAddress = {});
  ~TcpConnection();
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;

  // To a dotted IPv4 address; null when nothing answers there.
  static std::unique_ptr<TcpConnection> Connect(const std::string& address, uint16_t port);
  // What arrived, at most maxBytes of it; empty once the peer has closed, the read failed or Close was called.
  std::string ReadSome(size_t maxBytes);
  // What has arrived and not been read, at most maxBytes of it, left to be read; empty when nothing waits.
  std::string Peek(size_t maxBytes);
  // Whether bytes, or the peer's close, have come within the time, so that a read then returns at once. False once
  // Close was called.
  bool WaitForBytes(std::chrono::milliseconds timeout);
  // A read that waits longer ends as if the peer had closed; zero waits for ever.
  void SetReadTimeout(std::chrono::milliseconds timeout);
  // False when the peer has gone.
  bool WriteAll(std::string_view bytes);
  void Close();
  bool IsOpen() const { return open; }
  // The dotted address of the other side, kept from the start: a reset connection no longer tells it.
  const std::string& PeerAddress() const { return peerAddress; }

 private:
  int socket;
  std::string peerAddress;
  std::atomic<bool> open{true};
};

class TcpListener {
 public:
  ~TcpListener();
  TcpListener(const TcpListener&) = delete;
  TcpListener& operator=(const TcpListener&) = delete;

  // On a dotted IPv4 address; port 0 takes a free one. Null when the address is not this machine's or the port is
  // taken. A client is handed over once its first bytes have come, or about a second after it connected when it says
  // nothing, so that a client that speaks first is accepted with its words already there.
  static std::unique_ptr<TcpListener> Listen(const std::string& address, uint16_t port);
  // The next client; null once the listener is closed or failed.
  std::unique_ptr<TcpConnection> Accept();
  void Close();
  uint16_t Port() const { return port; }

 private:
  TcpListener(int socket, uint16_t port) : socket(socket), port(port) {}

  int socket;
  uint16_t port;
  std::atomic<bool> open{true};
};
