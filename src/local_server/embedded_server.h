// The local server inside the game's own process. It is the in-process transport: calls reach it a frame later, on the
// main thread, so it works on virtual time. It also answers the web requests for the embedded server's address.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "local_server/faults.h"
#include "local_server/local_server.h"
#include "platform/connection/transport.h"

struct WebRequest;
struct WebResponse;

namespace local_server {

class EmbeddedServer final : public Transport, public std::enable_shared_from_this<EmbeddedServer> {
 public:
  // Makes a server the one that the game talks to, until the engine shuts down.
  static std::shared_ptr<EmbeddedServer> Start(ServerOptions options);
  // Null when none was started.
  static std::shared_ptr<EmbeddedServer> Running();

  explicit EmbeddedServer(ServerOptions options);

  Task<wire::Response> Send(std::string origin, wire::Request request, int timeoutSeconds) override;
  std::unique_ptr<SocketLink> Dial(const std::string& origin, const wire::Request& request) override;

  // ---- For tests

  void DropSockets();
  // Delivers an event of api:: to every socket.
  template <class Event>
  void Push(const Event& event) {
    PushText(ToJson(wire::Envelope{.name = Event::kName, .body = ToJson(event)}));
  }
  void PushText(const std::string& text);

  LocalServer& Server() { return server_; }

  Signal<const wire::Request&> requestSent;
  Faults faults;
  // How far the server's clock is ahead of the device's.
  TimeSpan clockLead;

 private:
  class Link;

  ServerOptions WithClockLead(ServerOptions options);
  // Nothing when the answer never arrives. Throws ConnectionError when the server cannot be reached.
  std::optional<wire::Response> Deliver(const wire::Request& request);
  std::optional<WebResponse> AnswerWebRequest(const WebRequest& request);

  LocalServer server_;
  std::vector<Link*> links_;
};

}  // namespace local_server
