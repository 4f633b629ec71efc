#include "platform/sdk/attribution_sdk.h"

#include "engine/core/frame.h"
#include "platform/sdk/analytics_sink.h"

namespace AttributionSdk {
namespace {

constexpr const char* kKit = "attribution";

struct State {
  bool started = false;
  Config config;
  Parameters globalCallbackParameters;
  std::string pushToken;
};
State state;
const ResetHook kReset = ResetHook::For(state);

// A desktop install was not brought by any campaign, and has no advertising id to give: the kit then answers zeros,
// as a phone does when the player has limited ad tracking.
constexpr const char* kNoAdvertisingId = "00000000-0000-0000-0000-000000000000";
const Attribution kOrganic{.trackerName = "Organic", .network = "Organic"};
Json ParametersJson(const Parameters& parameters) {
  Json map = Json::Map();
  for (const auto& [key, value] : parameters) map.Set(key, Json(value));
  return map;
}

Task<> ReportAttributionLater() {
  co_await NextFrame();
  if (state.started && state.config.onAttributionChanged) state.config.onAttributionChanged(kOrganic);
}

}  // namespace

void Start(Config config) {
  state.config = std::move(config);
  state.started = true;
  AnalyticsSink::Write(kKit, Json::Map({{"event", Json("start")}, {"production", Json(state.config.production)}}));
  Detach(ReportAttributionLater());
}

bool IsStarted() { return state.started; }

void AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
  state.globalCallbackParameters.emplace_back(key, value);
}

void TrackEvent(const std::string& eventName, const Event& event) {
  // The real kit keeps what is tracked before its start and sends it once it is up.
  Parameters callback = state.globalCallbackParameters;
  callback.insert(callback.end(), event.callbackParameters.begin(), event.callbackParameters.end());
  AnalyticsSink::Write(kKit, Json::Map({{"event", Json(eventName)},
                                        {"token", Json(event.token)},
                                        {"callback", ParametersJson(callback)},
                                        {"partner", ParametersJson(event.partnerParameters)}}));
}

void SetPushToken(const std::string& token) { state.pushToken = token; }

Task<Attribution> GetAttribution() {
  co_await NextFrame();
  co_return kOrganic;
}

Task<std::string> GetAdvertisingId() {
  co_await NextFrame();
  co_return kNoAdvertisingId;
}

}  // namespace AttributionSdk
