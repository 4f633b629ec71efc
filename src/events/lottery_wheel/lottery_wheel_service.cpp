#include "events/lottery_wheel/lottery_wheel_service.h"

#include <algorithm>

#include "app/g.h"
#include "app/game_support.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/db/shop_rows.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "engine/core/random.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"
#include "ui/animation/currency_tweens.h"

namespace {

// How many layouts a rarity is looked for in before a slice of the last one is taken as it comes.
constexpr int LayoutAttempts = 100;

const DBWrapper& Db() { return *G::dbService->db; }
LotteryWheelData& Wheel() { return G::userData->LotteryWheelData; }
DateTime Now() { return G::time->NowDateTime(); }
int64_t NowSeconds() { return G::time->NowUnixTimeStamp(); }
TrackingHandler* Tracking() { return G::gameSupport ? G::gameSupport->trackingHandler.get() : nullptr; }

// A random draw that a scripted spin leaves to chance, and what the random draw takes from the bag.
std::vector<int32_t> FillRarityBag() {
  std::vector<int32_t> bag;
  for (const LotteryWheelRarityDB& row : Db().lotteryWheelRarityDBs) {
    for (int i = 0; i < row.guaranteedClaimAmount; ++i) {
      // Never at the end, so the first value put in stays last and is drawn first.
      const int at = bag.empty() ? 0 : Random::Range(0, static_cast<int>(bag.size()));
      bag.insert(bag.begin() + at, static_cast<int32_t>(row.rarity));
    }
  }
  return bag;
}

// The slices of a layout whose reward has the rarity wanted.
std::vector<int> SlicesOfRarity(const LotteryWheelLayoutDB& layout, WheelRarity rarity) {
  const auto& rewards = Db().lotteryWheelRewardDBs;
  std::vector<int> slices;
  for (int i = 0; i < std::ssize(layout.rewardIds); ++i) {
    const int reward = layout.rewardIds[i];
    if (reward >= 0 && reward < std::ssize(rewards) && rewards[reward].rarity == rarity) slices.push_back(i);
  }
  return slices;
}

}  // namespace

const LotteryWheelGeneralDB& LotteryWheelService::GetLotterySettings() const { return Db().lotteryWheelGeneralDB; }

bool LotteryWheelService::IsLotteryWheelUnlocked() const {
  return G::sagaMapService->GetMaxTotalUnlockedLevel() >= GetLotterySettings().unlockLevel;
}

// --- Free spins

DateTime LotteryWheelService::GetNextFreeSpinTime() const {
  return ToDateTime(Wheel().LastFreeSpinTime) + TimeSpan::FromHours(GetLotterySettings().freeSpinHours);
}

bool LotteryWheelService::HaveFreeSpin() const { return GetNextFreeSpinTime() <= Now(); }

void LotteryWheelService::CheckFreeSpin() {
  if (HaveFreeSpin()) Wheel().LastFreeSpinTime = 0;
}

// --- The guaranteed-reward track

DateTime LotteryWheelService::GetGuaranteedRewardEndDataTime() const {
  return ToDateTime(Wheel().GuaranteedStartDate) + TimeSpan::FromHours(GetLotterySettings().guaranteedRewardTime);
}

void LotteryWheelService::CheckGuaranteedRewardExpired() {
  if (GetGuaranteedRewardEndDataTime() > Now()) return;
  LotteryWheelData& wheel = Wheel();
  if (wheel.GuaranteedSpins > 0 && Tracking()) Tracking()->TrackSpinWheelFailed();
  wheel.GuaranteedStartDate = 0;
  wheel.trackedStarted = false;
  wheel.GuaranteedRepeats = 1;
  wheel.GuaranteedSpins = 0;
}

int LotteryWheelService::GetNextGuaranteedRewardIndex() const {
  const auto& tiers = GetLotterySettings().guaranteedTiers;
  const int spins = Wheel().GuaranteedSpins;
  for (int j = static_cast<int>(tiers.size()) - 1; j >= 0; --j) {
    if (tiers[j] > spins) continue;
    return j + 1 >= std::ssize(tiers) ? 0 : j + 1;
  }
  return 0;
}

int LotteryWheelService::GetGuaranteedRewardMaxSpin() const {
  const auto& tiers = GetLotterySettings().guaranteedTiers;
  return tiers.empty() ? 0 : tiers.back();
}

