// The rules of the lottery wheel: the free-spin timer, the outcome of the next spin decided before the wheel turns,
// the reward paid the moment a spin is booked, and the guaranteed-reward track with its cycle. It keeps nothing of its
// own: everything is in the save's LotteryWheelData and the design data.
#pragma once

#include "data/db/event_rows.h"
#include "engine/core/date_time.h"

struct LotteryWheelEntry;
struct ShopCommerceDB;

class LotteryWheelService {
 public:
  MEMBER_ENUM(SpinType, None, Free, Paid, Ad);

  // The HUD counters hold these sequences until the window has shown the reward land.
  static constexpr const char* SpinTweenSequence = "SpinReward";
  static constexpr const char* GuaranteedTweenSequence = "GuaranteedRewardSequence";

  const LotteryWheelGeneralDB& GetLotterySettings() const;
  bool IsLotteryWheelUnlocked() const;

  // --- Free spins, which do not add up: the next one counts from when the last was used.
  DateTime GetNextFreeSpinTime() const;
  bool HaveFreeSpin() const;
  void CheckFreeSpin();

  // --- The guaranteed-reward track
  DateTime GetGuaranteedRewardEndDataTime() const;
  void CheckGuaranteedRewardExpired();
  int GetNextGuaranteedRewardIndex() const;
  int GetGuaranteedRewardMaxSpin() const;
  // Pays a tier that the spins have reached; true when that was the last tier, whose count then starts again. Every
  // booked spin asks, so the tier is paid with the spin that reaches it.
  bool TryRedeemGuaranteedReward();

  int GetAdsRequired() const;
  int GetAdsProgress() const;

  // --- Spins
  // The saved outcome while it names a layout, else a new one.
  LotteryWheelEntry GetOrCreateLotteryWheelEntry();
  LotteryWheelEntry CreateLotteryWheelEntry();
  // Books one spin and pays its reward at once, so that closing the game mid-spin loses nothing.
  void SpinLotteryWheel(const ShopCommerceDB* spinConfig, SpinType type);
  // Deposits the reward of the prepared outcome and returns its place in the reward table.
  int ClaimLotteryWheelReward(SpinType type);
  // The reward row of the prepared outcome, if it names one.
  const LotteryWheelRewardDB* GetEntryReward() const;

  void OnPlayerDataLoaded();

 private:
  // Holds the counters of a tier's reward until the window has shown its box.
  // `won` is what the spin itself paid, whose counters the spin's own hold already keeps.
  void FreezeReachedTier(const std::vector<PlayerCurrency>& won) const;
};
