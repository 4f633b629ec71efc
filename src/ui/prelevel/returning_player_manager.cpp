/*
 * Decides whether a player has been away long enough for the reward and pays it out, with
 * returnRewardEligible in the save linking the two steps.
 */
#include "ui/prelevel/returning_player_manager.h"

#include "app/g.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"

bool ReturningPlayerManager::CheckReturningPlayerEligibility() {
  constexpr int64_t kSecondsPerHour = 3600;
  // Whole hours, rounded down: 7199 seconds count as 1 hour and 7200 as 2.
  const auto hoursSince = [](int64_t time) { return (G::time->NowUnixTimeStamp() - time) / kSecondsPerHour; };
  const auto& config = G::gameConfig->generalConfig;
  // The assignment's value is also the answer. lastPlayedTime must still be that of the earlier
  // visit: set to now, it would give 0 hours.
  return G::userData->returnRewardEligible =
             hoursSince(G::userData->lastPlayedTime) >= config.delayLastOnlineRPinHours &&
             hoursSince(G::userData->firstStartTime) >= config.delayStartOfGameRPinHours;
}

void ReturningPlayerManager::ClaimReturningPlayerReward() {
  G::userData->returnRewardEligible = false;
  const PlayerCurrency reward(CurrencyType::InfiniteEnergy,
                              G::gameConfig->generalConfig.returningPlayerRewardInSeconds);
  G::playerCurrencyService->TryDeposit(reward, CurrencyOperationContext::ReturningPlayer());
}
