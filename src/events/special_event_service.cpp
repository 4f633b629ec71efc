/*
 * Builds the list of special events on the device, turns it into typed settings and removes saved
 * events whose time is over. DoTick drives this once a second, and OnPlayerDataLoaded starts a
 * refresh at once. A refresh passes from LoadEvents through ValidateEventResponse into
 * EventConfigs, then runs the expiry check and signals SpecialEventsRefreshed. Expiry leans on
 * those settings: until EventConfigs.Config is filled, no saved event has an end time and none is
 * removed.
 */
#include "events/special_event_service.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/time_manager.h"
#include "services/tracking/tracking_handler.h"

namespace {

// The spa rush's own settings: three tiers of gems over three days.
SpaRushConfigData BuiltInSpaRush() {
  const auto gems = [](int64_t amount) { return SerializablePlayerCurrency{CurrencyType::Gems, amount, 0}; };
  return {.IntroAtLevel = 9,
          .StartsAtLevel = 11,
          .Rewards = {{10, {gems(15)}}, {40, {gems(20)}}, {80, {gems(30)}}},
          .Duration = 259200};
}

DateTime Now() { return G::time->NowDateTime(); }

}  // namespace

void SpecialEventService::DoTick(float dtSec) {
  dtBuff += dtSec;
  if (dtBuff < 1) return;
  // Taking off one second instead of zeroing keeps the remainder: 0.99 plus a step of 0.02 runs
  // the checks and carries 0.01 over.
  dtBuff -= 1;
  CheckIfEventsExpired();
  TryRefreshSpecialEvents();
}

void SpecialEventService::CheckIfEventsExpired() {
  PlayerSpecialEvents& events = G::userData->PlayerSpecialEvents;
  DateTime end;
  // The record is copied out first: removing it frees what a reference would point at.
  const SpaPassPlayerData pass = events.SpaPass;
  if (pass.Id != 0 && TryGetEventEndTime(pass.type, pass.StartTimestamp, end) && end < Now()) {
    // Runs before the removal, while the pass is still among the saved events.
    G::gameSupport->trackingHandler->CheckTrackSpaPassFailed();
    events.RemoveEvent(pass.Id);
  }
  const SpaRushPlayerData rush = events.SpaRush;
  if (rush.Id != 0 && TryGetEventEndTime(rush.type, rush.StartTimestamp, end) && end < Now()) {
    events.RemoveEvent(rush.Id);
  }
}

void SpecialEventService::TryRefreshSpecialEvents() {
  if (lastSpecialEventRefreshTime + specialEventRefreshTimeoutInMin > Now()) return;
  Detach(RefreshSpecialEvents());
}

bool SpecialEventService::TryGetEventEndTime(SpecialEventType type, int64_t startTimestamp, DateTime& endTime) const {
  // The out value is now even when the answer is false, so the result must be checked before the
  // end is used.
  endTime = Now();
  const auto config = GetEventConfigBasedOnSavedEvent(type);
  if (startTimestamp == 0 || !config) return false;
  const DateTime byDuration =
      DateTime::FromUnixSeconds(startTimestamp).AddSeconds(static_cast<double>(config->Duration));
  // A spa rush that has just started has three days by duration but a limit about two days ahead,
  // so the limit wins; two days in, its duration leaves one day and wins over a freshly moved
  // limit.
  endTime = std::min(byDuration, config->ValidUntil);
  return true;
}

void SpecialEventService::OnPlayerDataLoaded() {
  dataLoaded = true;
  Detach(RefreshSpecialEvents());
}

Task<> SpecialEventService::RefreshSpecialEvents() {
  // Stamped before the load, so a load that gives nothing also waits the full minute before the
  // next try.
  lastSpecialEventRefreshTime = Now();
  const auto response = LoadEvents();
  if (!response) co_return;
  EventConfigs.Config = ValidateEventResponse(response->SpecialEvents);
  EventConfigs.LastUpdated = lastSpecialEventRefreshTime;
  CheckIfEventsExpired();
  F::SpecialEventsRefreshed();
}

SpecialEventsConfig SpecialEventService::ValidateEventResponse(const std::vector<SpecialEvent>& specialEvents) const {
  SpecialEventsConfig configs;
  for (const SpecialEvent& event : specialEvents) {
    switch (event.Type) {
      case SpecialEventTypes::SpaPass: {
        // The pass takes its settings from the game's configuration, not from the list.
        if (!G::gameConfig) break;
        const SpaPassConfigData& data = G::gameConfig->spaPassConfig;
        configs.SpaPass = SpaPassConfig{{event.Id, event.ValidUntil, data.Duration}, data};
        break;
      }
      case SpecialEventTypes::SpaRush: {
        const auto data = FromJson<SpaRushConfigData>(event.Data);
        // Settings that do not read leave SpaRush empty, and a saved rush then has no end time
        // until a later refresh succeeds.
        if (!data) {
          Log::Warning("The special event {} has settings that do not read; it is left out", event.Id);
          break;
        }
        configs.SpaRush = SpaRushConfig{{event.Id, event.ValidUntil, data->Duration}, *data};
        break;
      }
      default: break;
    }
  }
  return configs;
}

std::optional<SpecialEventConfig> SpecialEventService::GetEventConfigBasedOnSavedEvent(SpecialEventType type) const {
  if (!EventConfigs.Config) return std::nullopt;
  const SpecialEventsConfig& config = *EventConfigs.Config;
  if (type == SpecialEventType::SpaRush && config.SpaRush) return config.SpaRush->Config;
  if (type == SpecialEventType::SpaPass && config.SpaPass) return config.SpaPass->Config;
  return std::nullopt;
}

std::optional<GetSpecialEventsResponse> SpecialEventService::LoadEvents() const {
  [[maybe_unused]] const GetSpecialEventsRequest request{};
  GetSpecialEventsResponse response;
  // With the largest date as its limit, the pass ends by its duration alone.
  response.SpecialEvents.push_back(
      {kSpaPassEventId, SpecialEventTypes::SpaPass, DateTime::Max(), ToJson(SpaPassConfigData::GetDefault())});
  // The spa rush's limit follows the device's own clock, two days ahead of every refresh.
  response.SpecialEvents.push_back(
      {kSpaRushEventId, SpecialEventTypes::SpaRush, WallClock::Now().AddDays(2), ToJson(BuiltInSpaRush())});
  return response;
}
