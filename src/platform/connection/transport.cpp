/*
 * SetCurrent stores the shared transport; while none is stored, each call of Current makes a new
 * NetworkTransport and does not keep it.
 */
#include "platform/connection/transport.h"

#include "engine/core/frame.h"
#include "platform/connection/network_transport.h"

namespace {

std::shared_ptr<Transport> current;
const ResetHook reset = ResetHook::For(current);

}  // namespace

std::shared_ptr<Transport> Transport::Current() { return current ? current : std::make_shared<NetworkTransport>(); }

void Transport::SetCurrent(std::shared_ptr<Transport> transport) { current = std::move(transport); }