bool LotteryWheelService::TryRedeemGuaranteedReward() {
  const LotteryWheelGeneralDB& settings = GetLotterySettings();
  LotteryWheelData& wheel = Wheel();
  if (wheel.GuaranteedRepeats <= 0 && !settings.guaranteedRewardRepeats) return false;

  std::vector<PlayerCurrency> lastPaid;
  for (int i = 0; i < std::ssize(settings.guaranteedTiers); ++i) {
    if (settings.guaranteedTiers[i] != wheel.GuaranteedSpins || i >= std::ssize(settings.guaranteedRewards)) continue;
    lastPaid = settings.guaranteedRewards[i].Items;
    G::playerCurrencyService->TryDeposit(lastPaid, CurrencyOperationContext::LotteryWheelGuaranteedReward());
    if (Tracking()) Tracking()->TrackSpinWheelClaimFreeMilestoneReward(i, lastPaid);
  }
  if (settings.guaranteedTiers.empty() || wheel.GuaranteedSpins != GetGuaranteedRewardMaxSpin()) return false;
  if (Tracking()) Tracking()->TrackSpinWheelCompleted(lastPaid);
  wheel.GuaranteedSpins = 0;
  return true;
}

int LotteryWheelService::GetAdsRequired() const { return GetLotterySettings().adsRequired; }

int LotteryWheelService::GetAdsProgress() const { return Wheel().AdProgress; }

// --- Spins

LotteryWheelEntry LotteryWheelService::GetOrCreateLotteryWheelEntry() {
  // The spin decided stands only as a slice of a layout that the tables hold; any other, which only damage writes,
  // would pay nothing, and is decided anew.
  const LotteryWheelEntry& saved = Wheel().Entry;
  const auto layout = saved.LayoutIndex == LotteryWheelEntry::None
                          ? nullptr
                          : G::dbService->GetLotteryWheelLayoutDBFrom(saved.LayoutIndex);
  if (layout && saved.VictoryIndex >= 0 && saved.VictoryIndex < std::ssize(layout->rewardIds)) return saved;
  return CreateLotteryWheelEntry();
}

LotteryWheelEntry LotteryWheelService::CreateLotteryWheelEntry() {
  LotteryWheelData& wheel = Wheel();
  const auto& script = Db().lotteryWheelSpinDBs;
  LotteryWheelEntry entry;
  if (wheel.SpinIndex < std::ssize(script) &&
      (script[wheel.SpinIndex].layoutId != -1 || script[wheel.SpinIndex].rewardIndex != -1)) {
    entry = {.LayoutIndex = script[wheel.SpinIndex].layoutId, .VictoryIndex = script[wheel.SpinIndex].rewardIndex};
  } else {
    if (wheel.RewardSequence.empty()) wheel.RewardSequence = FillRarityBag();
    const int wanted = wheel.RewardSequence.empty() ? 0 : wheel.RewardSequence.back();
    if (!wheel.RewardSequence.empty()) wheel.RewardSequence.pop_back();

    const int layouts = static_cast<int>(Db().lotteryWheelLayoutDBs.size());
    int layoutId = 0;
    std::vector<int> slices;
    for (int attempt = 1; attempt <= LayoutAttempts && slices.empty(); ++attempt) {
      layoutId = Random::Range(0, layouts);
      const auto layout = G::dbService->GetLotteryWheelLayoutDBFrom(layoutId);
      if (!layout) continue;
      slices = SlicesOfRarity(*layout, static_cast<WheelRarity>(wanted));
      if (attempt == LayoutAttempts) {
        slices.push_back(Random::Range(0, static_cast<int>(layout->rewardIds.size())));
      }
    }
    entry = {.LayoutIndex = layoutId,
             .VictoryIndex = slices.empty() ? 0 : slices[Random::Range(0, std::ssize(slices))]};
  }
  wheel.Entry = entry;
  return entry;
}

const LotteryWheelRewardDB* LotteryWheelService::GetEntryReward() const {
  const LotteryWheelEntry& entry = Wheel().Entry;
  if (entry.LayoutIndex == LotteryWheelEntry::None) return nullptr;
  const auto layout = G::dbService->GetLotteryWheelLayoutDBFrom(entry.LayoutIndex);
  if (!layout || entry.VictoryIndex < 0 || entry.VictoryIndex >= std::ssize(layout->rewardIds)) return nullptr;
  const int reward = layout->rewardIds[entry.VictoryIndex];
  const auto& rewards = Db().lotteryWheelRewardDBs;
  return reward >= 0 && reward < std::ssize(rewards) ? &rewards[reward] : nullptr;
}

