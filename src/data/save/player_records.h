// The small saved records: identity, settings, claims, prompts shown and analytics markers.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fields.h"
#include "ui/lobby/auto_surfacing_popup_type.h"

struct Identity {
  std::string PlayerId;
  std::string Email;
  std::string AdjustId;
  std::string MpId;
  FIELDS(PlayerId, Email, AdjustId, MpId)
};

// A channel is on while its value is above 0.
struct SettingData {
  float Music = 1;
  float Effects = 1;
  FIELDS(Music, Effects)
};

struct ClaimData {
  // Saved, unlike the record's other date-times: the shop's free daily gems are due a day after it, so a restart that
  // read it back as the zero date-time would give them again at every start.
  DateTime LastDailyGemClaimTime;
  int32_t TimesDailyGemClaimed = 0;
  int32_t NearMissesUsed = 0;
  int32_t ChapterRewardClaimedId = 0;
  int32_t ChapterRewardCurrentLevel = 1;
  FIELDS(LastDailyGemClaimTime, TimesDailyGemClaimed, NearMissesUsed, ChapterRewardClaimedId, ChapterRewardCurrentLevel)
};

// Which prompts and popups were shown. Times are Unix seconds.
struct Stats {
  int32_t RateUsShown = 0;
  std::vector<int32_t> RateUsShownLevelList;
  bool RateUsSubmitted = false;
  int64_t FirstPlayTime = 0;
  int32_t UpgradeReminderIgnored = 0;
  int64_t OfferPoppedTime = 0;
  int64_t TieredOfferPoppedTime = 0;
  int64_t NoInternetPoppedTime = 0;
  int64_t FailedWithBoosterRecommended = 0;
  int64_t PiggyPoppedTime = 0;
  int64_t PoppedPiggyId = 0;
  int64_t WheelWelcomePoppedTime = 0;
  bool BoosterHintSeen = false;
  int64_t SpaPassPoppedTime = 0;
  int64_t LastChancePoppedPiggyId = 0;
  int64_t CashRewardedPoppedTime = 0;
  int64_t CashRewardedShownAmount = 0;
  bool MechanicChangeSeen = false;
  bool HasUsedHelperFreezeOnce = false;
  FIELDS(RateUsShown, RateUsShownLevelList, RateUsSubmitted, FirstPlayTime, UpgradeReminderIgnored, OfferPoppedTime,
         TieredOfferPoppedTime, NoInternetPoppedTime, FailedWithBoosterRecommended, PiggyPoppedTime, PoppedPiggyId,
         WheelWelcomePoppedTime, BoosterHintSeen, SpaPassPoppedTime, LastChancePoppedPiggyId, CashRewardedPoppedTime,
         CashRewardedShownAmount, MechanicChangeSeen, HasUsedHelperFreezeOnce)
};

// The attribution milestones already sent.
struct AdjustHistory {
  int64_t ViewRewarded = 0;
  int64_t D1Ret = 0;
  int64_t D3Ret = 0;
  int64_t D7Ret = 0;
  int64_t LevelsCompleted = 0;
  FIELDS(ViewRewarded, D1Ret, D3Ret, D7Ret, LevelsCompleted)
};

ENUM(QuovAnalyticsMissionType, AdjustInit, Tutorial, XpLevelUp);

struct QuovAnalyticsMissionCache {
  QuovAnalyticsMissionType Type{};
  int32_t SubType = 0;
  int32_t Step = 0;
  std::string Name;
  FIELDS(Type, SubType, Step, Name)
};

struct QuovAnalyticsMissionData {
  std::vector<QuovAnalyticsMissionCache> MissionCaches;
  FIELDS(MissionCaches)
};

struct QuovAnalyticsData {
  QuovAnalyticsMissionData MissionData;
  FIELDS(MissionData)
};

struct FeatureData {
  bool enabled = false;
  bool unlocked = false;
  uint32_t hashString = 0;  // The hash of the feature's name.
  FIELDS(enabled, unlocked, hashString)
};

// Scores not yet posted.
struct PlayerLeaderboardData {
  int64_t pendingTournamentScore = 0;
  int64_t pendingLeaderboardScore = 0;
  FIELDS(pendingTournamentScore, pendingLeaderboardScore)
};

struct PopupAutoSurfaceData {
  AutoSurfacingPopupType popupType{};
  int32_t totalShown = 0;
  int64_t lastShown = 0;  // Unix seconds.
  bool hasShownOnce = false;
  FIELDS(popupType, totalShown, lastShown, hasShownOnce)
};
