// The event's daily income: event coins once a cooldown, more as the player goes on, more again with the event's
// premium manager, and twice as many after a rewarded advert.
#include "app/g.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/time_manager.h"

bool TimeLimitedSpaManager::IsDailyIncomeUnlocked() const {
  return Data().currentLevel >= Config().dailyIncomeUnlockLevel;
}

bool TimeLimitedSpaManager::IsDailyIncomeClaimable() const {
  return G::time->NowUnixTimeStamp() >= Data().dailyIncomeNextClaimTimestamp;
}

int64_t TimeLimitedSpaManager::GetDailyIncomeAmount(bool includeManagerBonus) const {
  const TimeLimitedSpaConfig& config = Config();
  int64_t amount = config.dailyIncomeBaseAmount + static_cast<int64_t>(config.dailyIncomeIncrementAmount) *
                                                      (Data().currentLevel / levelMilestoneCheckpoint);
  const bool hasManager = G::playerCurrencyService->GetCount(CurrencyType::PremiumManagerTLS) >= 1;
  if (includeManagerBonus && IsTLSPremiumManagerUnlocked() && hasManager)
    amount *= config.dailyIncomePremiumManagerMultiplier;
  return amount;
}

bool TimeLimitedSpaManager::ClaimDailyIncome(bool isWatchedRV) {
  const int64_t amount = GetDailyIncomeAmount(true) * (isWatchedRV ? Config().dailyIncomeRVMultiplier : 1);
  // The coins and the next claim time reach the disk in one write, so a kill cannot pay the day's income twice.
  const SaveBatch batch;
  if (!G::playerCurrencyService->TryDeposit({CurrencyType::CoinsTLS, amount},
                                            CurrencyOperationContext::TLSDailyIncome())) {
    return false;
  }
  const int64_t now = G::time->NowUnixTimeStamp();
  Data().dailyIncomeLastClaimTimestamp = now;
  Data().dailyIncomeNextClaimTimestamp = now + static_cast<int64_t>(Config().dailyIncomeClaimCooldownSec);
  G::Save(false);
  return true;
}

TimeSpan TimeLimitedSpaManager::GetCooldownTimeLeft() const {
  return DateTime::FromUnixSeconds(Data().dailyIncomeNextClaimTimestamp) - G::time->NowDateTime();
}
