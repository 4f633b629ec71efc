// A WebSocket over TCP, with TLS for an https address. It does its work when polled, on the caller's thread.
#pragma once

#include "platform/connection/transport.h"
#include "platform/web/url.h"

std::unique_ptr<SocketLink> DialWebSocket(const Url& server, const wire::Request& request);
