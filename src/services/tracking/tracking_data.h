// The saved analytics state of one install: play time, sessions, counters and the events sent only once.
#pragma once

#include <deque>

#include "data/liveevents/live_event_types.h"

// OnReceivedAttributionData fills this by position from a braced list, so the order of the fields
// must match the order used there.
struct AttributionData {
  std::string name;
  std::string network;
  std::string campaign;
  std::string label;
  std::string adId;
  FIELDS(name, network, campaign, label, adId)
};

struct TrackingScheduledOfferData {
  ScheduledOfferType offerType{};
  int32_t offerAttempt = 0;
  FIELDS(offerType, offerAttempt)
};

// TrackingHandler holds the record as trackingData. Its Init either continues a loaded one with a
// new session ID and start time or creates one through NewTrackingData. FIELDS repeats the names
// of the members, so a new member must be entered in both places.
struct TrackingData {
  // TrackingHandler::Update raises this and the total together, 5 at a time. The part of a step
  // that has not been counted when a run ends is not stored.
  int32_t playTimeActiveInSeconds = 0;
  int32_t playTimeTotalInSeconds = 0;
  // Grows when a reward is collected with tracking on, not when a video is merely shown.
  int32_t watchVideoCount = 0;
  int32_t watchInterstitialCount = 0;
  int32_t virtualItemSpendCount = 0;
  double playTimeFirstSessionInMinutes = 0;
  int64_t startingTime = 0;  // Unix seconds by the device clock, like the other times.
  int64_t installTime = 0;
  int32_t iapOrder = 0;
  int32_t spendGemsCount = 0;
  int32_t spendGemsOrder = 0;
  int32_t getGemsCount = 0;
  int32_t getGemsOrder = 0;
  bool boughtFirstIAP = false;
  bool sentFirstSession = false;
  bool sentABTest = false;
  int32_t sessionEndOrder = 0;
  // GenerateNewSessionID also writes the current time here, so a new record starts with a real
  // time instead of 0.
  int64_t pauseTimestamp = 0;
  std::string sessionID;
  // Raised by GenerateNewSessionID, so the first session of a new record is number 1.
  int32_t sessionNumber = 0;
  int32_t sessionNumberByTime = 0;  // Counts only the sessions that follow a long pause.
  // Raised after each event sent through TrackFirebaseEvent_, which includes the copies of
  // attribution events.
  int32_t sendTrackEventOrder = 0;
  std::string installVersion;
  std::string abTestTreatment;
  int32_t lottoOrder = 0;
  int32_t dogStashOrder = 0;
  int32_t petUnlockOrder = 0;
  int32_t coinSpendOnDailyMissionItem = 0;
  int32_t coinSpendOnDailyMissionPacket = 0;
  std::string lastMissionStartBegTime;
  int32_t timerChestLevelPlayed = 0;
  int32_t timerChestLevelLost = 0;
  std::string stringLevelVariants;
  AttributionData attribution;
  // Holds enum names such as SpaComplete1, not the service's event names or the enum numbers.
  std::vector<std::string> adjustEventSent;
  std::vector<std::string> featureUnlockedSent;
  std::vector<uint32_t> tutorialEventSent;  // Hashes of step names.
  int32_t tutorialStationBitflag1 = 0;
  int32_t tutorialStationBitflag2 = 0;
  int32_t lastLevelAttempt = 0;
  int32_t helperUsedCount = 0;
  int32_t freezeUsedCount = 0;
  int32_t extraCustomerUsedCount = 0;
  int32_t extraTimeUsedCount = 0;
  std::vector<TrackingScheduledOfferData> scheduledOfferDatas;
  std::deque<bool> PremiumManagerBuyWithGems;  // By location.
  bool PremiumManagerTLSBuyWithGems = false;
  FIELDS(playTimeActiveInSeconds, playTimeTotalInSeconds, watchVideoCount, watchInterstitialCount,
         virtualItemSpendCount, playTimeFirstSessionInMinutes, startingTime, installTime, iapOrder, spendGemsCount,
         spendGemsOrder, getGemsCount, getGemsOrder, boughtFirstIAP, sentFirstSession, sentABTest, sessionEndOrder,
         pauseTimestamp, sessionID, sessionNumber, sessionNumberByTime, sendTrackEventOrder, installVersion,
         abTestTreatment, lottoOrder, dogStashOrder, petUnlockOrder, coinSpendOnDailyMissionItem,
         coinSpendOnDailyMissionPacket, lastMissionStartBegTime, timerChestLevelPlayed, timerChestLevelLost,
         stringLevelVariants, attribution, adjustEventSent, featureUnlockedSent, tutorialEventSent,
         tutorialStationBitflag1, tutorialStationBitflag2, lastLevelAttempt, helperUsedCount, freezeUsedCount,
         extraCustomerUsedCount, extraTimeUsedCount, scheduledOfferDatas, PremiumManagerBuyWithGems,
         PremiumManagerTLSBuyWithGems)

  static TrackingData NewTrackingData();
  static int64_t GetCurrentTime();
  void GenerateNewSessionID();
  // Notes when this run of the game started counting play time; the time itself grows only by foreground steps.
  void SetStartTime();
  // Replaces the whole record, including session ID, counters and lists of sent events; nothing is
  // merged.
  void InitFromOtherData(const TrackingData& other) { *this = other; }
};
