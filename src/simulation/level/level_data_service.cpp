/*
 * Answers questions about levels from database rows, level assets and the state of the level being
 * played. Saga, event and endless levels each fetch their row in their own way, then share helpers
 * that turn a missing row into an empty answer. The saga's spawn queries narrow their table by
 * level, sub-level and the player's rating, and fall back to the nearest row that exists. The one
 * thing the service stores is the infinite patience toggle; the rest is read through G on each
 * call, so G::levelDataStorage must describe the level before its limit or current conditions are
 * asked for.
 */
#include "simulation/level/level_data_service.h"

#include <algorithm>
#include <limits>

#include "app/g.h"
#include "commerce/currency/player_currency.h"
#include "data/config/game_config.h"
#include "data/db/level_rows.h"
#include "data/db/spawn_rows.h"
#include "data/db/tls_db_wrapper.h"
#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/list_extensions.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_difficulty.h"
#include "simulation/level/win_condition.h"
#include "simulation/level_events/level_event.h"
#include "simulation/staff/assistant_info.h"

namespace {

constexpr int kRowsPerLevel = 3;

DBRow<LevelDB> RowOf(LevelInfoData levelInfo) { return G::sagaMapService->GetLevelData(levelInfo); }

DBRow<LevelDB> TLSRowOf(int levelIndex) { return G::timeLimitedSpaManager->GetTLSLevelData(levelIndex); }

Ref<LevelData> DataOf(LevelInfoData levelInfo) {
  Ref<LevelData> data;
  G::sagaMapService->GetLevelData(levelInfo, &data);
  return data;
}

std::optional<WinCondition> ConditionOf(const DBRow<LevelDB>& row) {
  return row ? std::optional(row->winCondition) : std::nullopt;
}

std::vector<WinConstraints> ConstraintsOf(const DBRow<LevelDB>& row) {
  return row ? row->winConstraints : std::vector<WinConstraints>();
}

// The spawn and cap tables count levels from 1; their first row is a filler.
int TableLevel(LevelInfoData levelInfo) { return G::sagaMapService->ConvertToLevelIndex(levelInfo) + 1; }

// Starts from 0, so a level without rows gives 0, and the callers' std::min then caps their key at
// 0.
template <class Row>
int Largest(const std::vector<Row>& rows, int32_t Row::* column) {
  int largest = 0;
  for (const Row& row : rows) largest = std::max(largest, row.*column);
  return largest;
}

// The hardest of the rows, in rising order, that the player's rating reaches; at least the first.
template <class Row>
DBRow<Row> ForPlayersRating(const DBRows<Row>& rows) {
  // Starting on the first row keeps a rating below every difficulty from ending with nothing. With
  // difficulties 0, 10 and 20, a rating of 15 stops at 20 and keeps the row of 10.
  DBRow<Row> chosen = rows.empty() ? nullptr : rows.front();
  for (const auto& row : rows) {
    if (G::userData->Progress.DifficultyRating < row->difficulty) break;
    chosen = row;
  }
  return chosen;
}

// Those with the fewest tasks come a second time, picked at random among equals.
void RepeatQuickestCustomers(std::vector<CustomerSpawnConfig>& customers, int count) {
  // Works on a copy, so the original customers keep their spawn order and the insertion below does
  // not read from the vector it grows.
  auto candidates = customers;
  Shuffle(candidates);
  // The sort must be stable, or the shuffled order among customers with equally many tasks would
  // not be sure to survive.
  std::ranges::stable_sort(candidates, {}, [](const CustomerSpawnConfig& customer) { return customer.tasks.size(); });
  // The clamp keeps the range inside the candidates: a count of 5 with 3 customers repeats 3, and
  // a negative count repeats none.
  customers.insert(customers.end(), candidates.begin(),
                   candidates.begin() + std::clamp<int>(count, 0, std::ssize(candidates)));
}

}  // namespace

