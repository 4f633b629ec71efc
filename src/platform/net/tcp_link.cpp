/*
 * Wraps blocking IPv4 sockets in two owning objects, one that listens and one for a connection.
 * Accept builds a TcpConnection with the peer's address filled in; Connect builds the same object
 * from the client's side and leaves the constructor to ask the system for that address. Both
 * classes stop alike: an atomic flag is cleared, then a shutdown wakes the blocked thread, while
 * the descriptor is released by the destructor alone. Join the threads that use an object before
 * destroying it.
 */
#include "platform/net/tcp_link.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

namespace {

// As many connections as the system lets wait to be accepted: one refused here makes its client try again only a second
// later, so a few strangers who connect at once would delay the developer's client by whole seconds.
constexpr int kBacklog = SOMAXCONN;
// The longest a connection that has sent nothing waits in the system before it is handed over all the same.
constexpr int kDeferSeconds = 1;

std::optional<sockaddr_in> ParseAddress(const std::string& address, uint16_t port) {
  sockaddr_in made{};
  made.sin_family = AF_INET;
  made.sin_port = htons(port);
  if (inet_pton(AF_INET, address.c_str(), &made.sin_addr) != 1) return std::nullopt;
  return made;
}

std::string AddressText(const sockaddr_in& address) {
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &address.sin_addr, text, sizeof(text));
  return text;
}

std::string PeerOf(int socket) {
  sockaddr_in peer{};
  socklen_t length = sizeof(peer);
  if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return {};
  return AddressText(peer);
}

}  // namespace

TcpConnection::TcpConnection(int socket, std::string peerAddress)
    : socket(socket), peerAddress(peerAddress.empty() ? PeerOf(socket) : std::move(peerAddress)) {}

TcpConnection::~TcpConnection() {
  Close();
  ::close(socket);
}

std::unique_ptr<TcpConnection> TcpConnection::Connect(const std::string& address, uint16_t port) {
  const auto target = ParseAddress(address, port);
  if (!target) return nullptr;
  const int made = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (made < 0) return nullptr;
  if (::connect(made, reinterpret_cast<const sockaddr*>(&*target), sizeof(*target)) != 0) {
    ::close(made);
    return nullptr;
  }
  return std::make_unique<TcpConnection>(made);
}

std::string TcpConnection::ReadSome(size_t maxBytes) {
  std::string bytes(maxBytes, '\0');
  while (open) {
    const ssize_t got = ::recv(socket, bytes.data(), bytes.size(), 0);
    if (got > 0) {
      bytes.resize(static_cast<size_t>(got));
      return bytes;
    }
    // A signal only interrupts the wait, so the read starts over; an end of stream, an error and
    // an expired read timeout all leave by the break.
    if (got < 0 && errno == EINTR) continue;
    break;
  }
  return {};
}

bool TcpConnection::WaitForBytes(std::chrono::milliseconds timeout) {
  pollfd waiting{.fd = socket, .events = POLLIN};
  int ready = -1;
  do {
    ready = ::poll(&waiting, 1, static_cast<int>(timeout.count()));
  } while (ready < 0 && errno == EINTR);
  // Close makes poll report the socket as ready too, so the flag has the last word.
  return ready > 0 && open;
}

void TcpConnection::SetReadTimeout(std::chrono::milliseconds timeout) {
  // The system wants whole seconds and a rest below a million microseconds: 1500 ms become 1 s and
  // 500000 us.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
  const timeval wait{.tv_sec = static_cast<time_t>(seconds.count()),
                     .tv_usec = static_cast<suseconds_t>(
                         std::chrono::duration_cast<std::chrono::microseconds>(timeout - seconds).count())};
  ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
}

std::string TcpConnection::Peek(size_t maxBytes) {
  std::string bytes(maxBytes, '\0');
  ssize_t got = -1;
  do {
    got = ::recv(socket, bytes.data(), bytes.size(), MSG_PEEK | MSG_DONTWAIT);
  } while (got < 0 && errno == EINTR);
  // An idle connection gives -1 here and a closed one 0; both come out empty, so Peek cannot tell
  // them apart.
  bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return bytes;
}

bool TcpConnection::WriteAll(std::string_view bytes) {
  while (!bytes.empty() && open) {
    // One send may take only a part: of 10 bytes with 4 taken, the next round sends the other 6.
    // MSG_NOSIGNAL turns a vanished peer into an error return, where the default SIGPIPE would end
    // the process.
    const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return bytes.empty();
}

// Shutting down, not closing, wakes a read blocked on another thread; the descriptor goes with the object.
void TcpConnection::Close() {
  // The exchange lets one caller alone shut the socket down, and clears the flag first, so that
  // the woken thread finds it false.
  if (open.exchange(false)) ::shutdown(socket, SHUT_RDWR);
}

TcpListener::~TcpListener() {
  Close();
  ::close(socket);
}

std::unique_ptr<TcpListener> TcpListener::Listen(const std::string& address, uint16_t port) {
  const auto local = ParseAddress(address, port);
  if (!local) return nullptr;
  const int made = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (made < 0) return nullptr;
  const int reuse = 1;
  ::setsockopt(made, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
  ::setsockopt(made, IPPROTO_TCP, TCP_DEFER_ACCEPT, &kDeferSeconds, sizeof(kDeferSeconds));
  // Filled in after the bind, as port 0 becomes a real number only then.
  sockaddr_in bound{};
  socklen_t length = sizeof(bound);
  if (::bind(made, reinterpret_cast<const sockaddr*>(&*local), sizeof(*local)) != 0 || ::listen(made, kBacklog) != 0 ||
      ::getsockname(made, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
    ::close(made);
    return nullptr;
  }
  return std::unique_ptr<TcpListener>(new TcpListener(made, ntohs(bound.sin_port)));
}

std::unique_ptr<TcpConnection> TcpListener::Accept() {
  while (open) {
    sockaddr_in peer{};
    socklen_t length = sizeof(peer);
    const int client = ::accept4(socket, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
    if (client >= 0) {
      // Close may have run while this client was being accepted; it is then dropped, not served.
      if (open) return std::make_unique<TcpConnection>(client, AddressText(peer));
      ::close(client);
      break;
    }
    // A signal, or a client that gave up while queued, is no reason to stop; other errors, the one
    // after a shutdown included, end the loop.
    if (errno != EINTR && errno != ECONNABORTED) break;
  }
  return nullptr;
}

void TcpListener::Close() {
  if (open.exchange(false)) ::shutdown(socket, SHUT_RDWR);
}
