/*
 * Keeps a lasting tracking id for the install, starts the attribution kit, and passes events,
 * errors and consent on to the SDKs. InitTrackingId has to run before Init and SetPrivacyData,
 * since both hand the id on. Once Init has finished, Update and OnSuspended also deliver the named
 * events: DeliverEvents takes them from their queue, sends them as one batch and puts them back if
 * that fails. Events handed to the Track methods are dropped while tracking is off in AppConfig.
 */
#include "services/tracking/tracking_manager.h"

#include <charconv>

#include "app/app_config.h"
#include "data/save/save_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "framework/firebase_manager.h"
#include "framework/zoq.h"
#include "platform/sdk/analytics_sink.h"
#include "server/social_manager.h"
#include "services/ads/ads_manager.h"
#include "services/support/tracking_callbacks.h"
#include "social/facebook_manager.h"

namespace {

constexpr const char* kDeviceIdKey = "deviceId";
// How the revenue reports name the mediation platform.
constexpr const char* kAdPlatform = "ad_mediation";

// An empty text counts as blank too, because all_of is true for an empty range. The unsigned char
// matters: isspace is undefined for negative values, which a plain char can hold.
bool IsBlank(const std::string& text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

bool TrackingEnabled() { return AppConfig::Instance()->isTrackingEnabled; }

}  // namespace

TrackingManager::~TrackingManager() {
  // The hook captures this, so it must not outlive the manager. The flag keeps a manager that
  // never ran Init from clearing a hook it did not set.
  if (hooked) Log::SetHook({});
}

void TrackingManager::InitTrackingId() {
  trackingId = Zoq::Save()->GetString(kDeviceIdKey);
  if (IsBlank(trackingId)) trackingId = Random::Guid();
  // Written back in both cases. A new id has to be stored here, or the next launch would make
  // another one and count as a new install.
  Zoq::Save()->SetString(kDeviceIdKey, trackingId);
}

void TrackingManager::Init(const std::vector<AdjustTrackingItem>& items,
                           OnReceivedAttributionData inOnReceivedAttributionData,
                           OnReceivedSupportNotification inOnReceivedSupportNotification, OnError inOnError) {
  // The callbacks are stored before the hook and the kits are set up, so an early error or
  // attribution change already finds them.
  onReceivedAttributionData = std::move(inOnReceivedAttributionData);
  onReceivedSupportNotification = std::move(inOnReceivedSupportNotification);
  onError = std::move(inOnError);

  Log::SetHook([this](Log::Level level, std::string_view message) {
    // Only errors are passed on, and as type Error, for which ErrorHandler fills the crash
    // reporter but does not call onError.
    if (level == Log::Level::Error) ErrorHandler(std::string(message), "", TrackingLogType::Error);
  });
  hooked = true;

  const auto callbacks = SceneObject::Create("TrackingCallbacks")->AddComponent<TrackingCallbacks>();
  TrackingCallbacks::onHSDidReceiveNotificationCount.Add(
      callbacks.Get(), [this](const std::string& count) { OnDidReceiveNotificationCount(count); });

  AttributionSdk::Start({.appToken = AppConfig::Instance()->GetAdjustKey(),
                         .production = true,
                         .sendInBackground = true,
                         .onAttributionChanged = [this](const AttributionSdk::Attribution& attribution) {
                           OnAttributionChanged(attribution);
                         }});
  AttributionSdk::AddGlobalCallbackParameter("user_id", trackingId);

  EventAnalytics::SetUserId(trackingId);
  // Set last, so that no events are delivered before the kits know the user id.
  initialized = true;
}

void TrackingManager::SetPrivacyData() {
  // Consent is read once per call, so this has to be called again whenever the player's choice
  // changes.
  const bool consent = Zoq::Ads()->IsConsentAuthorized();
  Zoq::Facebook()->SetAdvertiserTrackingEnabled(consent);
  Zoq::Firebase()->CrashlyticsSetUserId(trackingId);
  Zoq::Firebase()->CrashlyticsSetAnalyticsCollection(consent);
  EventAnalytics::SetCollectionEnabled(consent);
}

void TrackingManager::TrackAdjustEvent(const std::string& eventName, const AttributionSdk::Event& adjustEvent) {
  if (!TrackingEnabled()) return;
  AttributionSdk::TrackEvent(eventName, adjustEvent);
}

void TrackingManager::TrackFirebaseEvent(const std::string& eventName, const EventAnalytics::Parameters& payload) {
  if (!TrackingEnabled()) return;
  EventAnalytics::LogEvent(eventName, payload);
}

void TrackingManager::TrackFacebookEvent(const std::string& eventName, const EventAnalytics::Parameters& parameters) {
  if (!TrackingEnabled()) return;
  Zoq::Facebook()->LogAppEvent(eventName, std::nullopt, parameters);
}

void TrackingManager::TrackFacebookEventWithVal(const std::string& eventName, float val,
                                                const EventAnalytics::Parameters& parameters) {
  if (!TrackingEnabled()) return;
  Zoq::Facebook()->LogAppEvent(eventName, val, parameters);
}

void TrackingManager::TrackRevenuePaid(const AdvertRevenueInfo& info) {
  if (!TrackingEnabled()) return;
  // The revenue goes out as text. fmt writes the shortest form that reads back as the same double,
  // so 0.0125 becomes "0.0125". No conversion takes place here: the amount must already be in
  // dollars.
  EventAnalytics::LogEvent("ad_impression", {{"ad_platform", kAdPlatform},
                                             {"ad_source", info.networkName},
                                             {"ad_unit_name", info.adUnitId},
                                             {"ad_format", info.adFormat},
                                             {"value", fmt::format("{}", info.revenue)},
                                             {"currency", "USD"}});
}

void TrackingManager::SetDeviceToken(const std::string& token) { AttributionSdk::SetPushToken(token); }

void TrackingManager::SetCustomerID(const std::string& userId) {}

void TrackingManager::TestCrash() { throw std::logic_error("Uncaught exception created from UI."); }

void TrackingManager::TestException() {
  try {
    throw std::logic_error("This exception should be caught");
  } catch (const std::logic_error&) {
  }
}

// The engine calls this from whichever thread logged, so it touches only the crash reporter, which locks.
void TrackingManager::ErrorHandler(const std::string& condition, const std::string& stackTrace, TrackingLogType type) {
  // Plain logs and warnings end here.
  if (type != TrackingLogType::Error && type != TrackingLogType::Exception) return;
  CrashReporter& reporter = CrashReporter::Default();
  reporter.Log(stackTrace);
  reporter.RecordNonFatal(condition);
  // Only exceptions reach the game's callback, with the type added to the header: "Boom" becomes
  // "Boom_Exception".
  if (type == TrackingLogType::Exception && onError) onError(condition + "_" + "Exception", stackTrace);
}

void TrackingManager::OnAttributionChanged(const AttributionSdk::Attribution& attribution) {
  // The advertising id arrives later and this callback cannot wait for it, so the task runs on its
  // own.
  Detach(ReportAttribution(attribution));
}

// Takes the attribution by value. The coroutine goes on after its caller has returned, when a
// reference could point to an object that is gone.
Task<> TrackingManager::ReportAttribution(AttributionSdk::Attribution attribution) {
  const std::string adId = co_await AttributionSdk::GetAdvertisingId();
  if (onReceivedAttributionData) {
    onReceivedAttributionData(attribution.trackerName, attribution.network, attribution.campaign,
                              attribution.clickLabel, adId);
  }
}

void TrackingManager::OnDidReceiveNotificationCount(const std::string& count) {
  int value = 0;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
  // A count that is not a whole decimal number tells of no notification.
  if (error != std::errc() || end != count.data() + count.size()) return;
  // "3" gets here and notifies; "", "3 new" and a number too large for an int were turned away
  // above. "0" and "-2" parse but notify nobody.
  if (value > 0 && onReceivedSupportNotification) onReceivedSupportNotification();
}

void TrackingManager::Update(float dtSec) {
  sinceFlush += dtSec;
  sinceDelivery += dtSec;
  if (sinceFlush >= kFlushSeconds) {
    // Reset to zero rather than reduced by the interval, so one long frame of 25 seconds causes
    // one flush, not two.
    sinceFlush = 0;
    AnalyticsSink::Flush();
  }
  // The time keeps adding up before Init, so the first delivery may follow at the next Update
  // after it.
  if (sinceDelivery >= kDeliverSeconds && initialized) {
    sinceDelivery = 0;
    Detach(DeliverEvents());
  }
}

void TrackingManager::OnSuspended() {
  sinceFlush = 0;
  AnalyticsSink::Flush();
  if (initialized) Detach(DeliverEvents());
}

Task<> TrackingManager::DeliverEvents() {
  // One delivery at a time. The check comes before the queue is emptied, so events that arrive
  // meanwhile stay there for the next try.
  if (delivering) co_return;
  std::vector<EventAnalytics::NamedEvent> events = EventAnalytics::TakeUndelivered();
  if (events.empty()) co_return;
  delivering = true;
  std::vector<api::PublishedEvent> batch;
  batch.reserve(events.size());
  for (const EventAnalytics::NamedEvent& event : events) {
    // Copies the event instead of moving it, because the originals are needed again if the
    // delivery fails.
    batch.push_back({.name = event.name,
                     .timestampSec = event.timeSeconds,
                     .metadata = {event.parameters.begin(), event.parameters.end()}});
  }
  bool delivered = false;
  try {
    delivered = co_await Zoq::Social()->PublishEvents(std::move(batch));
  } catch (...) {
    // Without this reset a single exception would block every later delivery. The events go back
    // to the queue before the exception travels on.
    delivering = false;
    EventAnalytics::ReturnUndelivered(std::move(events));
    throw;
  }
  delivering = false;
  if (!delivered) EventAnalytics::ReturnUndelivered(std::move(events));
}
