// A finished house pays its rent in stars, which pile up to a cap from the moment it was finished or last collected.
#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "meta/home_decor/home_decor_manager.h"

namespace {

const LocationEarningConfig* EarningOf(int locationIndex) {
  const auto& configs = G::gameConfig->homeDecorConfig.locationEarningConfigs;
  return locationIndex >= 0 && locationIndex < static_cast<int>(configs.size()) ? &configs[locationIndex] : nullptr;
}

bool HasClock(int locationIndex) {
  return locationIndex >= 0 &&
         locationIndex < static_cast<int>(HomeDecorManager::Data().locationLastClaimOfflineEarning.size());
}

}  // namespace

double HomeDecorManager::GetClaimableStars(int locationIndex) const {
  const LocationEarningConfig* earning = EarningOf(locationIndex);
  if (!HasClock(locationIndex) || !earning) return 0;
  const int64_t elapsed = G::time->NowUnixTimeStamp() - Data().locationLastClaimOfflineEarning[locationIndex];
  const auto earned = static_cast<float>(static_cast<int64_t>(earning->starAmountInSec * static_cast<double>(elapsed)));
  return std::min(earned, static_cast<float>(earning->maxStarAmount));
}

bool HomeDecorManager::IsOfflineEarningClaimable(int locationIndex) const {
  return HasClock(locationIndex) && IsHouseCompleted(locationIndex) &&
         GetClaimableStars(locationIndex) >= G::gameConfig->homeDecorConfig.minStarToClaim;
}

int64_t HomeDecorManager::GetTimerToMinimumClaimableAmountInSecs(int locationIndex) const {
  const LocationEarningConfig* earning = EarningOf(locationIndex);
  if (!HasClock(locationIndex) || !earning) return 0;
  const float perMinimum =
      static_cast<float>(G::gameConfig->homeDecorConfig.minStarToClaim) / static_cast<float>(earning->starAmountInSec);
  return Data().locationLastClaimOfflineEarning[locationIndex] + RoundToInt(perMinimum) - G::time->NowUnixTimeStamp();
}

bool HomeDecorManager::ClaimLocationOfflineEarning(int locationIndex, double& starsAmount) {
  starsAmount = 0;
  if (!IsOfflineEarningClaimable(locationIndex)) return false;
  starsAmount = GetClaimableStars(locationIndex);
  // The stars and the clock reach the disk in one write, so a kill cannot pay the same rent twice.
  const SaveBatch batch;
  // The clock starts again, so what was earned past the cap is lost.
  Data().locationLastClaimOfflineEarning[locationIndex] = G::time->NowUnixTimeStamp();
  G::playerCurrencyService->TryDeposit(PlayerCurrency::Stars(static_cast<int64_t>(starsAmount)),
                                       CurrencyOperationContext::HomeDecorRentIncome());
  G::Save(false);
  return true;
}

void HomeDecorManager::ClaimAllLocationOfflineEarning() {
  double stars = 0;
  for (int house = 0; house < static_cast<int>(Data().locationLastClaimOfflineEarning.size()); ++house) {
    ClaimLocationOfflineEarning(house, stars);
  }
}
