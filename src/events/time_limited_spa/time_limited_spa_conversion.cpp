// What the event coins left at the end turn into: the step of the configured table that the balance passes.
#include "app/g.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "ui/animation/currency_tweens.h"
#include "ui/lobby/lobby_queue.h"

std::vector<PlayerCurrency> TimeLimitedSpaManager::GetConversionRewards(int64_t amountToBeConverted,
                                                                        int* rewardIndex) const {
  if (rewardIndex) *rewardIndex = -1;
  const auto& steps = Config().currencyConversionConfigs;
  if (amountToBeConverted <= 0) return {};
  // The last step in list order whose threshold the balance passes wins.
  int chosen = -1;
  for (int i = 0; i < std::ssize(steps); ++i) {
    if (steps[i].coinsAmount < amountToBeConverted) chosen = i;
  }
  if (chosen < 0) return {};
  if (rewardIndex) *rewardIndex = chosen;
  std::vector<PlayerCurrency> rewards;
  for (const SerializablePlayerCurrency& reward : steps[chosen].rewards)
    rewards.emplace_back(reward.Type, reward.Amount);
  return rewards;
}

// The event coins stay in the balance; the next event clears them.
void TimeLimitedSpaManager::ClaimConversionRewards() {
  const auto context = CurrencyOperationContext::TLSCurrencyConversion();
  for (const PlayerCurrency& reward : GetConversionRewards(G::userData->Currencies.CoinsTLS)) {
    if (reward.type == CurrencyType::Coins) {
      G::currencyTweens->FreezeDisplayValue(CurrencyType::Coins, true);
      G::lobbyQueue->spawnCoinParticle = true;
    } else if (reward.type == CurrencyType::Gems) {
      G::currencyTweens->FreezeDisplayValue(CurrencyType::Gems, true);
      G::lobbyQueue->spawnGemParticle = true;
    }
    G::playerCurrencyService->TryDeposit(reward, context);
  }
}
