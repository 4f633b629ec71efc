/*
 * Pays the rewards in their configured order and records what was really given, so that the
 * callers can show and report it.
 */
#include "events/score_races/race_prize.h"

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "meta/home_decor/home_decor_manager.h"

namespace {

constexpr int64_t kRandomFurnitureId = -1;

}  // namespace

bool IsRandomFurniture(const PlayerCurrency& reward) {
  return reward.type == CurrencyType::Furniture && reward.id == kRandomFurnitureId;
}

RacePrize DepositRacePrize(const std::vector<PlayerCurrency>& rewards, const RaceReasons& reasons) {
  RacePrize prize;
  PlayerCurrencyService& wallet = *G::playerCurrencyService;
  for (const PlayerCurrency& reward : rewards) {
    if (!IsRandomFurniture(reward)) {
      wallet.TryDeposit(reward, reasons.rewards);
      prize.granted.push_back(reward);
      continue;
    }
    prize.drawnFurniture = G::homeDecorManager->GetGachaRewards(static_cast<int>(reward.count));
    // An empty draw deposits nothing and adds nothing to the record.
    if (prize.drawnFurniture.empty()) continue;
    wallet.TryDeposit(prize.drawnFurniture, reasons.drawnFurniture);
    // Drawn pieces replace the placeholder: one coin reward and a draw that yields two pieces make
    // three entries.
    prize.granted.insert(prize.granted.end(), prize.drawnFurniture.begin(), prize.drawnFurniture.end());
  }
  return prize;
}
