// The spa rating, a run of won levels that attracts VIPs, and the choice of the VIPs who visit a level.
#include "app/g.h"
#include "data/config/level_config.h"
#include "data/db/spawn_rows.h"
#include "data/save/feature_records.h"
#include "data/save/user_data.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/list_extensions.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_manager.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/level/win_condition.h"

namespace {

// Range leaves out its upper bound, so the draw is 0 to 99: a percent of 100 or more is certain,
// and 0 or less never succeeds.
bool Chance(int percent) { return Random::Range(0, 100) < percent; }

}  // namespace

// --- The rating

bool CustomerStatusManager::IsVipWinStreakUnlocked() const {
  return G::collectionBookManager->HasUnlockedVIP() && G::collectionBookManager->HasSpawnedVIPOnce();
}

// Overwrites the record in place, so the pointer stays valid and the save sees the reset at once.
// It needs the pointer from Init.
void CustomerStatusManager::ResetWinStreak() { *vipWinStreakData = {}; }

// The number of milestones past the first that the points reach.
int CustomerStatusManager::RankOf(int64_t points) const {
  // The count serves as an index into the milestones, which holds while they are in ascending
  // order and only the first requires 0 points. With requirements of 0, 10 and 30, 12 points give
  // rank 1.
  return static_cast<int>(std::ranges::count_if(config().streakMilestoneConfig, [&](const auto& milestone) {
    return milestone.requiredPoint > 0 && milestone.requiredPoint <= points;
  }));
}

int CustomerStatusManager::CurrentRank() const {
  if (!vipWinStreakData) return 0;
  const int rank = vipWinStreakData->currentWinStreakMilestoneIndex;
  // The largest possible score reaches every milestone, so it yields the last valid rank. With
  // requirements of 0, 10 and 30 that is 2; a saved rank of 7 with 12 points is then read as 1. A
  // negative rank is replaced in the same way.
  return rank >= 0 && rank <= RankOf(std::numeric_limits<int64_t>::max()) ? rank
                                                                          : RankOf(vipWinStreakData->winStreakPoint);
}

void CustomerStatusManager::CalculateWinStreakPoint(int point) {
  VipWinStreakData& streak = *vipWinStreakData;
  streak.winStreakPoint += point;
  const int rank = RankOf(streak.winStreakPoint);
  // The exchange stores the new rank and hands back the old one, so the flag is set only when the
  // rank rises. A call that leaves the rank unchanged clears the flag again.
  justReachedWinStreakMilestone = std::exchange(streak.currentWinStreakMilestoneIndex, rank) < rank;
  hasShownMedalAnimationInPreLevelWindow = false;
  streak.winStreakAtStake = false;
}

int CustomerStatusManager::GetVipSpawnRate() const { return GetVipSpawnRate(CurrentRank()); }

int CustomerStatusManager::GetVipSpawnRate(int milestoneIndex) const {
  // An index past the end reads the last milestone.
  return GetByIndexOrLast(config().streakMilestoneConfig, milestoneIndex).value;
}

int CustomerStatusManager::GetVipWinStreakRequiredPoint(int milestoneIndex) const {
  return GetByIndexOrLast(config().streakMilestoneConfig, milestoneIndex).requiredPoint;
}

float CustomerStatusManager::GetVipWinStreakRequiredPointProgressValue() const {
  return GetVipWinStreakRequiredPointProgressValue(CurrentRank(), vipWinStreakData->winStreakPoint);
}

float CustomerStatusManager::GetVipWinStreakRequiredPointProgressValue(int milestoneIndex, int winStreakPoint) const {
  const int from = GetVipWinStreakRequiredPoint(milestoneIndex);
  // At the last milestone the next index falls back to the same entry, so both ends are equal and
  // the test below avoids a division by zero. Between requirements of 10 and 30, 15 points give 5
  // / 20 = 0.25. The result isn't clamped.
  const int to = GetVipWinStreakRequiredPoint(milestoneIndex + 1);
  return from == to ? 1 : static_cast<float>(winStreakPoint - from) / static_cast<float>(to - from);
}

std::string CustomerStatusManager::GetRankMedalName(int rank) const {
  return Zoq::Copy()->GetCopy(fmt::format("Popup_SpaRating_Badge_{}_Title", rank));
}

