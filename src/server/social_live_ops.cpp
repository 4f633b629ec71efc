#include "server/social_calls.h"

Task<std::optional<std::vector<api::LiveEvent>>> SocialManager::GetActiveLiveEvents() {
  if (!satoriClient || !satoriSession || Parameter::BYPASS_SATORI) co_return std::nullopt;
  if (satoriSession->IsExpired() || satoriSession->IsRefreshExpired()) co_await ReAuthenticateSatori();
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
  Detach(ReplyOrFail(RequestHandle::New(), satoriClient->Send(satoriSession, update)));
}
