#include "data/save/user_data.h"

#include "app/g.h"

template const FieldType& TypeOf<UserData>();

namespace {

// These versions' downloads can still be used after an update.
constexpr std::string_view kVersionsWithReusableBundles[] = {"1.1.16", "1.1.17", "1.1.18", "1.1.19", "1.1.20"};
constexpr std::string_view kVersionWithVoidStars = "1.1.19";

// A position and a count share their floor: nothing below zero, which reads as the first or as nothing.
template <class... Value>
void RaiseToZero(Value&... values) {
  ((values = std::max(values, Value{})), ...);
}

// Only a damaged save holds a position below the first, and the features index their tables with these: each reads as
// the first, where the tables past their ends are guarded by each feature against its own configuration.
void ReadPositionsBelowTheFirstAsTheFirst(UserData& user) {
  if (user.LotteryWheelData.Entry.LayoutIndex < LotteryWheelEntry::None || user.LotteryWheelData.Entry.VictoryIndex < 0)
    user.LotteryWheelData.Entry = {};
  RaiseToZero(user.DailyCalendarData.ClaimedEntry, user.LotteryWheelData.SpinIndex, user.BingoCache.SequenceIndex,
              user.dollarDashData.currentEventHighestTier, user.loWinStreakData.milestoneIndexCheck,
              user.loWinStreakBuffData.milestoneIndexCheck, user.loSpaRushData.milestoneIndexCheck,
              user.vipWinStreakData.currentWinStreakMilestoneIndex, user.endlessLevelData.currentMilestoneIndex,
              user.miniGameData.currentStage, user.homeDecorData.lastUnlockedHouseInfo.houseIndex,
              user.homeDecorData.lastUnlockedHouseInfo.roomIndex, user.OfferCache.currPiggyTierIndex,
              user.chainedOfferUserData.currTierIdx, user.chainedOfferUserData.lastPurchasedTierIdx,
              user.timeLimitedOfferData.tier, user.AdData.ProgressiveNoAdsIndex,
              user.PlayerSpecialEvents.SpaPass.CurrentTier, user.PlayerSpecialEvents.SpaRush.CurrentTier,
              user.timeLimitedSpaData.currentLevel, user.timeLimitedSpaData.maxReachedLevel,
              user.timeLimitedSpaData.lastCheckpoint, user.Progress.SagaBoxClaimedId);
  // The saga's levels, locations and maps count from one.
  for (int32_t* first :
       {&user.Progress.MaxUnlockedLevel, &user.Progress.SageLocationClaimedId, &user.Progress.SageUnlockedMapId}) {
    *first = std::max(*first, 1);
  }
}

// Points, sets and adverts counted are never below nothing but in a damaged save, which reads them as nothing, as the
// balances are: a count below nothing would hold back what the player earns next, and a claimed chest below the first
// reads as none claimed.
void ReadCountsBelowNothingAsNothing(UserData& user) {
  RaiseToZero(user.dollarDashData.currentEventPoint, user.dollarDashData.lastCheckEventPoint,
              user.dollarDashData.lastCheckOverallPoint, user.dollarDashData.currenteventClaimCount,
              user.endlessLevelData.currentPoint, user.endlessLevelData.lastMilestonePoint,
              user.BingoCache.SetsCompleted, user.BingoCache.CurrentPoints, user.BingoCache.TeamChips,
              user.timeLimitedSpaData.chestClaimedId, user.Progress.SagaChestClaimedId,
              user.PlayerSpecialEvents.SpaRush.Points, user.loSpaRushData.spaRushPoint,
              user.loWinStreakData.winStreakPoint, user.loWinStreakBuffData.winStreakBuffPoint,
              user.vipWinStreakData.winStreakPoint, user.AdData.RewardedAdsInDay, user.AdData.RewardedAdsTotal,
              user.AdData.InterstitialAdsTotal, user.OfferCache.GemsInPiggy, user.chainedOfferUserData.recurrenceCount,
              user.PlayerSpecialEvents.SpaPass.Experience, user.PlayerSpecialEvents.spaPassCycleCounter,
              user.LotteryWheelData.GuaranteedRepeats, user.LotteryWheelData.GuaranteedSpins,
              user.LotteryWheelData.AdProgress, user.BingoCache.AdditionalTokensEarned, user.BingoCache.ConvertedItems,
              user.timeLimitedSpaData.retryCount, user.timeLimitedSpaData.consecutiveLevelFail,
              user.timeLimitedSpaData.playOnUsed, user.endlessLevelData.levelAttemptCount,
              user.specialCustomerUserData.vipProgress, user.ClaimData.TimesDailyGemClaimed,
              user.ClaimData.ChapterRewardClaimedId, user.ClaimData.NearMissesUsed, user.Progress.CurrentLevelAttempts);
  for (CardCollectionData& card : user.CardCollectionCache.CardCollection) RaiseToZero(card.count);
  for (CollectionBookVIPData& vip : user.collectionBookData.vips) RaiseToZero(vip.unlockProgress);
  for (CollectionBookCustomerData& customer : user.collectionBookData.customers) {
    RaiseToZero(customer.encounterExp, customer.lastExpMilestone, customer.level);
  }
  // The coins of each map are a balance; the others count attempts and furniture held or bought.
  for (int64_t& cash : user.Progress.MapCash) RaiseToZero(cash);
  for (auto* counts : {&user.Progress.Attempts, &user.timeLimitedSpaData.levelAttempts,
                       &user.homeDecorData.furnitureInventoryArray, &user.homeDecorData.furniturePurchaseCounts}) {
    for (int32_t& count : *counts) RaiseToZero(count);
  }
  for (AdTypeData& advert : user.AdData.AdCache) RaiseToZero(advert.AdsWatched, advert.adsWatchedToday);
  for (int32_t& day : user.AdData.RewardedAdsIn3Day) RaiseToZero(day);
}

}  // namespace

