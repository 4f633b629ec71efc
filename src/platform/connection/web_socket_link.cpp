/*
 * Runs a WebSocket client on its owner's thread. The constructor starts a chain of asynchronous
 * steps: resolve, connect, TLS for https, upgrade, then a read that starts the next read. The
 * chain moves on only while Poll runs the io_context, so an owner that stops polling also stops
 * the timeouts and the pings. Received texts wait in the inbox for Receive, and texts to send wait
 * in the outbox for their turn. A failed step sets the state to Closed and starts nothing further.
 */
#include "platform/connection/web_socket_link.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;

using TlsStream = beast::ssl_stream<beast::tcp_stream>;

// A peer that stays silent this long, pings included, is gone.
constexpr std::chrono::seconds kIdleTimeout{40};
constexpr std::chrono::seconds kHandshakeTimeout{30};

// Made on first use and shared by the TLS links. It checks the server's certificate chain against
// the system's default authorities; the match with the host name is added for each connection in
// OnConnected.
asio::ssl::context& TlsContext() {
  static asio::ssl::context context = [] {
    asio::ssl::context made(asio::ssl::context::tls_client);
    made.set_default_verify_paths();
    made.set_verify_mode(asio::ssl::verify_peer);
    return made;
  }();
  return context;
}

// Handlers hold a bare `this`: they only run inside Poll, and are dropped unrun with the io_context.
template <class Stream>
class WebSocketLink final : public SocketLink {
 public:
  // The extra arguments go to the stream's constructor after the io_context: the TLS context for a
  // TlsStream, none for plain TCP.
  template <class... StreamArguments>
  WebSocketLink(Url server, wire::Request request, StreamArguments&... arguments)
      : server_(std::move(server)), request_(std::move(request)), socket_(io_, arguments...) {
    resolver_.async_resolve(server_.host, std::to_string(server_.port),
                            [this](beast::error_code error, tcp::resolver::results_type found) {
                              if (error) return Fail();
                              beast::get_lowest_layer(socket_).async_connect(found, Then(&WebSocketLink::OnConnected));
                            });
  }

  State Poll() override {
    // An io_context that has run out of work counts as stopped, and poll would then return at
    // once. The restart lets handlers queued since the last frame run.
    io_.restart();
    io_.poll();
    return state_;
  }

  void Send(std::string text) override {
    outbox_.push_back(std::move(text));
    // Beast allows one write at a time. A size of 1 means that no write was pending; otherwise
    // OnWritten reaches the new text in its turn.
    if (outbox_.size() == 1) WriteNext();
  }

  std::optional<std::string> Receive() override {
    if (inbox_.empty()) return std::nullopt;
    std::string text = std::move(inbox_.front());
    inbox_.pop_front();
    return text;
  }

 private:
  // A completion handler that goes on with `next`, unless the operation failed.
  auto Then(void (WebSocketLink::*next)()) {
    // The trailing pack swallows further results, such as the endpoint or the byte count, so one
    // form of handler suits the connect, handshake, read and write.
    return [this, next](beast::error_code error, auto&&...) { error ? Fail() : (this->*next)(); };
  }

  void Fail() { state_ = State::Closed; }

  void OnConnected() {
    beast::error_code ignored;
    beast::get_lowest_layer(socket_).socket().set_option(tcp::no_delay(true), ignored);
    // The choice must be made at compile time: with plain TCP the next layer is no TlsStream, and
    // this branch would not compile.
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      TlsStream& tls = socket_.next_layer();
      tls.set_verify_callback(asio::ssl::host_name_verification(server_.host));
      // Names the host in the TLS greeting (SNI), so that a server with several certificates can
      // choose the right one. It must be set before the handshake starts.
      if (!SSL_set_tlsext_host_name(tls.native_handle(), server_.host.c_str())) return Fail();
      tls.async_handshake(asio::ssl::stream_base::client, Then(&WebSocketLink::Upgrade));
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    // An incoming message over 4 << 20 = 4,194,304 bytes fails the read, which closes the link.
    socket_.read_message_max(wire::kMaxBodyBytes);
    // A ping goes out after half the idle time, here 20 seconds of quiet, and the peer's pong
    // keeps a quiet link open.
    socket_.set_option(websocket::stream_base::timeout{kHandshakeTimeout, kIdleTimeout, /*keep_alive_pings=*/true});
    socket_.set_option(websocket::stream_base::decorator([this](websocket::request_type& upgrade) {
      upgrade.set(beast::http::field::authorization, request_.authorization);
    }));
    socket_.async_handshake(fmt::format("{}:{}", server_.host, server_.port), request_.target,
                            Then(&WebSocketLink::OnOpen));
  }

  void OnOpen() {
    state_ = State::Open;
    ReadNext();
  }

  void ReadNext() { socket_.async_read(buffer_, Then(&WebSocketLink::OnRead)); }

  void OnRead() {
    inbox_.push_back(beast::buffers_to_string(buffer_.data()));
    // A read appends to the buffer, so without this the next text would begin with the previous
    // one.
    buffer_.clear();
    ReadNext();
  }

  void WriteNext() { socket_.async_write(asio::buffer(outbox_.front()), Then(&WebSocketLink::OnWritten)); }

  void OnWritten() {
    // The write refers to the front string without copying it, so the string may go only now that
    // the write is complete.
    outbox_.pop_front();
    if (!outbox_.empty()) WriteNext();
  }

  Url server_;
  wire::Request request_;
  State state_ = State::Connecting;
  std::deque<std::string> inbox_;
  std::deque<std::string> outbox_;
  beast::flat_buffer buffer_;
  // Declared before the resolver and the socket, which are built on it and must be destroyed
  // before it.
  asio::io_context io_;
  tcp::resolver resolver_{io_};
  websocket::stream<Stream, /*deflateSupported=*/false> socket_;
};

}  // namespace

std::unique_ptr<SocketLink> DialWebSocket(const Url& server, const wire::Request& request) {
  if (server.scheme == "https") return std::make_unique<WebSocketLink<TlsStream>>(server, request, TlsContext());
  return std::make_unique<WebSocketLink<beast::tcp_stream>>(server, request);
}
