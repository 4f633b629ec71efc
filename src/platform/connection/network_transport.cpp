/*
 * Turns a wire request into an HTTP call or a WebSocket link, against an origin that the caller
 * passes each time. An answer with an error status still counts as an answer.
 */
#include "platform/connection/network_transport.h"

#include "platform/connection/web_socket_link.h"
#include "platform/web/web_request.h"

Task<wire::Response> NetworkTransport::Send(std::string origin, wire::Request request, int timeoutSeconds) {
  WebRequest web{.method = request.method,
                 .url = origin + request.target,
                 .headers = {{"Content-Type", "application/json"}},
                 .body = std::move(request.body),
                 .timeoutSeconds = static_cast<float>(timeoutSeconds)};
  // A procedure called with the HTTP key has no authorization, and then no header is sent.
  if (!request.authorization.empty()) web.headers["Authorization"] = request.authorization;

  WebResponse response = co_await Web::Send(std::move(web));
  // A ProtocolError passes, so that the caller sees the status and can renew a session or retry by
  // it.
  if (!response.Ok() && response.result != WebResult::ProtocolError) throw ConnectionError(response.error);
  co_return wire::Response{response.status, std::move(response.body)};
}

std::unique_ptr<SocketLink> NetworkTransport::Dial(const std::string& origin, const wire::Request& request) {
  const std::optional<Url> server = Url::Parse(origin);
  if (!server) throw ConnectionError("The server's address is not a URL");
  return DialWebSocket(*server, request);
}
