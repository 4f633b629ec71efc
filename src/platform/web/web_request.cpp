/*
 * Carries a request from Send to its response, one frame at a time. After a first frame, Send
 * checks for cancellation and for being offline, then offers the request to the responder, and
 * only when that leaves it open starts a CurlTransfer, polled once a frame. The responder and the
 * session's cancellation source are shared by all requests, and Shutdown resets both.
 */
#include "platform/web/web_request.h"

#include <fmt/format.h>

#include "platform/platform.h"
#include "platform/web/curl_transfer.h"
#include "platform/web/network.h"
#include "platform/web/url.h"

WebResponse WebResponse::FromStatus(int status, std::string body) {
  // Integer division: 204 / 100 is 2 and succeeds, while 404 gives 4 and becomes a ProtocolError
  // that keeps its body.
  if (status / 100 == 2) return {WebResult::Success, status, std::move(body)};
  return {WebResult::ProtocolError, status, std::move(body), fmt::format("HTTP {}", status)};
}

namespace Web {
namespace {

Responder responder;
CancellationSource session;

std::optional<WebResponse> Interruption(const CancellationToken& token) {
  // Cancellation comes first, so a cancelled request says so even when the device is offline.
  if (token.IsCancelled()) return WebResponse::Failure(WebResult::Cancelled, "Cancelled");
  if (!Network::IsAvailable()) return WebResponse::Failure(WebResult::ConnectionError, "The device is offline");
  return std::nullopt;
}

// Gives an answer from inside the process the same treatment as one from the network.
WebResponse Deliver(const WebRequest& request, WebResponse answer) {
  // Status 0 means that no HTTP answer was made, as in Failure, so the result passes through
  // unchanged.
  if (answer.status == 0) return answer;
  WebResponse response = WebResponse::FromStatus(answer.status, std::move(answer.body));
  if (!response.Ok()) return response;

  if (request.onProgress) request.onProgress(std::ssize(response.body), std::ssize(response.body));
  if (request.downloadTo.empty()) return response;
  AtomicFile file(request.downloadTo);
  // The exchange empties the body as it is written, so the response returned carries none.
  return file.Append(std::exchange(response.body, {})) && file.Commit() ? response
                                                                        : WebResponse::Unsaved(file.FailedForRoom());
}

// Nothing when the request is one for the network.
std::optional<WebResponse> AnswerLocally(const WebRequest& request) {
  const std::optional<Url> url = Url::Parse(request.url);
  if (!url) return WebResponse::Failure(WebResult::ConnectionError, "Not a web address");
  if (auto answer = responder ? responder(request) : std::nullopt) return Deliver(request, std::move(*answer));
  // A request for the embedded server that nobody answered fails here and does not go out to the
  // network.
  if (url->Origin() != Platform::kEmbeddedServerUrl) return std::nullopt;
  return WebResponse::Failure(WebResult::ConnectionError, "The embedded server is not running");
}

}  // namespace

// The request is taken by value, so it lives in the coroutine's frame and the transfer's reference
// to it holds across every wait.
Task<WebResponse> Send(WebRequest request) {
  const CancellationToken token = CancellationToken::Either(request.token, session.Token());
  co_await NextFrame();
  if (auto response = Interruption(token)) co_return std::move(*response);
  if (auto response = AnswerLocally(request)) co_return std::move(*response);

  CurlTransfer transfer(request);
  while (true) {
    if (auto response = transfer.Poll()) co_return std::move(*response);
    co_await NextFrame();
    if (auto response = Interruption(token)) co_return std::move(*response);
  }
}

Task<WebResponse> Get(std::string url) { return Send({.url = std::move(url)}); }

void SetResponder(Responder newResponder) { responder = std::move(newResponder); }

void Shutdown() {
  // A fresh session is in place before the old one is cancelled, so requests sent from then on are
  // not caught by it.
  std::exchange(session, {}).Cancel();
  responder = nullptr;
}

}  // namespace Web
