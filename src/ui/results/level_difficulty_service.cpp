/*
 * Moves the saved difficulty rating after a level by a step looked up from the level's difficulty
 * and the likes missed. The likes earned come from G::levelProgress, so AdjustDifficulty has to
 * run while that still holds the level just played.
 */
#include "ui/results/level_difficulty_service.h"

#include "app/g.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_progress.h"

namespace {

constexpr int kRangeOfALoss = -1;

std::vector<CustomerSpawnConfig> CustomersPlayed(LevelInfoData levelInfo) {
  const auto spawn = G::levelDataService->GetSpawnConfigs(levelInfo, /*levelInProgress=*/true);
  return spawn ? spawn->customers : std::vector<CustomerSpawnConfig>();
}

int MaxLikesOf(const CustomerSpawnConfig& customer) {
  int likes = std::ssize(customer.tasks) - 1;
  std::string previousStation = "none";
  // previousStation carries over from task to task. Two steps in a row at one station, worth 1
  // like each, add 1 + 0; max keeps a step worth 0 from taking a like away.
  for (const CustomerTask& task : customer.tasks) {
    likes += std::ssize(task.additionalItem);
    const auto design = G::dbService->GetTaskFrom(task.taskHashed);
    if (!design) continue;
    for (const auto& step : design->steps) {
      // A customer who stays in her seat gives no like for being seated.
      const bool stays = std::exchange(previousStation, step.stationName) == step.stationName;
      likes += stays ? std::max(step.likes - 1, 0) : step.likes;
    }
  }
  return likes;
}

}  // namespace

void LevelDifficultyService::AdjustDifficulty(LevelInfoData levelInfo, bool levelPassed) {
  const auto difficulty = G::levelDataService->GetLevelDifficulty(levelInfo).value_or(LevelDifficulty::Easy);
  const int change = GetDifficultyAdjustment(CustomersPlayed(levelInfo), difficulty, levelPassed);
  int64_t& rating = G::userData->Progress.DifficultyRating;
  rating = std::clamp(rating + change, MinDifficultyRating, MaxDifficultyRating);
}

int LevelDifficultyService::GetDifficultyAdjustment(const std::vector<CustomerSpawnConfig>& spawnConfigCustomers,
                                                    LevelDifficulty difficulty, bool levelPassed) const {
  const int missedLikes = GetMaxPossibleLikes(spawnConfigCustomers) - G::levelProgress->Likes;
  // A pass with 20 likes possible and 17 earned is looked up at 3; a loss is looked up at -1,
  // however many were earned. Without a row the rating stays put.
  const auto row =
      G::dbService->FindClosestByDifficultyAndMinRange(difficulty, levelPassed ? missedLikes : kRangeOfALoss);
  return row ? row->RatingChange : 0;
}

int LevelDifficultyService::GetMaxPossibleLikes(const std::vector<CustomerSpawnConfig>& spawnConfigCustomers) const {
  int total = 0;
  for (const CustomerSpawnConfig& customer : spawnConfigCustomers) total += MaxLikesOf(customer);
  return total;
}

int LevelDifficultyService::GetMaxPossibleLikes(LevelInfoData levelInfo) const {
  return GetMaxPossibleLikes(CustomersPlayed(levelInfo));
}
