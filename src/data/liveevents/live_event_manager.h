// Keeps the schedule that the live-ops service publishes, and joins the player into its live ops and weekly sales.
#pragma once

#include <map>

#include "data/liveevents/live_event_types.h"
#include "engine/core/task.h"
#include "offers/special_offer_data.h"

struct LiveEventConfig;
struct Purchase;
struct ScheduledLiveEventData;

// One published event.
struct LiveEventScheduleConfig {
  std::string liveEventType;  // One of LiveEventManager's LIVE_EVENT kinds.
  std::string type;           // A LiveOpsType or ScheduledOfferType name.
  std::string themeId;
  bool isLimitedDuration = false;  // The player gets a personal window in place of the event's.
  int64_t limitDurationInSec = 0;
  int64_t startTimeInSec = 0;
  int64_t endTimeInSec = 0;
  FIELDS(liveEventType, type, themeId, isLimitedDuration, limitDurationInSec, startTimeInSec, endTimeInSec)
};

// What one weekly sale sells to one spending segment.
struct ScheduledOfferData : SpecialOfferData {
  ::ScheduledOfferType ScheduledOfferType{};
  int64_t startTimeInSec = 0;  // Of the occurrence that the player last joined.
  int32_t segment = 0;
};

struct ScheduledOfferProduct {
  std::shared_ptr<ScheduledOfferData> offer;  // Null when no sale has the product.
  int tierIndex = -1;
};

// All times are Unix seconds of the server-corrected clock.
class LiveEventManager {
 public:
  using Schedule = std::shared_ptr<LiveEventScheduleConfig>;

  static constexpr std::string_view LIVE_EVENT_LIVEOPS = "LiveOps";
  static constexpr std::string_view LIVE_EVENT_OFFER = "Offer";
  static constexpr std::string_view LIVE_EVENT_TLS = "TimeLimitedSpa";
  static constexpr std::string_view LIVE_EVENT_ENDLESS = "EndlessLevel";
  static constexpr std::string_view LIVE_EVENT_THEMATIC_OFFER = "ThematicOffer";

  void OnPlayerDataLoaded();
  void Init();
  void DoTick();

  // --- The schedule
  // Fetches it, at most once in each refresh period.
  Task<> GetScheduledLiveEvents(bool checkSchedule);
  // Registers one published event. A malformed one is logged and skipped.
  void RegisterLiveEvent(std::string_view value, std::string_view startTime, std::string_view endTime);
  // Joins what can be joined.
  void CheckScheduledLiveEvents();
  void CleanupLiveEvents();
  bool IsLiveEventsUnlocked() const;
  bool IsTimeLimitedSpaActive() const { return activeTimeLimitedSpa != nullptr; }
  bool IsEndlessLevelActive() const { return activeEndlessLevel != nullptr; }
  bool IsThematicOfferActive() const { return !activeThematicOffers.empty(); }

  // --- The events' content
  void TryDownloadAdditionalBundles();
  Task<> DownloadBundles(bool forceDownload);
  bool IsDownloading() const;

  // --- Live ops
  bool IsLiveEventsSpecificUnlocked(LiveOpsType liveOpsType) const;
  bool IsLiveOpsActive(LiveOpsType liveOps) const;
  std::vector<LiveOpsType> GetActiveLiveOps() const;
  Schedule GetLiveOpsConfig(LiveOpsType liveOps) const;  // Null when it is not scheduled.
  ScheduledLiveEventData& GetScheduledLiveOpsData(LiveOpsType liveOps) const;
  std::string GetLiveOpsId(LiveOpsType liveOps) const;  // "null" when it is not scheduled.
  // False when it was not active.
  bool FinishLiveOps(LiveOpsType liveOps);
  // How much the player played before that moment.
  float GetLiveOpsSegmentationValue(int64_t liveOpsStartTimeInSec) const;
  // May lie one past the reward tables: index them with EntryOrLast.
  int GetLiveOpsSegmentation(int64_t liveOpsStartTimeInSec) const;
  std::string GetLiveOpsTitle(LiveOpsType type, std::string_view theme) const;