std::optional<WinCondition> LevelDataService::GetWinCondition(LevelInfoData levelInfo) const {
  return ConditionOf(RowOf(levelInfo));
}

std::vector<WinConstraints> LevelDataService::GetWinConstraints(LevelInfoData levelInfo) const {
  return ConstraintsOf(RowOf(levelInfo));
}

WinCondition LevelDataService::GetEndlessLevelWinCondition() const {
  // A missing endless row gives a default condition, not nullopt as for the other kinds, so
  // CurrentWinCondition has a value on an endless level.
  return ConditionOf(G::dbService->GetEndlessLevelDB()).value_or(WinCondition());
}

std::vector<WinConstraints> LevelDataService::GetEndlessLevelWinConstraints() const {
  return ConstraintsOf(G::dbService->GetEndlessLevelDB());
}

std::optional<WinCondition> LevelDataService::GetTLSWinCondition(int level) const {
  return ConditionOf(TLSRowOf(level));
}

std::vector<WinConstraints> LevelDataService::GetTLSWinConstraints(int level) const {
  return ConstraintsOf(TLSRowOf(level));
}

std::optional<WinCondition> LevelDataService::CurrentWinCondition() const {
  if (G::levelDataStorage->isEndlessLevel) return GetEndlessLevelWinCondition();
  return GetWinCondition(G::levelDataStorage->LevelInfo);
}

std::vector<WinConstraints> LevelDataService::CurrentWinConstraints() const {
  if (G::levelDataStorage->isEndlessLevel) return GetEndlessLevelWinConstraints();
  return GetWinConstraints(G::levelDataStorage->LevelInfo);
}

float LevelDataService::GetLevelTimeLimit(LevelInfoData levelInfo) const {
  for (const WinConstraints& constraint : GetWinConstraints(levelInfo)) {
    // The first TimeSpent constraint decides, and later ones are ignored. The earned seconds are
    // added here, so the clock's check and its LevelMaxTime both include them: a value of 60 with
    // 15 earned gives 75.
    if (constraint.winType == WinType::TimeSpent) return static_cast<float>(constraint.value + PreLevelExtraTime());
  }
  return 0;
}

int LevelDataService::PreLevelExtraTime() const {
  const bool watched = G::levelDataStorage->isTLSSaga && G::levelDataStorage->isLevelWithPreLevelExtraFromRV;
  return watched ? G::gameConfig->adsConfig.rv.freePreLevelExtraTimeSecAmount : 0;
}

DBRow<LevelCustomerSpawnConfig> LevelDataService::GetSpawnConfigs(LevelInfoData levelInfo, bool levelInProgress) const {
  const int level = TableLevel(levelInfo);
  const auto& table = G::dbService->WithRow(G::dbService->GetLevelCustomerSpawnTable(), level);
  if (level >= std::ssize(table)) return nullptr;

  const auto& configs = table.at(level).configs;
  // SubLevel counts from 0 and the table from 1. SubLevel 2 asks for 3, but where the rows end at
  // 2 it gets 2.
  const int subLevel = std::min(Largest(configs, &LevelCustomerSpawnConfig::subLevel), levelInfo.SubLevel + 1);
  // The count of attempts already includes a running one.
  const int attempts = G::sagaMapService->GetLevelAttemptAmount(levelInfo) + (levelInProgress ? 0 : 1);
  // Attempts beyond the last configured one reuse it, and gaps fall back to an earlier one. With
  // rows for attempts 0, 1 and 4, the third attempt tries 3 and 2 and settles on 1, while the
  // seventh uses 4.
  for (int attempt = std::min(Largest(configs, &LevelCustomerSpawnConfig::attempt), attempts); attempt >= 0;
       --attempt) {
    // The rating chooses only within one attempt: if that attempt has rows at all, one of them is
    // taken, so a low rating does not send the search further back.
    if (auto config = ForPlayersRating(G::dbService->FindRangeLevelCustomerSpawnConfig(level, subLevel, attempt))) {
      return config;
    }
  }
  return nullptr;
}

