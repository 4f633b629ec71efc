/*
 * Answers the live-ops calls from two sources: the server's content, which gives experiments,
 * flags and live events, and two tables, which hold an identity's properties and published events.
 * Authenticate comes first for a client: it takes the service's key and starts the session that
 * the other calls need, whose subject becomes the caller's id. Variants and event times are worked
 * out afresh on each call and not stored.
 */
#include "local_server/live_ops.h"

#include "engine/core/json.h"
#include "platform/connection/secrets.h"

namespace local_server {
namespace {

constexpr size_t kMaxTextLength = 128;
// A game sends its events in batches of at most a few hundred; a bigger one is not a game's.
constexpr size_t kMaxEventsPerCall = 500;
constexpr size_t kMaxMetadataEntries = 64;

bool IsAskedFor(const std::vector<std::string>& names, const std::string& name) {
  return names.empty() || std::ranges::count(names, name) > 0;
}

// Derived from the names alone, so a player keeps their variant without its being stored.
size_t VariantOf(const Experiment& experiment, const std::string& identityId) {
  // Eight hex digits are 32 bits, which unsigned long can hold on any platform. If they read
  // 0000000a, that is 10, and with three variants 10 % 3 picks index 1. The caller must skip
  // experiments without variants, as a remainder by zero is undefined. Changing the number of
  // variants moves players between them.
  constexpr size_t kHexDigits = 8;
  return std::stoul(Digest(experiment.name + identityId).substr(0, kHexDigits), nullptr, 16) %
         experiment.variants.size();
}

}  // namespace

LiveOps::LiveOps(Context& context, Sessions& sessions) : context_(context), sessions_(sessions) {
  // The key on properties is what lets REPLACE overwrite a value; events has none, so equal events
  // stay separate rows.
  context.db.RunScript(R"(
    CREATE TABLE IF NOT EXISTS properties (identity_id TEXT, name TEXT, value TEXT, PRIMARY KEY (identity_id, name));
    CREATE TABLE IF NOT EXISTS events (identity_id TEXT, name TEXT, time_sec INTEGER, metadata TEXT);
  )");
  Router& router = context.router;
  router.Add(this, &LiveOps::Authenticate, Access::LiveOpsKey);
  router.Add(this, &LiveOps::UpdateProperties, Access::Identity);
  router.Add(this, &LiveOps::GetExperiments, Access::Identity);
  router.Add(this, &LiveOps::GetFlags, Access::Identity);
  router.Add(this, &LiveOps::GetLiveEvents, Access::Identity);
  router.Add(this, &LiveOps::PublishEvents, Access::Identity);
  router.Add(this, &LiveOps::ListPublishedEvents, Access::Identity);
}

api::SessionTokens LiveOps::Authenticate(const Caller&, const api::AuthenticateIdentity& call) {
  RequireLength(call.id, 1, kMaxTextLength);
  // The caller who shows the key has no id yet, so one is made from the request. A property that
  // is refused here also prevents the session.
  UpdateProperties({call.id}, {call.defaultProperties, call.customProperties});
  return sessions_.Start(Sessions::kLiveOps, call.id);
}

void LiveOps::UpdateProperties(const Caller& caller, const api::UpdateProperties& call) {
  // Custom properties are written second into the same table, so they win where both maps hold a
  // name. Names not sent keep their stored values.
  for (const auto* properties : {&call.defaultProperties, &call.customProperties}) {
    for (const auto& [name, value] : *properties) {
      RequireLength(name, 1, kMaxTextLength);
      RequireLength(value, 0, kMaxTextLength);
      context_.db.Run("REPLACE INTO properties VALUES (?, ?, ?)", {caller.id, name, value});
    }
  }
}

api::ExperimentList LiveOps::GetExperiments(const Caller& caller, const api::GetExperiments& call) {
  api::ExperimentList list;
  for (const Experiment& experiment : context_.content.experiments) {
    if (experiment.variants.empty() || !IsAskedFor(call.names, experiment.name)) continue;
    list.experiments.push_back({experiment.name, experiment.variants[VariantOf(experiment, caller.id)]});
  }
  return list;
}

api::FlagList LiveOps::GetFlags(const Caller&, const api::GetFlags& call) {
  // A copy, so that the content's flags stay complete for the next call.
  api::FlagList list{context_.content.flags};
  std::erase_if(list.flags, [&](const api::NamedValue& flag) { return !IsAskedFor(call.names, flag.name); });
  return list;
}

api::LiveEventList LiveOps::GetLiveEvents(const Caller&, const api::GetLiveEvents& call) {
  const int64_t now = context_.Now();
  api::LiveEventList list;
  for (const RepeatingEvent& event : context_.content.liveEvents) {
    if (now < event.startSec || !IsAskedFor(call.names, event.name)) continue;
    // The remainder is the time since the current round began, and the check above keeps it from
    // being negative. With start 1000, period 100 and duration 30, now 1225 gives the round 1200
    // to 1230, which is listed; at 1240 the round is the same but over. A period of zero or less
    // means one round.
    const int64_t start = event.periodSec > 0 ? now - (now - event.startSec) % event.periodSec : event.startSec;
    const int64_t end = start + event.durationSec;
    if (now < end) list.liveEvents.push_back({event.name, event.value, std::to_string(start), std::to_string(end)});
  }
  return list;
}

void LiveOps::PublishEvents(const Caller& caller, const api::PublishEvents& call) {
  Require(call.events.size() <= kMaxEventsPerCall, 400, "too many events in one call");
  for (const api::PublishedEvent& event : call.events) {
    RequireLength(event.name, 1, kMaxTextLength);
    Require(event.metadata.size() <= kMaxMetadataEntries, 400, "too many values in one event");
    for (const auto& [key, value] : event.metadata) {
      RequireLength(key, 1, kMaxTextLength);
      RequireLength(value, 0, kMaxTextLength);
    }
  }
  // All or nothing, so that a client that retries a failed batch stores no event twice.
  context_.db.Transaction([&] {
    for (const api::PublishedEvent& event : call.events) {
      context_.db.Run("INSERT INTO events VALUES (?, ?, ?, ?)",
                      {caller.id, event.name, event.timestampSec, ToJson(event.metadata)});
    }
  });
}

api::PublishedEventList LiveOps::ListPublishedEvents(const Caller& caller, const api::ListPublishedEvents&) {
  api::PublishedEventList list;
  // Oldest first; past the limit the newer events are left out.
  const auto rows =
      context_.db.Query("SELECT name, time_sec, metadata FROM events WHERE identity_id = ? ORDER BY rowid LIMIT ?",
                        {caller.id, static_cast<int64_t>(kMaxEventsPerCall)});
  for (const Database::Row& row : rows) {
    api::PublishedEvent& event = list.events.emplace_back(api::PublishedEvent{row.Text(0), row.Int64(1), {}});
    FromJsonOverwrite(row.Text(2), event.metadata);
  }
  return list;
}

}  // namespace local_server
