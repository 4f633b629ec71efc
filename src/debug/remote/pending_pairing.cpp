#include "debug/remote/pending_pairing.h"

#include "debug/remote/debug_message_framer.h"
#include "platform/net/tcp_link.h"

PendingPairing::PendingPairing(std::shared_ptr<TcpConnection> link) : link(std::move(link)) {}

// The wait is outside the lock, the read inside it: the bytes are there by then, so the read does not block.
bool PendingPairing::Hear(std::chrono::milliseconds timeout) {
  if (heard.size() >= kMostBytes || !link->WaitForBytes(timeout)) return false;
  const std::lock_guard lock(mutex);
  const std::string bytes = link->ReadSome(kMostBytes - heard.size());
  heard += bytes;
  return !bytes.empty();
}

bool PendingPairing::HasSaidItAll() {
  const std::lock_guard lock(mutex);
  const std::string all = heard + link->Peek(kMostBytes - std::min(heard.size(), kMostBytes));
  return all.size() >= kMostBytes || all.find(DebugMessageFramer::kTerminator) != std::string::npos;
}