DBRow<LevelCustomerSpawnCap> LevelDataService::GetSpawnCapConfig(LevelInfoData levelInfo) const {
  const int level = TableLevel(levelInfo);
  const auto& table = G::dbService->WithRow(G::dbService->db->levelCustomerSpawnCapDBs, level);
  if (level >= std::ssize(table)) return nullptr;

  const int subLevel =
      std::min(Largest(table.at(level).subLevels, &LevelCustomerSpawnCap::subLevel), levelInfo.SubLevel + 1);
  // The bounds fix the sub-level and leave the second key open, so the rating chooses among the
  // caps of that sub-level. The number of attempts plays no part here, unlike in GetSpawnConfigs.
  return ForPlayersRating(
      G::dbService->GetLevelCustomerSpawnCap(level, {subLevel, 0}, {subLevel, std::numeric_limits<int64_t>::max()}));
}

DBRow<LevelCustomerSpawnConfig> LevelDataService::GetTLSSpawnConfigs(int levelIndex) const {
  // A fresh object for each call, so the customers repeated below are added to this answer and not
  // to a shared row.
  auto config = std::make_shared<LevelCustomerSpawnConfig>();
  config->customers = Util::GetTLSCustomerSpawnConfig(levelIndex + 1, G::dbService->GetLevelCustomerSpawnDBsTLS());
  // An untimed level takes the video's reward as customers; a timed one takes it as seconds
  // through PreLevelExtraTime. The shuffle runs anew on each call, so two calls may repeat
  // different customers, though equally many.
  if (G::levelDataStorage->isLevelWithPreLevelExtraFromRV && GetLevelTimeLimit(G::levelDataStorage->LevelInfo) <= 0) {
    RepeatQuickestCustomers(config->customers, G::gameConfig->adsConfig.rv.freePreLevelExtraCustomerAmount);
  }
  return config->customers.empty() ? nullptr : config;
}

DBRow<LevelCustomerSpawnCap> LevelDataService::GetTLSSpawnCapConfig(int levelIndex) const {
  const auto& levels = G::dbService->GetLevelDBTLS();
  // levelIndex counts from 0 and indexes the list directly, so both ends are checked first.
  if (levelIndex < 0 || levelIndex >= std::ssize(levels)) return nullptr;
  const TLSLevelDB& level = levels[levelIndex];
  return std::make_shared<LevelCustomerSpawnCap>(LevelCustomerSpawnCap{.spawnCap = level.spawnCap,
                                                                       .spawnCapA = level.spawnCapA,
                                                                       .spawnCapB = level.spawnCapB,
                                                                       .spawnCapC = level.spawnCapC,
                                                                       .minSpawn = level.minSpawn,
                                                                       .minSpawnA = level.minSpawnA,
                                                                       .minSpawnB = level.minSpawnB,
                                                                       .minSpawnC = level.minSpawnC});
}

DBRow<LevelCustomerSpawnConfig> LevelDataService::GetEndlessLevelSpawnConfigs() const {
  auto all = std::make_shared<LevelCustomerSpawnConfig>();
  for (const auto& wave : G::dbService->GetEndlessLevelCustomerSpawnConfig()) {
    // Joins the waves in table order into one list. Without waves the list is empty but the answer
    // is still not null, unlike that of GetTLSSpawnConfigs.
    all->customers.insert(all->customers.end(), wave.customers.begin(), wave.customers.end());
  }
  return all;
}

bool LevelDataService::HasAutoSpawnCustomers(LevelInfoData levelInfo) const {
  const auto row = RowOf(levelInfo);
  return row && row->autoSpawnCustomers;
}

bool LevelDataService::TLSHasAutoSpawnCustomers(int level, bool skipTlsFtue) const {
  // StartTLSAsync plays an empty script when the lesson is skipped, so no script is there to bring
  // customers in, and the row is not consulted.
  if (skipTlsFtue) return true;
  const auto row = TLSRowOf(level);
  return row && row->autoSpawnCustomers;
}

