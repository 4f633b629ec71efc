/*
 * Breaks a level's earnings into the lines of its result and the deposits that pay them. The
 * progress holds amounts already raised by the booster and by pity, so PlainEarnings divides these
 * out for the lines that explain the total, while the total itself keeps the raised amounts. Show
 * adds a line only, and ShowAndPay adds a deposit too. No balance changes here: the caller gets
 * both lists and does the paying.
 */
#include "simulation/level/level_reward.h"

#include "app/g.h"
#include "commerce/currency/currency_type.h"
#include "events/endless_level/endless_level_manager.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_difficulty.h"
#include "simulation/level/level_progress.h"
#include "ui/prelevel/boost.h"
#include "ui/prelevel/booster_service.h"

namespace {

struct Earnings {
  int32_t tips, base, combo, vip, streak;

  int32_t Sum() const { return tips + base + combo + vip + streak; }
  // Each part is cut on its own.
  void TakeOut(float multiplier) {
    // A multiplier of 0 or less leaves the amounts whole, which also keeps the division below
    // defined.
    if (multiplier <= 0) return;
    // The cast drops the fraction of each part, so tips of 5 and a base of 5 cut by 2 become 2 and
    // 2, and Sum gives 4 rather than 5.
    for (int32_t* part : {&tips, &base, &combo, &vip, &streak}) {
      *part = static_cast<int32_t>(static_cast<float>(*part) / multiplier);
    }
  }
};

// What the player earned unaided, by the booster or by pity.
Earnings PlainEarnings(const LevelProgress& progress, LevelInfoData place, bool doubleCoins) {
  // The values are matched to the fields by position, so this order must follow the declaration in
  // Earnings.
  Earnings earnings{progress.TipsEarned(), progress.BaseRewardsEarned(), progress.ComboBonusEarned(),
                    progress.VipRichBonusEarned(), progress.WinningStreakEarned()};
  // The cuts follow one another, each dropping its fraction: 101 with a booster of 2 and a pity of
  // 1.5 becomes 50, then 33.
  if (doubleCoins) earnings.TakeOut(G::boosterService->GetBoosterEffectMultiplier(Boost::DoubleCoins));
  if (const auto pity = G::levelDataService->TryGetPityMultiplier(place)) earnings.TakeOut(*pity);
  return earnings;
}

LevelRewardSource BonusSource(LevelInfoData place) {
  // A level without a known difficulty counts as easy and gets the plain bonus.
  switch (G::levelDataService->GetLevelDifficulty(place).value_or(LevelDifficulty::Easy)) {
    case LevelDifficulty::Hard: return LevelRewardSource::HardLevelBonus;
    case LevelDifficulty::SuperHard: return LevelRewardSource::SuperHardLevelBonus;
    default: return LevelRewardSource::LevelBonus;
  }
}

PlayerCurrency Coin(int64_t amount) {
  return G::levelDataStorage->isTLSSaga ? PlayerCurrency::CoinsTLS(amount) : PlayerCurrency::Coins(amount);
}

void Show(LevelPayout& payout, LevelRewardSource source, PlayerCurrency currency) {
  payout.lines.push_back({currency, source, G::sagaMapService->sagaMapId});
}

void ShowAndPay(LevelPayout& payout, LevelRewardSource source, PlayerCurrency currency) {
  Show(payout, source, currency);
  payout.deposits.push_back(currency);
}

// Answers the bonus coins, which are paid as part of the total.
int64_t AddLevelBonus(LevelPayout& payout, LevelInfoData place) {
  int64_t coins = 0;
  for (const PlayerCurrency& bonus : G::levelDataService->GetLevelExtraRewards(place)) {
    // Coins are shown here but left to the total's deposit, as a deposit of their own would pay
    // them twice. A bonus of 100 coins and 5 gems returns 100 and deposits only the gems.
    if (bonus.type == CurrencyType::Coins || bonus.type == CurrencyType::CoinsTLS) {
      Show(payout, BonusSource(place), bonus);
      coins += bonus.count;
    } else {
      ShowAndPay(payout, BonusSource(place), bonus);
    }
  }
  return coins;
}

}  // namespace

LevelPayout CalculateDisplayRewards(bool victory) {
  using enum LevelRewardSource;
  const LevelProgress& progress = *G::levelProgress;
  const LevelInfoData place = G::levelDataStorage->isEndlessLevel
                                  ? G::EndlessLevelManager->GetLevelInfoDataForDisplayReward()
                                  : G::levelDataStorage->LevelInfo;
  const bool doubleCoins = G::boosterService->IsBoosterActive(Boost::DoubleCoins);
  const Earnings plain = PlainEarnings(progress, place, doubleCoins);

  LevelPayout payout;
  Show(payout, BaseAndTips, Coin(plain.tips + plain.base));
  Show(payout, ComboBonus, Coin(plain.combo));
  // Paid on top of the total, which holds it too: the economy is balanced on that.
  if (progress.VipRichBonusEarned() > 0) ShowAndPay(payout, VipRichBonus, Coin(plain.vip));
  // The test looks at the raised amount, so a streak of 1 cut by 2 still gets its line, showing 0.
  if (progress.WinningStreakEarned() > 0) Show(payout, WinStreak, Coin(plain.streak));
  const int64_t bonusCoins = victory ? AddLevelBonus(payout, place) : 0;
  // With a multiplier of 2 and no pity, earnings of 200 show as 100 in the plain lines and 100
  // here, which together make the total.
  if (doubleCoins) Show(payout, DoubleRewards, Coin(plain.Sum()));
  ShowAndPay(payout, TotalRewards, Coin(progress.TotalEarnings() + bonusCoins));
  return payout;
}

LevelPayout GetOtherRewards(bool victory) {
  LevelPayout payout;
  // A loss gives an empty payout, and so does a reward that is neither a key nor gems.
  const auto reward = victory ? G::sagaMapService->GetSubLevelRewards(G::levelDataStorage->LevelInfo) : std::nullopt;
  if (!reward) return payout;
  // A key is claimed on the map.
  if (reward->type == CurrencyType::SagaKey) Show(payout, LevelRewardSource::SagaKey, *reward);
  if (reward->type == CurrencyType::Gems) ShowAndPay(payout, LevelRewardSource::Gems, *reward);
  return payout;
}
