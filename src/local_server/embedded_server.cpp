/*
 * Runs the server inside the game's process, in place of a network connection. Start makes it the
 * current transport and the responder for web requests; calls and web requests then pass through
 * EmbeddedServer::Deliver, and socket messages through a Link. Both ways ask `faults` before the
 * server, so delays, lost replies and failures can be played out on demand. A Link moves its
 * messages on just when it is polled.
 */
#include "local_server/embedded_server.h"

#include "engine/core/frame.h"
#include "platform/platform.h"
#include "platform/web/network.h"
#include "platform/web/url.h"
#include "platform/web/web_request.h"

namespace local_server {
namespace {

std::shared_ptr<EmbeddedServer> running;
const ResetHook reset = ResetHook::For(running);

// What a fault answers in the server's stead, if anything.
std::optional<wire::Response> FalseAnswer(const Faults::Rule& rule) {
  switch (rule.fault) {
    case Fault::Refuse: return wire::Response{HttpStatus::kBadRequest, "Refused on purpose"};
    case Fault::Crash: return wire::Response{HttpStatus::kServerError, "Failed on purpose"};
    case Fault::Garbage: return wire::Response{HttpStatus::kOk, rule.body};
    // The other faults have no reply of their own. Callers handle Unreachable and LoseReply
    // themselves, and an empty result otherwise means that no answer comes.
    default: return std::nullopt;
  }
}

}  // namespace

// One socket as the game sees it. A text goes from Send to `outbox_`, at the next Poll to
// `waiting_`, and once due to the server, whose texts collect in `inbox_` until Receive. The host
// keeps a plain pointer to each link, which the destructor takes out again, while the link's
// shared pointer keeps the host alive.
class EmbeddedServer::Link final : public SocketLink {
 public:
  Link(std::shared_ptr<EmbeddedServer> host, wire::Request request)
      : host_(std::move(host)), request_(std::move(request)) {
    host_->links_.push_back(this);
  }

  ~Link() override { std::erase(host_->links_, this); }

  State Poll() override {
    if (request_) Connect(*std::exchange(request_, std::nullopt));
    // A call that the server is slow over holds back the ones sent after it, as on one connection.
    for (std::string& text : std::exchange(outbox_, {})) {
      Faults& faults = host_->faults;
      // AnyDelay is asked first to spare parsing each text when no delay is set.
      const float late = faults.AnyDelay() ? faults.TakeDelay(wire::Parse<wire::Envelope>(text).name) : 0;
      waiting_.push_back({Frame::RealTime() + late, std::move(text)});
    }
    // Only the front is looked at. If a call sent at second 10 is 2 seconds late, one sent right
    // after it waits until second 12 as well.
    while (!waiting_.empty() && waiting_.front().due <= Frame::RealTime()) {
      // A text that falls due while the socket is not open is dropped, not kept for later.
      if (state_ == State::Open) Deliver(waiting_.front().text);
      waiting_.pop_front();
    }
    // Drop can be called by the server while it is still using this socket, so it merely marks the
    // state, and the handle is let go here.
    if (state_ == State::Closed) socket_.reset();
    return state_;
  }

  void Send(std::string text) override { outbox_.push_back(std::move(text)); }

  // Texts that arrived before the socket closed can still be read afterwards.
  std::optional<std::string> Receive() override {
    if (inbox_.empty()) return std::nullopt;
    std::string text = std::move(inbox_.front());
    inbox_.pop_front();
    return text;
  }

  void Arrive(std::string text) {
    if (state_ != State::Closed) inbox_.push_back(std::move(text));
  }

  void Drop() { state_ = State::Closed; }

 private:
  void Connect(const wire::Request& request) {
    const auto rule = host_->faults.Meet(wire::kSocketPath);
    // The state stays Connecting for good, as the request was used up by the first poll.
    if (rule && rule->fault == Fault::Hang) return;
    if (!rule)
      socket_ =
          host_->server_.Connect(request, [this](std::string text) { Arrive(std::move(text)); }, [this] { Drop(); });
    // Any fault but Hang leaves the handle empty, which counts as a refused connection.
    state_ = socket_ ? State::Open : State::Closed;
  }

  void Deliver(const std::string& text) {
    const auto call = wire::Parse<wire::Envelope>(text);
    const auto rule = host_->faults.Meet(call.name);
    if (!rule) return host_->server_.Receive(*socket_, text);

    if (rule->fault == Fault::Unreachable) Drop();
    if (rule->fault == Fault::LoseReply) {
      const size_t arrived = inbox_.size();
      host_->server_.Receive(*socket_, text);
      // The server has done its work, but everything it sent to this link meanwhile is cut off
      // again.
      inbox_.resize(arrived);
    }
    if (const auto answer = FalseAnswer(*rule)) {
      Arrive(ToJson(wire::Envelope{.id = call.id, .status = answer->status, .body = answer->body}));
    }
  }