std::optional<LevelDifficulty> LevelDataService::GetLevelDifficulty(LevelInfoData levelInfo) const {
  // The position serves only as a bounds check; the row itself comes from RowOf. Level index 4
  // with SubLevel 2 gives 4 * 3 + 2 = 14, so the table needs at least 15 rows.
  const int position = G::sagaMapService->ConvertToLevelIndex(levelInfo) * kRowsPerLevel + levelInfo.SubLevel;
  if (position >= std::ssize(G::dbService->GetLevelDB("CONTROL"))) return std::nullopt;
  const auto row = RowOf(levelInfo);
  return row ? std::optional(row->levelDifficulty) : std::nullopt;
}

LevelDifficulty LevelDataService::GetLevelDifficulty_TLS(LevelInfoData levelInfo) const {
  const auto row = G::dbService->GetTLSLevelDB(levelInfo.Level);
  // A missing row counts as Easy here, where the saga's version answers nullopt.
  return row ? row->levelDifficulty : LevelDifficulty::Easy;
}

std::vector<PlayerCurrency> LevelDataService::GetLevelExtraRewards(LevelInfoData levelInfo) const {
  const auto row = RowOf(levelInfo);
  return row ? row->extraRewards : std::vector<PlayerCurrency>();
}

std::optional<float> LevelDataService::TryGetPityMultiplier(LevelInfoData levelInfo) const {
  const auto condition = GetWinCondition(levelInfo);
  // A zero in either field switches the raise off.
  if (!condition || condition->pityLevel == 0 || condition->pityMultiplier == 0) return std::nullopt;
  // The count includes a running attempt, so a pityLevel of 3 takes effect during the third
  // attempt, not after it.
  if (G::sagaMapService->GetLevelAttemptAmount(levelInfo) < condition->pityLevel) return std::nullopt;
  return condition->pityMultiplier;
}

std::vector<Ref<AssistantInfo>> LevelDataService::GetAssistantInfos(LevelInfoData levelInfo) const {
  const auto data = DataOf(levelInfo);
  return data ? data->assistantInfos : std::vector<Ref<AssistantInfo>>();
}

std::optional<std::vector<Ref<LevelEvent>>> LevelDataService::GetLevelActions(LevelInfoData levelInfo) const {
  const auto data = DataOf(levelInfo);
  return data ? std::optional(data->levelActions) : std::nullopt;
}

std::string LevelDataService::GetLevelTitle(LevelInfoData levelInfo) const {
  std::string number = std::to_string(G::sagaMapService->ConvertToLevelIndex(levelInfo) + 1);
  // Level index 4 with SubLevel 1 reads "5-2", or just "5" when sub-levels are removed.
  if (!G::gameConfig->abTestConfig.removeSubLevels) number += fmt::format("-{}", levelInfo.SubLevel + 1);
  return Format(Zoq::Copy()->GetCopy("Level_Gameplay_General"), number);
}

bool LevelDataService::HasInfinitePatience(LevelInfoData levelInfo) const {
  // Comes before the toggle and the row, so an event level with its lesson skipped has finite
  // patience whatever they say.
  if (G::levelDataStorage->isTLSSaga && G::levelDataStorage->skipTLSFtue) return false;
  const auto row = RowOf(levelInfo);
  return toggleInfinitePatience_ || (row && row->infinitePatience);
}

void LevelDataService::RemoveFreezePatience() {
  TutorialState& tutorial = G::gameState->TutorialState;
  tutorial.FreezePatience = false;
  // The clock's freeze too: a level left while a lesson held the clock would start the next with its clock stopped.
  tutorial.FreezeTimer = false;
}

// These switches live outside LevelDataStorage, so a new storage does not clear them; without this
// call they would carry over into the next level.
void LevelDataService::Reset() {
  RemoveInfinitePatience();
  RemoveFreezePatience();
}
