#include "local_server/http_listener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

namespace local_server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;

constexpr std::chrono::seconds kRequestTimeout{60};
// How long what a client still sends after the last answer is thrown away before its connection closes.
constexpr std::chrono::seconds kLingerTimeout{5};
constexpr size_t kLingerReadBytes = 64 << 10;
// A client that lets this many frames pile up has stopped reading.
constexpr size_t kMaxQueuedFrames = 1000;

// One client, from its first request to the end of its WebSocket. The pending handlers keep it alive.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(LocalServer& server, tcp::socket socket, const bool& stopping)
      : server_(server), stopping_(stopping), stream_(std::move(socket)) {}

  void ReadRequest() {
    parser_.emplace().body_limit(wire::kMaxBodyBytes);
    Tcp().expires_after(kRequestTimeout);
    http::async_read(Tcp(), buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code error, size_t) { self->OnRequest(error); });
  }

 private:
  beast::tcp_stream& Tcp() { return stream_.next_layer(); }

  // A completion handler that goes on with `next`, unless the operation failed.
  auto Then(void (Connection::*next)()) {
    return [self = shared_from_this(), next](beast::error_code error, auto&&...) {
      error ? self->Close() : ((*self).*next)();
    };
  }

  void Close() {
    Tcp().close();
    socket_.reset();
  }

  void OnRequest(beast::error_code error) {
    if (error == http::error::body_limit) return Respond({HttpStatus::kTooLarge, "The body is too large"}, false);
    if (error == http::error::end_of_stream) return Close();
    if (error) return Respond({HttpStatus::kBadRequest, "The request is malformed"}, false);

    auto& message = parser_->get();
    const wire::Request request{message.method_string(), message.target(), message[http::field::authorization],
                                std::move(message.body())};
    if (websocket::is_upgrade(message)) return Upgrade(request);
    Respond(server_.Handle(request), message.keep_alive());
  }

  void Respond(wire::Response answer, bool keepAlive) {
    response_ = {};
    response_.result(answer.status);
    response_.keep_alive(keepAlive);
    response_.body() = std::move(answer.body);
    response_.prepare_payload();
    http::async_write(Tcp(), response_, Then(keepAlive ? &Connection::ReadRequest : &Connection::Linger));
  }

  // A client may still be sending the body of a request that was answered without it, such as one too large to read.
  // Closing with its bytes unread would reset the connection and could lose the answer on its way, so the answer's
  // end is told first, and what still comes is thrown away unread, for a few seconds at most.
  void Linger() {
    beast::error_code ignored;
    Tcp().socket().shutdown(tcp::socket::shutdown_send, ignored);
    Tcp().expires_after(kLingerTimeout);
    lingerBuffer_.resize(kLingerReadBytes);
    DiscardWhatComes();
  }

  void DiscardWhatComes() { Tcp().async_read_some(asio::buffer(lingerBuffer_), Then(&Connection::DiscardWhatComes)); }

  void Upgrade(const wire::Request& request) {
    socket_ =
        server_.Connect(request, [this](std::string text) { Send(std::move(text)); }, [this] { hangingUp_ = true; });
    if (!socket_) return Respond({HttpStatus::kUnauthorized, "The socket needs a session"}, false);

    Tcp().expires_never();
    stream_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    stream_.read_message_max(wire::kMaxBodyBytes);
    stream_.async_accept(parser_->get(), Then(&Connection::OnOpen));
  }

  void OnOpen() {
    writing_ = false;
    WriteNext();
    ReadFrame();
  }

  void ReadFrame() {
    buffer_.clear();
    stream_.async_read(buffer_, Then(&Connection::OnFrame));
  }

  void OnFrame() {
    if (!socket_) return;
    server_.Receive(*socket_, beast::buffers_to_string(buffer_.data()));
    if (!hangingUp_) ReadFrame();
  }

  void Send(std::string text) {
    if (stopping_) return;
    if (outbox_.size() >= kMaxQueuedFrames) return Tcp().close();
    outbox_.push_back(std::move(text));
    WriteNext();
  }

  void WriteNext() {
    if (writing_ || outbox_.empty()) return;
    writing_ = true;
    stream_.async_write(asio::buffer(outbox_.front()), Then(&Connection::OnWritten));
  }

  void OnWritten() {
    writing_ = false;
    outbox_.pop_front();
    if (hangingUp_ && outbox_.empty()) return Close();
    WriteNext();
  }

  LocalServer& server_;
  const bool& stopping_;
  websocket::stream<beast::tcp_stream, /*deflateSupported=*/false> stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> response_;
  std::deque<std::string> outbox_;
  std::vector<char> lingerBuffer_;
  bool writing_ = true;  // the handshake is the first write
  bool hangingUp_ = false;
  LocalServer::SocketHandle socket_;
};

}  // namespace

struct HttpListener::Acceptor {
  Acceptor(LocalServer& server, uint16_t port)
      : server(server), acceptor(io, {asio::ip::address_v4::loopback(), port}) {}

  void AcceptNext() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
      if (!error) socket.set_option(tcp::no_delay(true), error);
      if (!error) std::make_shared<Connection>(server, std::move(socket), stopping)->ReadRequest();
      AcceptNext();
    });
  }

  LocalServer& server;
  // The connections go one by one with `io`, and the news of each departure must not start a write on the others.
  bool stopping = false;
  asio::io_context io;
  tcp::acceptor acceptor;
};

HttpListener::HttpListener(LocalServer& server, uint16_t port) : acceptor_(std::make_unique<Acceptor>(server, port)) {
  acceptor_->AcceptNext();
}

HttpListener::~HttpListener() { acceptor_->stopping = true; }

uint16_t HttpListener::Port() const { return acceptor_->acceptor.local_endpoint().port(); }

void HttpListener::Run() {
  asio::signal_set signals(acceptor_->io, SIGINT, SIGTERM);
  signals.async_wait([this](beast::error_code, int) { acceptor_->io.stop(); });
  acceptor_->io.run();
}

void HttpListener::Poll() { acceptor_->io.poll(); }

}  // namespace local_server
