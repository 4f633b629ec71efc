#include "data/save/user_data.h"

#include "app/g.h"

template const FieldType& TypeOf<UserData>();

namespace {

// These versions' downloads can still be used after an update.
constexpr std::string_view kVersionsWithReusableBundles[] = {"1.1.16", "1.1.17", "1.1.18", "1.1.19", "1.1.20"};
constexpr std::string_view kVersionWithVoidStars = "1.1.19";

// Only a damaged save holds a position below the first, and the features index their tables with these: each reads as
// the first, where the tables past their ends are guarded by each feature against its own configuration.
void ReadPositionsBelowTheFirstAsTheFirst(UserData& user) {
  const auto first = [](int32_t& position) { position = std::max(position, 0); };
  first(user.DailyCalendarData.ClaimedEntry);
  first(user.LotteryWheelData.SpinIndex);
  if (user.LotteryWheelData.Entry.LayoutIndex < LotteryWheelEntry::None || user.LotteryWheelData.Entry.VictoryIndex < 0)
    user.LotteryWheelData.Entry = {};
  first(user.BingoCache.SequenceIndex);
  first(user.dollarDashData.currentEventHighestTier);
  first(user.loWinStreakData.milestoneIndexCheck);
  first(user.loWinStreakBuffData.milestoneIndexCheck);
  first(user.loSpaRushData.milestoneIndexCheck);
  first(user.vipWinStreakData.currentWinStreakMilestoneIndex);
  first(user.endlessLevelData.currentMilestoneIndex);
  first(user.miniGameData.currentStage);
  first(user.homeDecorData.lastUnlockedHouseInfo.houseIndex);
  first(user.homeDecorData.lastUnlockedHouseInfo.roomIndex);
}

// Points, sets and adverts counted are never below nothing but in a damaged save, which reads them as nothing, as the
// balances are: a count below nothing would hold back what the player earns next, and a claimed chest below the first
// reads as none claimed.
void ReadCountsBelowNothingAsNothing(UserData& user) {
  const auto nothing = [](auto& count) { count = std::max(count, std::remove_reference_t<decltype(count)>{}); };
  nothing(user.dollarDashData.currentEventPoint);
  nothing(user.dollarDashData.lastCheckEventPoint);
  nothing(user.dollarDashData.lastCheckOverallPoint);
  nothing(user.dollarDashData.currenteventClaimCount);
  nothing(user.endlessLevelData.currentPoint);
  nothing(user.endlessLevelData.lastMilestonePoint);
  nothing(user.BingoCache.SetsCompleted);
  nothing(user.BingoCache.CurrentPoints);
  nothing(user.BingoCache.TeamChips);
  nothing(user.timeLimitedSpaData.chestClaimedId);
  nothing(user.Progress.SagaChestClaimedId);
  nothing(user.PlayerSpecialEvents.SpaRush.Points);
  nothing(user.loSpaRushData.spaRushPoint);
  nothing(user.loWinStreakData.winStreakPoint);
  nothing(user.loWinStreakBuffData.winStreakBuffPoint);
  nothing(user.vipWinStreakData.winStreakPoint);
  for (AdTypeData& advert : user.AdData.AdCache) {
    nothing(advert.AdsWatched);
    nothing(advert.adsWatchedToday);
  }
  nothing(user.AdData.RewardedAdsInDay);
  nothing(user.AdData.RewardedAdsTotal);
  nothing(user.AdData.InterstitialAdsTotal);
  for (int32_t& day : user.AdData.RewardedAdsIn3Day) nothing(day);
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
