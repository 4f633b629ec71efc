/*
 * Fetches one small file in an endless loop, publishes the result as the network state, then waits
 * before the next try.
 */
#include "app/network_service.h"

#include "app/parameter.h"
#include "app/signals/f.h"
#include "platform/web/web_request.h"

std::string NetworkService::ConnectionUrl() { return Parameter::S3_BUNDLE_PATH() + Parameter::S3_DB_FILENAME; }

void NetworkService::DoInitialize() { Detach(CheckConnectivity()); }

Task<> NetworkService::CheckConnectivity() {
  while (true) {
    co_await RecheckNowCoroutine();
    F::NetworkState(available);
    co_await Delay(delay);
  }
}

Task<> NetworkService::RecheckNowCoroutine() {
  constexpr int kHttpOk = 200;
  const bool ok = (co_await Web::Get(ConnectionUrl())).status == kHttpOk;
  if (ok != available) {
    // A changed answer, good or bad, starts the wait from its minimum again.
    delay = MinRetryDelaySeconds;
  } else if (!ok) {
    // With both limits at 5, min(5 * 2, 5) gives 5, so the wait holds steady.
    delay = std::min(delay * 2, MaxRetryDelaySeconds);
  }
  available = ok;
}
