#include "platform/web/web_request.h"

#include "engine/core/not_built.h"

auto WebResponse::FromStatus(int status, std::string body) -> WebResponse {
  NOT_BUILT();
  return {};
}

auto Web::Send(WebRequest request) -> Task<WebResponse> {
  NOT_BUILT();
  return {};
}

auto Web::Get(std::string url) -> Task<WebResponse> {
  NOT_BUILT();
  return {};
}

void Web::SetResponder(Responder responder) { NOT_BUILT(); }

void Web::Shutdown() { NOT_BUILT(); }