  // --- Weekly sales
  void InitializeScheduledOfferData();
  Task<> CheckScheduledOffer(ScheduledOfferType offer);
  bool IsScheduledOfferUnlocked() const;
  // The variant for the player's segment; null for a sale without contents.
  std::shared_ptr<ScheduledOfferData> GetScheduledOfferData(ScheduledOfferType offerType) const;
  ScheduledOfferProduct GetScheduledOfferData(std::string_view productId) const;
  Schedule GetScheduledOfferConfig(ScheduledOfferType offerType) const;  // Null when it is not scheduled.
  std::string GetOfferId(ScheduledOfferType scheduledOffer) const;       // "null" when it is not scheduled.
  // Names a product within one occurrence; empty when no sale has the product.
  std::string GetScheduledOfferUniqueId(std::string_view productId) const;
  bool IsOfferActive(ScheduledOfferType scheduledOfferType) const;
  bool IsOfferAvailable(ScheduledOfferType scheduledOfferType) const;
  bool IsOfferExpired(ScheduledOfferType scheduledOfferType) const;
  DateTime GetScheduledOfferExpireTime(ScheduledOfferType offerType) const;
  TimeSpan GetScheduledOfferTimeRemaining(ScheduledOfferType offerType) const;
  bool IsScheduledOfferProductAvailableToPurchase(std::string_view productId) const;
  std::vector<ScheduledOfferType> GetActiveOffers() const;
  std::string GetOfferTitle(ScheduledOfferType type, std::string_view theme) const;
  std::string GetShopOfferTitle(ScheduledOfferType type, std::string_view theme) const;
  int GetOfferSegmentation(int64_t offerStartTimeinSec, bool forceUpdate);
  // Dollars per purchase.
  double GetOfferSegmentationValue(int64_t offerStartTimeinSec) const;
  double GetPlayerSpendingInPeriod(int64_t timeToCheckFromSecs, int& totalTransactionCount) const;
  bool TryPurchaseScheduledOffer(ScheduledOfferType scheduledOfferType, int tierIndex,
                                 const std::string& purchaseLocation);
  // A weekly sale's product, by either form of its id, sells once in its run: it may be had while its sale runs, under
  // the sale's limit, unbought in this run, and no order of it asked in this run is yet to come
  // (IAPHandler::Awaited), each such order of the sale counting towards its limit.
  bool MaySaleBeHad(const std::string& productId, const std::vector<Purchase>& awaited) const;
  // The record of a sale's request was made in the run that stands now: an order counts for the run it was asked in,
  // which the next run need not wait for.
  bool IsOfTheRunStanding(const Purchase& record) const;
  void OnScheduledOfferPurchaseHandled(const std::string& productId, const std::string& reasonSource);
  void TryToClosePopupOffer(ScheduledOfferType offerType);

  // --- For the developer tools
  Task<> DebugStartLiveOps(LiveOpsType liveOps, int64_t duration, std::string theme, int segment);
  void DebugFinishAllLiveOps();
  Task<> DebugStartOffer(ScheduledOfferType offer, int64_t duration, std::string theme, int segment);
  void DebugFinishAllOffers();

  Schedule activeTimeLimitedSpa;
  Schedule activeEndlessLevel;
  std::vector<Schedule> activeThematicOffers;
  std::string lastOfferPurchaseLocation;
  bool liveEventFetched = false;
  bool hasPlayedLevel = false;  // Events of limited duration are joined only while this is set.
  bool initialized = false;

 private:
  bool CanJoin(const ScheduledLiveEventData& saved, const LiveEventScheduleConfig& entry, std::string_view id) const;
  void JoinOffer(ScheduledOfferType offer, const LiveEventScheduleConfig& entry);
  bool EndExpiredLiveOps();
  bool EndExpiredOffers();

  std::map<LiveOpsType, Schedule> activeLiveOps;
  std::map<ScheduledOfferType, Schedule> activeScheduledOffers;
  std::map<ScheduledOfferType, std::vector<std::shared_ptr<ScheduledOfferData>>> cachedScheduledOffers;  // By segment.
  int32_t lastRefreshedDay = 0;
};
