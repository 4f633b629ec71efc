// The two ways in which SocialManager's operations make a call. Only its own files include this.
#pragma once

#include "platform/connection/server_client.h"
#include "platform/connection/server_socket.h"
#include "server/social_manager.h"

// Turns a refusal or a lost connection into a failed handle.
template <class Reply>
Task<std::optional<Reply>> ReplyOrFail(RequestHandlePtr handle, Task<Reply> call) {
  try {
    co_return co_await call;
  } catch (const std::runtime_error&) {
    handle->Fail();
    co_return std::nullopt;
  }
}

template <class Call>
Task<std::optional<typename Call::Reply>> SocialManager::Ask(RequestHandlePtr handle, Call call) {
  if (handle->Failed()) return {};
  return ReplyOrFail(handle, nakamaClient->Send(nakamaSession, call));
}

template <class Call>
Task<std::optional<typename Call::Reply>> SocialManager::AskSocket(RequestHandlePtr handle, Call call) {
  if (!co_await EnsureSocket(handle)) co_return std::nullopt;
  co_return co_await ReplyOrFail(handle, socket->Send(call));
}
