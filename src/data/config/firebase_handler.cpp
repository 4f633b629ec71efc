/*
 * Settles which configuration the game runs on and keeps a copy for the next start. A download
 * first reads a small list of headers, derives a configuration name from the player's experiment,
 * and fetches the full record only if the listed id differs from the applied one. A record that
 * parses is copied into G::gameConfig and then saved under the key that Init reads. Init therefore
 * has to run before ParseOnlineConfig, or the cached id cannot spare the download.
 */
#include "data/config/firebase_handler.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "app/scenes/scene_loader.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/save_data_manager.h"
#include "debug/debug_handler.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "framework/zoq.h"
#include "platform/device.h"
#include "server/social_manager.h"
#include "services/tracking/tracking_handler.h"
#include "social/social_handler.h"

namespace {

constexpr char kPlatformSuffix[] = "Android";
// Segment name given to a player who is in no experiment.
constexpr char kControlSegment[] = "variantControl";
// Upper bound of attempts at one record; they follow each other without a pause.
constexpr int kMaxReads = 7;
constexpr int kMaxListings = 4;
constexpr int kListingLimit = 15;

// The version is part of the name, so each app version reads its own collection.
std::string ConfigCollection() { return "config_" + Application::kVersion; }

template <class T>
std::optional<T> ParseOrWarn(std::string_view text, std::string_view what) {
  // A failed parse is only logged; the caller gets an empty optional and decides what to do. The
  // label tells the header, the experiment and the configuration apart in the log.
  std::optional<T> record = FromJson<T>(text);
  if (!record) Log::Warning("The remote configuration's {} is malformed", what);
  return record;
}

// Null when the player is in none.
const api::NamedValue* FirstExperiment() {
  // The returned pointer leads into this list, so it must not be kept once the list may change.
  // Only the first experiment counts.
  const auto& experiments = Zoq::Social()->experiments;
  return !Parameter::BYPASS_SATORI && experiments && !experiments->empty() ? &experiments->front() : nullptr;
}

std::string ChooseConfigName(const std::optional<SatoriExperiment>& experiment) {
  // The stored name was saved with its platform suffix, so it is returned as it is. It counts only
  // while the debug override is 1. Otherwise the suffix is added here: a val of "variantB" gives
  // "variantBAndroid".
  const std::string stored = Zoq::Save()->GetString(Parameter::TARGET_CONFIG_KEY);
  if (Zoq::Save()->GetInteger(Parameter::DEBUG_OVERRIDE_TARGET_CONFIG_KEY) == 1 && !stored.empty()) return stored;
  return (experiment ? experiment->val : Parameter::ONLINE_CONFIG_KEY) + kPlatformSuffix;
}

}  // namespace

void FirebaseHandler::Init(Ref<Main> main) {
  onlineConfigName = Parameter::ONLINE_CONFIG_KEY;
  // Without a cached copy, G::gameConfig stays as it was.
  if (const auto cachedGameConfig = Zoq::Save()->GetData<GameConfig>(cachedGameConfigKey)) {
    G::gameConfig->InitFromOtherData(*cachedGameConfig);
  }
}

Task<> FirebaseHandler::ParseOnlineConfig() {
  Zoq::BeginTiming("Parsing online config finish");
  // False covers both a failure and a configuration that is already applied, so it is not reason
  // enough to load the fallback; the id is tested too.
  const bool downloaded = co_await TryDownloadConfig();
  if (!downloaded && G::gameConfig->configId.empty()) {
    if (const auto fallback = G::dbService->LoadDefaultConfig()) G::gameConfig->InitFromOtherData(*fallback);
  }
  // The configuration's name is for the team: a player never sees it on the loading screen.
  if (const auto& label = G::sceneLoader->configText) {
    label->SetText(G::gameConfig->configId);
    label->Owner()->SetActive(DebugHandler::IsWanted());
  }
}

Task<bool> FirebaseHandler::TryDownloadConfig() {
  const Handle handle = RequestHandle::New();
  const auto header = co_await RequestOnlineConfig(handle, configHeaderName);
  // A missing header does not end the attempt yet, because the segment and the configuration name
  // still have to be set below.
  onlineConfigHeaders = header ? ParseOrWarn<OnlineConfigHeaders>(header->value(), "header") : std::nullopt;

  std::optional<SatoriExperiment> experiment;
  if (const api::NamedValue* first = FirstExperiment()) {
    experiment = ParseOrWarn<SatoriExperiment>(first->value, "experiment");
    // Leaves before the segment name and onlineConfigName are touched, so both keep their earlier
    // values.
    if (!experiment) co_return false;
  }
  // An empty list means the player is in no experiment, hence the control segment. A list that is
  // absent says nothing, so the segment is left alone unless the bypass is on.
  if (Zoq::Social()->experiments || Parameter::BYPASS_SATORI) {
    Zoq::Social()->SetSegmentName(experiment ? experiment->segmentName : kControlSegment);
  }
  onlineConfigName = ChooseConfigName(experiment);
  // The order of the tests matters: IsAlreadyApplied dereferences the headers, and it looks up the
  // name chosen just above.
  if (!onlineConfigHeaders || IsAlreadyApplied()) co_return false;

  const auto stored = co_await RequestOnlineConfig(handle, onlineConfigName);
  const auto onlineConfig = stored ? ParseOrWarn<GameConfig>(stored->value(), onlineConfigName) : std::nullopt;
  if (!onlineConfig) co_return false;

  // The cohort is reported only once a new record has been parsed, so a start that skips the
  // download reports none.
  if (experiment) G::gameSupport->trackingHandler->TrackABCohort(experiment->experimentName, experiment->segmentName);
  G::gameConfig->InitFromOtherData(*onlineConfig);
  Zoq::Save()->SetData(cachedGameConfigKey, *G::gameConfig);
  // ChooseConfigName reads this name back when the debug override is on.
  Zoq::Save()->SetString(Parameter::TARGET_CONFIG_KEY, onlineConfigName);
  co_return true;
}

// Needs onlineConfigHeaders to hold a value. A name missing from the list counts as not applied,
// so its record is requested anyway.
bool FirebaseHandler::IsAlreadyApplied() const {
  const auto& headers = onlineConfigHeaders->headers;
  const auto header = std::ranges::find(headers, onlineConfigName, &ConfigHeader::configName);
  return header != headers.end() && header->configId == G::gameConfig->configId;
}

// The name is taken by value because a coroutine outlives the call's temporaries: a reference
// could dangle after the first co_await.
Task<std::optional<gameServer::StorageData>> FirebaseHandler::RequestOnlineConfig(Handle handle,
                                                                                  std::string configName) const {
  std::optional<gameServer::StorageData> stored;
  // Stops at the first record found. A record that does not exist uses up all seven reads before
  // the empty result is returned.
  for (int read = 0; read < kMaxReads && !stored; ++read) {
    stored = co_await G::gameSupport->socialHandler->StorageReadObject(handle, ConfigCollection(), configName);
  }
  co_return stored;
}

Task<> FirebaseHandler::RequestOnlineConfigs() {
  for (int listing = 0; listing < kMaxListings; ++listing) {
    // Each attempt replaces the earlier result. After four empty listings configSegments is empty,
    // whatever it held before.
    configSegments = co_await G::gameSupport->socialHandler->StorageListObjects(ConfigCollection(), "", kListingLimit);
    if (!configSegments.empty()) break;
  }
}
