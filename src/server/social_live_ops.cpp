/*
 * Talks to Satori, the live-ops service, through a client and a session of its own. Without a
 * client the methods send nothing, and fetching live events or publishing events first renews a
 * session that has run out. Errors are treated differently: some methods let them reach the
 * caller, while others absorb them.
 */
#include "server/social_calls.h"

Task<std::optional<std::vector<api::LiveEvent>>> SocialManager::GetActiveLiveEvents() {
  if (!satoriClient || !satoriSession || Parameter::BYPASS_SATORI) co_return std::nullopt;
  if (satoriSession->IsExpired() || satoriSession->IsRefreshExpired()) co_await ReAuthenticateSatori();
  // Renewing drops the client first and clears it again when the sign-in fails, so a null client
  // here means that the renewal failed.
  if (!satoriClient) throw ConnectionError("The live-ops service cannot be reached");
  co_return (co_await satoriClient->Send(satoriSession, api::GetLiveEvents{})).liveEvents;
}

Task<std::optional<std::string>> SocialManager::GetFeatureFlagText(std::string name) {
  if (!satoriClient || Parameter::BYPASS_SATORI) co_return std::nullopt;
  const api::FlagList reply = co_await satoriClient->Send(satoriSession, api::GetFlags{.names = {name}});
  if (reply.flags.empty()) co_return std::nullopt;
  co_return reply.flags.front().value;
}

void SocialManager::SetSegmentName(const std::string& segmentName) {
  if (!satoriClient || !satoriSession) return;
  const api::UpdateProperties update{.customProperties = {{"segmentName", segmentName}}};
  // No one reads this handle; it is there so that ReplyOrFail can absorb the error of a detached
  // call.
  Detach(ReplyOrFail(RequestHandle::New(), satoriClient->Send(satoriSession, update)));
}

Task<bool> SocialManager::PublishEvents(std::vector<api::PublishedEvent> events) {
  if (!satoriClient || !satoriSession || Parameter::BYPASS_SATORI) co_return false;
  // Counted now because the events are moved away before the warning below could count them.
  const size_t count = events.size();
  try {
    if (satoriSession->IsExpired() || satoriSession->IsRefreshExpired()) co_await ReAuthenticateSatori();
    if (!satoriClient) co_return false;
    co_await satoriClient->Send(satoriSession, api::PublishEvents{.events = std::move(events)});
    co_return true;
  } catch (const ApiError& error) {
    Log::Warning("The live-ops service refused {} events: {}", count, error.what());
    // True means that the service has dealt with the batch, even by refusing it; false means that
    // the events did not get through.
    co_return true;
  } catch (const ConnectionError&) {
    co_return false;
  }
}

Task<std::optional<std::vector<api::PublishedEvent>>> SocialManager::GetPublishedEvents() {
  if (!satoriClient || !satoriSession || Parameter::BYPASS_SATORI) co_return std::nullopt;
  co_return (co_await satoriClient->Send(satoriSession, api::ListPublishedEvents{})).events;
}