void LotteryWheelService::SpinLotteryWheel(const ShopCommerceDB* spinConfig, SpinType type) {
  // The spin, its reward and the bonus track's step and tier reach the disk together, in the save of the reward's
  // deposit, so that a kill can neither pay a spin twice nor lose the track's step.
  const SaveBatch batch;
  LotteryWheelData& wheel = Wheel();
  ++wheel.SpinIndex;
  const int64_t now = NowSeconds();
  if (type == SpinType::Ad) {
    ++wheel.spinRVCount;
  } else if (type == SpinType::Paid) {
    ++wheel.spinPaidCount;
  } else {
    wheel.LastFreeSpinTime = now;
    ++wheel.spinFreeCount;
  }
  wheel.LastSpinTime = now;

  const LotteryWheelRewardDB* reward = GetEntryReward();
  const std::vector<PlayerCurrency> won = reward ? reward->reward.Items : std::vector<PlayerCurrency>{};
  ClaimLotteryWheelReward(type);
  if (Tracking()) {
    Tracking()->TrackSpinWheelSpinEconomyObject(type, spinConfig ? static_cast<int>(spinConfig->price.count) : 0, won);
  }

  const bool firstOfCycle = wheel.GuaranteedStartDate == 0;
  ++wheel.GuaranteedSpins;
  if (firstOfCycle) {
    wheel.GuaranteedStartDate = now;
    if (Tracking()) Tracking()->TrackSpinWheelStarted();
  }
  // A tier that this spin reaches is paid now, with the spin, and the window only shows it: a player who closes the
  // game while the wheel turns keeps both.
  FreezeReachedTier(won);
  TryRedeemGuaranteedReward();
  G::collectionBookManager->UpdateVIPUnlockProgress(VIPUnlockType::UseSpinWheel, 1, true);
}

// Only the first hold in line keeps a counter, and the spin's comes first: a tier's currency that the spin did not pay
// is held by the spin's hold as well, at its balance before the tier, or its counter would count the tier up while
// the wheel still turns. Once the spin's reward has landed, the tier's own hold keeps it until its box is claimed.
void LotteryWheelService::FreezeReachedTier(const std::vector<PlayerCurrency>& won) const {
  const LotteryWheelGeneralDB& settings = GetLotterySettings();
  for (int i = 0; i < std::ssize(settings.guaranteedTiers) && i < std::ssize(settings.guaranteedRewards); ++i) {
    if (settings.guaranteedTiers[i] != Wheel().GuaranteedSpins) continue;
    for (const PlayerCurrency& item : settings.guaranteedRewards[i].Items) {
      if (std::ranges::find(won, item.type, &PlayerCurrency::type) == won.end()) {
        G::currencyTweens->FreezeDisplayValueSequence(SpinTweenSequence, item.type);
      }
      G::currencyTweens->FreezeDisplayValueSequence(GuaranteedTweenSequence, item.type);
    }
  }
}

int LotteryWheelService::ClaimLotteryWheelReward(SpinType) {
  LotteryWheelData& wheel = Wheel();
  const LotteryWheelEntry entry = wheel.Entry;
  const LotteryWheelRewardDB* reward = GetEntryReward();
  int position = -1;
  if (reward) {
    position = static_cast<int>(reward - Db().lotteryWheelRewardDBs.data());
    for (const PlayerCurrency& item : reward->reward.Items) {
      G::currencyTweens->FreezeDisplayValueSequence(SpinTweenSequence, item.type);
    }
    G::playerCurrencyService->TryDeposit(reward->reward, CurrencyOperationContext::LotteryReward());
  } else {
    Log::Warning("A spin of the wheel had no reward to pay: layout {} slice {}", entry.LayoutIndex, entry.VictoryIndex);
  }
  wheel.Entry = {};
  if (Tracking()) Tracking()->TrackSpinWheelSpinClaimReward();
  return position;
}

void LotteryWheelService::OnPlayerDataLoaded() {
  LotteryWheelData& wheel = Wheel();
  if (GetGuaranteedRewardEndDataTime() > Now() && !wheel.trackedStarted) wheel.trackedStarted = true;
  CheckGuaranteedRewardExpired();
  CheckFreeSpin();
}
