// The spa pass: a timed track of tiers fed by won levels, each with a free and a premium reward, the premium pass for
// sale, and the lagging display values that let the badge and the window animate what was just earned.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "data/config/special_event_config.h"
#include "engine/core/task.h"
#include "events/spa_pass/spa_pass_confirm_window.h"
#include "meta/saga/level_info_data.h"
#include "ui/widgets/special_event_badge.h"

struct Purchase;
struct SpaPassPlayerData;

ENUM(PassType, Free, Premium);

// What the lobby badge shows.
struct SpaPassBadgeViewData : ISpecialEventBadgeData {
  int32_t ClaimableCount = 0;
  DateTime EndTime;
  bool Premium = false;
  float Progress = 0;  // 0 to 1.
  bool Unseen = false;
};

// One reward cell of a tier row.
struct SpaPassSimpleEntryViewData {
  MEMBER_ENUM(DisplayType, None, Claimable, Claimed, ClaimableLocked, Locked);
  bool Background = false;
  DisplayType Display = DisplayType::None;
  std::optional<PlayerCurrencyContainer> Reward;
  int32_t SagaMapId = 1;

  bool operator==(const SpaPassSimpleEntryViewData&) const = default;
};

// One tier row of the window.
struct SpaPassEntryViewData {
  MEMBER_ENUM(DisplayType, None, Special, Completed);
  SpaPassSimpleEntryViewData FreeData;
  SpaPassSimpleEntryViewData PremiumData;
  bool IsCurrent = false;
  bool IsPremium = false;
  int32_t Level = 0;
  DisplayType Type = DisplayType::None;

  bool operator==(const SpaPassEntryViewData&) const = default;
};

// Display values that trail the real progress until the badge or the window has animated up to it. Not saved.
struct PassVisualData {
  int64_t Id = 0;  // Of the pass these values belong to.
  int32_t BadgeTier = 0;
  int32_t PopupTier = 0;
  int32_t PopupPoints = 0;
  int32_t BadgeAddPoints = 0;
  float BadgeProgress = 0;
};

class SpaPassService {
 public:
  MEMBER_ENUM(OfferedSource, OfferPopup, Shop, NearMissPopup);

  static constexpr int kUnlockAboveLevel = 23;
  static constexpr int kPointsPerLevel = 10;
  static constexpr float BadgeAddPointsAnimation = 1.0f;
  static constexpr float BadgeFillAnimation = 1.0f;

  bool IsEventActive() const { return IsSpaPassActive(); }
  bool IsSpaPassActive() const;
  void OnSpecialEventsRefreshed() { TryUpdateEventStatus(); }
  // Starts, renews or ends the pass, and seeds the display values of a pass that has just started.
  void TryUpdateEventStatus();
  // True when a new pass was started.
  bool CheckEventStatus();

  int GetCurrentTier() const;
  int GetCurrentExperience() const;
  // 0 without a pass, and past the last tier.
  int GetNeededExperience(int tier) const;
  bool IsSpaPassCompleted() const;
  int GetSpaPassPointsForLevel(LevelInfoData levelInfo) const;
  void IncreaseProgress(int points);
  int GetUnclaimedRewardCount() const;
  bool IsRewardClaimed(int index, PassType passType) const;
  bool TryClaimReward(int index, PassType passType);
  // Claims use the rewards one container each; the window's cells take them compressed into one box.
  bool TryGetRewards(int index, PassType passType, std::vector<PlayerCurrencyContainer>& rewards,
                     bool compressRewards) const;
  bool TryGetConfigData(SpaPassConfigData& config) const;
  bool IsSpaPassPaid() const;
  // Paid, and the premium reward of the first tier taken: the larger energy store is in force.
  bool IsSpaPassPremiumRewardActive() const;
  std::string GetSpaPassPremiumProductId() const;
  void TryPurchaseSpaPass(const std::string& productId);
  // The pass is bought once in its season: it may be had while a pass runs, unpaid, and no order of it is yet to come
  // (IAPHandler::Awaited).
  bool MayPassBeHad(const std::vector<Purchase>& awaited) const;
  void OnPurchaseHandled(const std::string& reasonSource);
  void OpenSpaPassConfirmPopup(OfferedSource offeredSource);
  std::optional<SpaPassConfirmViewData> TryGetSpaConfirmViewData() const;
  // Its premium pass's product, while the pass runs and is not yet paid for.
  std::optional<std::string> TryGetSpaPassShopBundle() const;
  OfferedSource GetLastOfferedSource() const { return cachedLastOfferedSource; }
  // Unix seconds of the running pass's start, else 0.
  int64_t GetSpaPassStartTime() const;
  // The smallest date without a running pass.
  DateTime GetSpaPassEndTime() const;
  TimeSpan GetSpaPassRemainingTime() const;
  int GetEventType() const { return 1; }
  // At most once in six hours, and only with a reward to take.
  bool TryShowSpaPassPopup();
  void SetNewRewardsNone();
  bool IsNewRewardsUnlocked() const;
  std::shared_ptr<SpaPassBadgeViewData> TryGetSpaPassBadgeViewData() const;
  bool CanAnimateBadge() const;
  bool TryAnimateSpaPassBadge(float& from, float& to, float& duration, int& addPoints);
  void ResetDisplayValues();
  bool FillSpaPassEntries(std::vector<SpaPassEntryViewData>& entries, int& focusIndex) const;

  PassVisualData VisualData;

 private:
  // The running pass's record, or null. Looked up each time: a cloud restore replaces the save.
  SpaPassPlayerData* Record() const;
  const SpaPassConfigData* Config() const;
  float Progress() const;
  void SeedDisplayValues();

  TimeSpan spaPassPoppingFrequency = TimeSpan::FromHours(6);
  OfferedSource cachedLastOfferedSource = OfferedSource::OfferPopup;
};
