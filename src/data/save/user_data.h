// Everything that the game keeps about the player between runs. Sub-records keep their addresses for the whole run.
#pragma once

#include "data/save/collection_book_data.h"
#include "data/save/currencies.h"
#include "data/save/feature_records.h"
#include "data/save/home_decor_data.h"
#include "data/save/iap_data.h"
#include "data/save/live_event_records.h"
#include "data/save/offer_records.h"
#include "data/save/player_records.h"
#include "data/save/player_special_events.h"
#include "data/save/progress.h"
#include "data/save/tutorial_data.h"
#include "engine/core/field_types.h"
#include "framework/lang_support.h"
#include "meta/saga/level_info_data.h"

struct GameConfig;

struct UserData {
  bool updateUser = false;  // This run is the first of a new app version.
  std::string lastVersion;
  bool adsRemoved = false;
  int32_t playerValue = 0;
  int32_t playerPoint = 0;
  int32_t guildID = 0;
  int64_t firstStartTime = 0;  // Unix seconds.
  int64_t lastPlayedTime = 0;  // Unix seconds.
  int64_t qaBufferTime = 0;
  int64_t nextClaimFreeCashTime = 0;
  bool returnRewardEligible = false;
  std::vector<FeatureData> featureDatas;
  std::vector<std::string> purchasedNonConsumableIAP;
  PlayerLeaderboardData leaderboardData;
  DateTime SerializedAt;  // Not saved.
  ::Identity Identity;
  SettingData Settings;
  ::Progress Progress;
  ::Currencies Currencies;
  IAPData IapData;
  ::ClaimData ClaimData;
  TutorialData Tutorial;
  ::Stats Stats;
  ::AdjustHistory AdjustHistory;
  ::QuovAnalyticsData QuovAnalyticsData;
  ::DailyCalendarData DailyCalendarData;
  PlayerWinStreak WinStreak;
  ::OfferCache OfferCache;
  ::AdData AdData;
  ::LotteryWheelData LotteryWheelData;
  ::PlayerSpecialEvents PlayerSpecialEvents;
  ::SpecialEventTeaserData SpecialEventTeaserData;
  ::CardCollectionCache CardCollectionCache;
  ::BingoCache BingoCache;
  PlayerTeamInfo Team;
  ::FriendsCache FriendsCache;
  DollarDashData dollarDashData;
  ChainedOfferUserData chainedOfferUserData;
  LOWinStreakData loWinStreakData;
  LOWinStreakBuffData loWinStreakBuffData;
  LOSpaRushData loSpaRushData;
  LiveEventData liveEventData;
  HomeDecorData homeDecorData;
  TimeLimitedSpaData timeLimitedSpaData;
  MiniGameData miniGameData;
  CollectionBookData collectionBookData;
  LangSupport currentLanguage = LangSupport::None;
  int32_t lastCompletedLevelLocation = 0;  // These six count from 1; 0 means none yet.
  int32_t lastCompletedLevel = 0;
  int32_t lastCompletedSubLevel = 0;
  int32_t lastFailedLevelLocation = 0;
  int32_t lastFailedLevel = 0;
  int32_t lastFailedSubLevel = 0;
  bool justFailedLevel = false;
  std::vector<PopupAutoSurfaceData> popupAutoSurfaceData;  // By AutoSurfacingPopupType.
  int64_t lastPausedTimeStamp = 0;                         // Unix seconds.
  TimeLimitedSpaOfferData timeLimitedOfferData;
  SpecialCustomerUserData specialCustomerUserData;
  VipWinStreakData vipWinStreakData;
  EndlessLevelData endlessLevelData;
  ThematicOfferData thematicOfferData;
  std::string assetBundleVersion;  // The app version whose downloads may be reused.
  bool isWhatsNewTarget = false;
  FIELDS(updateUser, lastVersion, adsRemoved, playerValue, playerPoint, guildID, firstStartTime, lastPlayedTime,
         qaBufferTime, nextClaimFreeCashTime, returnRewardEligible, featureDatas, purchasedNonConsumableIAP,
         leaderboardData, Identity, Settings, Progress, Currencies, IapData, ClaimData, Tutorial, Stats, AdjustHistory,
         QuovAnalyticsData, DailyCalendarData, WinStreak, OfferCache, AdData, LotteryWheelData, PlayerSpecialEvents,
         SpecialEventTeaserData, CardCollectionCache, BingoCache, Team, FriendsCache, dollarDashData,
         chainedOfferUserData, loWinStreakData, loWinStreakBuffData, loSpaRushData, liveEventData, homeDecorData,
         timeLimitedSpaData, miniGameData, collectionBookData, currentLanguage, lastCompletedLevelLocation,
         lastCompletedLevel, lastCompletedSubLevel, lastFailedLevelLocation, lastFailedLevel, lastFailedSubLevel,
         justFailedLevel, popupAutoSurfaceData, lastPausedTimeStamp, timeLimitedOfferData, specialCustomerUserData,
         vipWinStreakData, endlessLevelData, thematicOfferData, assetBundleVersion, isWhatsNewTarget)

  static UserData NewUserData();

  // Gives the fixed-size tables their sizes, and reads what only damage writes as the nearest sound value.
  void Verify();
  // Resets a new player's markers, or applies what an update from the stored version needs.
  void Init(bool firstTimePlaying, const std::string& currentVersion);
  void SetVersionStatus(bool inUpdateUser, const std::string& currentVersion);
  void InitWithOnlineConfig(const GameConfig&) {}
  void InitFromOtherData(const UserData& other);
  // Takes over the progress, the main balances and the advert removal of a newer record.
  void MergeWithOtherData(const UserData& other);

  // Both save.
  void SnapshotLastCompletedLevel(LevelInfoData levelInfo);
  void SnapshotLastFailedLevel(LevelInfoData levelInfo);
};

// Its description is large, so it is compiled once.
extern template const FieldType& TypeOf<UserData>();