std::string CustomerStatusManager::GetRankMedalDesc(int rank) const {
  return Format(Zoq::Copy()->GetCopy(fmt::format("Popup_SpaRating_Badge_{}_Desc", rank)), GetVipSpawnRate());
}

// --- Who visits

CustomerStatusManager::VipPlan CustomerStatusManager::GetVipSpawnDataList(WinType winType) const {
  VipPlan plan;
  if (IsVipWinStreakUnlocked()) {
    // Each pass uses up one hundred. A rate of 250 passes surely at 250 and 150, then rolls at 50,
    // which makes two or three VIPs.
    for (int rate = GetVipSpawnRate(); rate > 0; rate -= 100) {
      if (Chance(rate)) ++plan.vipAmountToBeSpawned;
    }
  }
  // Guaranteed VIPs join even while the rating is locked, and they come first in the list.
  plan.vips = G::collectionBookManager->GetGuaranteedSpawnVIP();
  // Must be counted before the other candidates are appended below.
  plan.guaranteedSpawnCount = static_cast<int>(plan.vips.size());
  // The guaranteed visits are part of the amount, not an extra: one rolled VIP and two guaranteed
  // ones make two.
  plan.vipAmountToBeSpawned = std::max(plan.vipAmountToBeSpawned, plan.guaranteedSpawnCount);
  AddRange(plan.vips, GetPossibleVipTypeList(winType));
  // None of the unlocked VIPs may suit this kind of level.
  return plan.vips.empty() ? VipPlan() : plan;
}

CustomerStatusManager::VipRow CustomerStatusManager::RollFavoriteVip() const {
  // Null means that the roll failed or that there is no favorite to give.
  return Chance(config().spawnFavoriteVipChancePercentage) ? G::collectionBookManager->GetVIPFavorite() : nullptr;
}

std::vector<CustomerStatusManager::VipRow> CustomerStatusManager::GetPossibleVipTypeList(WinType winType) const {
  std::vector<VipRow> vips = G::collectionBookManager->GetEligibleAndAvailableVIPs(winType);
  const VipRow favorite = RollFavoriteVip();
  Shuffle(vips);
  // Done after the shuffle, so that the favorite stays in front. Its own entry is removed first,
  // by key, or it would be listed twice.
  if (favorite) {
    std::erase_if(vips, [&](const VipRow& vip) { return vip->infoKey == favorite->infoKey; });
    vips.insert(vips.begin(), favorite);
  }
  return vips;
}

CustomerStatusManager::VipRow CustomerStatusManager::GetRandomVipType(WinType winType) const {
  const VipRow favorite = RollFavoriteVip();
  // The favorite's roll comes first; the eligible VIPs are drawn from only when it gives nobody.
  return favorite ? favorite : GetRandom(G::collectionBookManager->GetEligibleAndAvailableVIPs(winType));
}

int CustomerStatusManager::GetRandomVipSpawnDelayCustomersNum() const {
  // The added 1 makes the configured maximum a possible result: 2 and 4 give 2, 3 or 4.
  return Random::Range(config().spawnVipDelayCustomersNumMin, config().spawnVipDelayCustomersNumMax + 1);
}

std::vector<CustomerTask> CustomerStatusManager::RemoveInvalidVipTasks(std::vector<CustomerTask> tasks) {
  constexpr std::string_view kWakeUp = "WakeUp";
  std::erase_if(tasks, [&](const CustomerTask& task) { return task.taskName == kWakeUp; });
  // A task that has the wake-up only among its additional items stays and loses just that item.
  for (CustomerTask& task : tasks) std::erase(task.additionalItem, kWakeUp);
  return tasks;
}

std::optional<CustomerStatusEffectType> CustomerStatusManager::IsVipWithEffectOnExit(int customerId) const {
  for (const CustomerStatusEffect& status : GetCustomerStatusEffectList(customerId)) {
    // Goes by the spelling of the enum's names, such as BonusTipsOnExit, so renaming a type can
    // change which VIPs count here. The first match wins, and isActive isn't looked at.
    if (EnumName(status.type).ends_with("OnExit")) return status.type;
  }
  return std::nullopt;
}

void CustomerStatusManager::AddVipSummonProgress(int progress) {
  int32_t& saved = G::userData->specialCustomerUserData.vipProgress;
  // Progress stops at 10 * 2 = 20: 19 plus 3 is saved as 20, and the surplus is lost.
  saved = std::min(saved + progress, GetVipSummonProgressMax());
}
