/*
 * Send queues the text with Post, which owns it until delivery, so listeners of Received never run
 * inside the sender's call.
 */
#include "platform/native/native_message.h"

#include "engine/core/frame.h"
#include "engine/core/task.h"

static const ResetHook kReset([] { NativeMessages::Received().Clear(); });

void NativeMessages::Send(NativeMessage message, std::string val) {
  Post([message, val = std::move(val)] { Received()(message, val); });
}

Signal<NativeMessage, const std::string&>& NativeMessages::Received() {
  static Signal<NativeMessage, const std::string&> signal;
  return signal;
}