  std::shared_ptr<EmbeddedServer> host_;
  std::optional<wire::Request> request_;  // until the first poll
  State state_ = State::Connecting;
  struct Waiting {
    double due;
    std::string text;
  };
  std::vector<std::string> outbox_;
  std::deque<Waiting> waiting_;  // sent, and not yet taken up by the server
  std::deque<std::string> inbox_;
  LocalServer::SocketHandle socket_;  // last, since the server may still send as it goes
};

std::shared_ptr<EmbeddedServer> EmbeddedServer::Start(ServerOptions options) {
  running = std::make_shared<EmbeddedServer>(std::move(options));
  Transport::SetCurrent(running);
  // Reads `running` at each request instead of capturing the server, so a later Start takes over
  // and no server means no answer.
  Web::SetResponder(
      [](const WebRequest& request) { return running ? running->AnswerWebRequest(request) : std::nullopt; });
  return running;
}

std::shared_ptr<EmbeddedServer> EmbeddedServer::Running() { return running; }

EmbeddedServer::EmbeddedServer(ServerOptions options) : server_(WithClockLead(std::move(options))) {}

Task<wire::Response> EmbeddedServer::Send(std::string, wire::Request request, int timeoutSeconds) {
  // Keeps the server alive across the waits below, even if another one is started meanwhile.
  const auto keepAlive = shared_from_this();
  co_await NextFrame();
  if (!Network::IsAvailable()) throw ConnectionError("The device is offline");
  const float late = faults.TakeDelay(wire::PathOf(request.target));
  // A delay of 12 seconds against a timeout of 10 means that the request never reaches the server,
  // and the call fails after 10.
  if (late < static_cast<float>(timeoutSeconds)) {
    if (late > 0) co_await RealDelay(late);
    if (std::optional<wire::Response> response = Deliver(request)) co_return std::move(*response);
  }
  co_await RealDelay(static_cast<float>(timeoutSeconds));
  throw ConnectionError("The call timed out");
}

std::unique_ptr<SocketLink> EmbeddedServer::Dial(const std::string&, const wire::Request& request) {
  return std::make_unique<Link>(shared_from_this(), request);
}

void EmbeddedServer::DropSockets() { std::ranges::for_each(links_, &Link::Drop); }

void EmbeddedServer::PushText(const std::string& text) {
  for (Link* link : links_) link->Arrive(text);
}

ServerOptions EmbeddedServer::WithClockLead(ServerOptions options) {
  // The lead is added at every reading, so changing `clockLead` moves the server's time at once.
  options.unixMilliseconds = [this, clock = std::move(options.unixMilliseconds)] {
    return clock() + static_cast<int64_t>(clockLead.TotalMilliseconds());
  };
  return options;
}

std::optional<wire::Response> EmbeddedServer::Deliver(const wire::Request& request) {
  // Comes before the faults, so listeners also hear of requests that never reach the server.
  requestSent(request);
  const auto rule = faults.Meet(wire::PathOf(request.target));
  if (!rule) return server_.Handle(request);
  if (rule->fault == Fault::Unreachable) throw ConnectionError("The server cannot be reached");
  // The server handles the request and its response is thrown away; FalseAnswer then gives
  // nothing, which the caller sees as a timeout.
  if (rule->fault == Fault::LoseReply) server_.Handle(request);
  return FalseAnswer(*rule);
}

// A responder cannot wait, so a web request that hangs times out at once.
std::optional<WebResponse> EmbeddedServer::AnswerWebRequest(const WebRequest& request) {
  const std::optional<Url> url = Url::Parse(request.url);
  // An empty result leaves requests to other origins to be handled elsewhere.
  if (!url || url->Origin() != Platform::kEmbeddedServerUrl) return std::nullopt;

  const auto authorization = request.headers.find("Authorization");
  try {
    auto response = Deliver({request.method, url->path + "?" + url->query,
                             authorization == request.headers.end() ? "" : authorization->second, request.body});
    if (response) return WebResponse::FromStatus(response->status, std::move(response->body));
    return WebResponse{.result = WebResult::TimedOut, .error = "The request timed out"};
  } catch (const ConnectionError& error) {
    return WebResponse{.result = WebResult::ConnectionError, .error = error.what()};
  }
}

}  // namespace local_server