UserData UserData::NewUserData() { return {.Identity = {.PlayerId = "00000000-0000-0000-0000-000000000000"}}; }

void UserData::Verify() {
  Currencies.ClampNegativeBalances();
  ReadPositionsBelowTheFirstAsTheFirst(*this);
  ReadCountsBelowNothingAsNothing(*this);
  Progress.VerifyAllStationsPresent();
  Tutorial.VerifyAllTutorialData();
  AdData.VerifyDayRing();
}

void AdData::VerifyDayRing() {
  constexpr size_t kOlderDays = 3, kDays = 4;
  if (RewardedAdsIn3Day.size() != kOlderDays && RewardedAdsIn3Day.size() != kDays) RewardedAdsIn3Day.resize(kDays);
  if (RewardedAdsDayIndex < 0 || RewardedAdsDayIndex >= std::ssize(RewardedAdsIn3Day)) RewardedAdsDayIndex = 0;
}

void UserData::Init(bool firstTimePlaying, const std::string& currentVersion) {
  if (firstTimePlaying) {
    adsRemoved = false;
    playerPoint = guildID = playerValue = 0;
    lastPlayedTime = qaBufferTime = 0;
    currentLanguage = LangSupport::None;
    SetVersionStatus(false, currentVersion);
  }
  if (lastVersion == currentVersion) {
    // updateUser stays as saved: if the updating run was killed during start-up, this one finishes its work.
    G::lastCachedVersion = currentVersion;
    return;
  }

  if (std::ranges::count(kVersionsWithReusableBundles, lastVersion) > 0) assetBundleVersion = lastVersion;
  if (lastVersion == kVersionWithVoidStars) Currencies.Stars = 0;
  SetVersionStatus(true, currentVersion);
  isWhatsNewTarget = true;
}

void UserData::SetVersionStatus(bool inUpdateUser, const std::string& currentVersion) {
  G::lastCachedVersion = inUpdateUser ? lastVersion : currentVersion;
  updateUser = inUpdateUser;
  lastVersion = currentVersion;
}

void UserData::InitFromOtherData(const UserData& other) { *this = other; }

void UserData::MergeWithOtherData(const UserData& other) {
  Progress.MergeWithOtherData(other.Progress);
  Currencies.MergeWithOtherData(other.Currencies);
  AdData.NoAds |= other.AdData.NoAds;
}

void UserData::SnapshotLastCompletedLevel(LevelInfoData levelInfo) {
  lastCompletedLevelLocation = levelInfo.Location + 1;
  lastCompletedLevel = levelInfo.Level + 1;
  lastCompletedSubLevel = levelInfo.SubLevel + 1;
  G::Save(false);
}

void UserData::SnapshotLastFailedLevel(LevelInfoData levelInfo) {
  lastFailedLevelLocation = levelInfo.Location + 1;
  lastFailedLevel = levelInfo.Level + 1;
  lastFailedSubLevel = levelInfo.SubLevel + 1;
  G::Save(false);
}
