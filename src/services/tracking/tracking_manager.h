// The framework's analytics manager (Zoq::Tracking): holds the install's tracking id, starts the attribution and the
// event kits, forwards events to them, reports advert revenue and passes the player's consent on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/event_analytics.h"
#include "services/tracking/tracking_types.h"

// What the ad mediation kit says of one paid impression.
struct AdvertRevenueInfo {
  std::string networkName;
  std::string adUnitId;
  std::string adFormat;
  double revenue = 0;
};

enum class TrackingLogType { Log, Warning, Error, Exception };

class TrackingManager {
 public:
  using OnReceivedAttributionData =
      std::function<void(const std::string& name, const std::string& network, const std::string& campaign,
                         const std::string& label, const std::string& adId)>;
  using OnReceivedSupportNotification = std::function<void()>;
  using OnError = std::function<void(const std::string& header, const std::string& stackTrace)>;

  ~TrackingManager();

  void InitTrackingId();
  void Init(const std::vector<AdjustTrackingItem>& items, OnReceivedAttributionData inOnReceivedAttributionData,
            OnReceivedSupportNotification inOnReceivedSupportNotification, OnError inOnError);
  const std::string& GetTrackingId() const { return trackingId; }
  void SetPrivacyData();

  void TrackAdjustEvent(const std::string& eventName, const AttributionSdk::Event& adjustEvent);
  void TrackFirebaseEvent(const std::string& eventName, const EventAnalytics::Parameters& payload);
  void TrackFacebookEvent(const std::string& eventName, const EventAnalytics::Parameters& parameters);
  void TrackFacebookEventWithVal(const std::string& eventName, float val, const EventAnalytics::Parameters& parameters);
  void TrackRevenuePaid(const AdvertRevenueInfo& info);
  void SetDeviceToken(const std::string& token);
  void SetCustomerID(const std::string& userId);
  void TestCrash();
  void TestException();
  void ErrorHandler(const std::string& condition, const std::string& stackTrace, TrackingLogType type);
  void OnAttributionChanged(const AttributionSdk::Attribution& attribution);
  void OnDidReceiveNotificationCount(const std::string& count);

  // Writes out the analytics file and hands the named events that wait to the live-ops service: at intervals, and
  // when the game goes to the background. Events that fail to arrive wait for the next try.
  void Update(float dtSec);
  void OnSuspended();
  Task<> DeliverEvents();
  static constexpr float kFlushSeconds = 10;
  static constexpr float kDeliverSeconds = 30;

  OnReceivedAttributionData onReceivedAttributionData;
  OnReceivedSupportNotification onReceivedSupportNotification;
  OnError onError;
  bool initialized = false;
  std::string trackingId;

 private:
  Task<> ReportAttribution(AttributionSdk::Attribution attribution);
  bool delivering = false;
  bool hooked = false;
  float sinceFlush = 0;
  float sinceDelivery = 0;
};
