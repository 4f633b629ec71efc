/*
 * Brings a player record into a usable state and applies what a change of app version needs.
 * Verify repairs sizes and ranges, while Init compares the stored version with the running one and
 * records the result through SetVersionStatus, which also sets G::lastCachedVersion. The level
 * snapshots save at once through G.
 */
#include "data/save/user_data.h"

#include "app/g.h"
#include "data/save/save_ranges.h"

template const FieldType& TypeOf<UserData>();

namespace {

// These versions' downloads can still be used after an update.
constexpr std::string_view kVersionsWithReusableBundles[] = {"1.1.16", "1.1.17", "1.1.18", "1.1.19", "1.1.20"};
constexpr std::string_view kVersionWithVoidStars = "1.1.19";

// A spin decided with a position below the first was decided by damage: none is.
void ForgetASpinDecidedBelowTheFirst(LotteryWheelEntry& entry) {
  if (entry.LayoutIndex < LotteryWheelEntry::None || entry.VictoryIndex < 0) entry = {};
}

}  // namespace

UserData UserData::NewUserData() { return {.Identity = {.PlayerId = "00000000-0000-0000-0000-000000000000"}}; }

void UserData::Verify() {
  // Comes before the ranges pass, which could raise a negative index to a valid one and hide that
  // the spin was damaged.
  ForgetASpinDecidedBelowTheFirst(LotteryWheelData.Entry);
  save_ranges::ReadIntoRanges(*this);
  Progress.VerifyAllStationsPresent();
  Tutorial.VerifyAllTutorialData();
  AdData.VerifyDayRing();
}

void AdData::VerifyDayRing() {
  constexpr size_t kOlderDays = 3, kDays = 4;
  // Lengths 3 and 4 both stay; any other, such as 0 or 7, becomes 4. The index is checked against
  // the resulting length, so 3 is kept with four days but becomes 0 with three.
  if (RewardedAdsIn3Day.size() != kOlderDays && RewardedAdsIn3Day.size() != kDays) RewardedAdsIn3Day.resize(kDays);
  if (RewardedAdsDayIndex < 0 || RewardedAdsDayIndex >= std::ssize(RewardedAdsIn3Day)) RewardedAdsDayIndex = 0;
}

void UserData::Init(bool firstTimePlaying, const std::string& currentVersion) {
  if (firstTimePlaying) {
    adsRemoved = false;
    playerPoint = guildID = playerValue = 0;
    lastPlayedTime = qaBufferTime = 0;
    currentLanguage = LangSupport::None;
    // This makes lastVersion equal currentVersion, so a new player returns below before any update
    // step.
    SetVersionStatus(false, currentVersion);
  }
  if (lastVersion == currentVersion) {
    // updateUser stays as saved: if the updating run was killed during start-up, this one finishes its work.
    G::lastCachedVersion = currentVersion;
    return;
  }

  // Both checks need the old lastVersion, so they precede SetVersionStatus, which overwrites it.
  // An update from 1.1.19 meets both: its downloads stay reusable and the stars drop to 0.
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
  // Removal held by either record stays; a merge cannot bring adverts back.
  AdData.NoAds |= other.AdData.NoAds;
}

void UserData::SnapshotLastCompletedLevel(LevelInfoData levelInfo) {
  // Level positions count from 0, so location 0, level 4 is stored as 1 and 5, leaving 0 for none.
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
