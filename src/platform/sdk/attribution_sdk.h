// The attribution kit: events by token with callback and partner parameters, and the install's attribution. The
// desktop stand-in delivers every event to the analytics file and reports an organic install once it has started.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/task.h"

namespace AttributionSdk {

using Parameters = std::vector<std::pair<std::string, std::string>>;

struct Event {
  std::string token;
  Parameters callbackParameters;
  Parameters partnerParameters;
};

struct Attribution {
  std::string trackerName;
  std::string network;
  std::string campaign;
  std::string clickLabel;
};

struct Config {
  std::string appToken;
  bool production = true;
  bool sendInBackground = true;
  std::function<void(const Attribution&)> onAttributionChanged;
};

void Start(Config config);
bool IsStarted();
// Added to every event sent after it.
void AddGlobalCallbackParameter(const std::string& key, const std::string& value);
// The name is the game's own, written beside the token so that the file can be read.
void TrackEvent(const std::string& eventName, const Event& event);
void SetPushToken(const std::string& token);
// Answers on a later frame.
Task<Attribution> GetAttribution();
Task<std::string> GetAdvertisingId();

}  // namespace AttributionSdk
