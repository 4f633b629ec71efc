/*
 * Shows how many customers have yet to leave: the size of the level's spawn list less the number
 * who have exited. SetUp has to run first, because it fixes the total that each later UpdateText
 * subtracts from.
 */
#include "presentation/hud/customer_tracker_ui.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "data/db/spawn_rows.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "presentation/level_lookups.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/win_condition.h"

REGISTER_CLASS(CustomerTrackerUI, Component);

namespace {

DBRow<LevelCustomerSpawnConfig> CurrentSpawnConfig() {
  // The saga flag is tested before the endless one, so it wins if both are set.
  const LevelDataStorage& level = *G::levelDataStorage;
  if (level.isTLSSaga) return G::levelDataService->GetTLSSpawnConfigs(level.LevelIndex);
  if (level.isEndlessLevel) return G::levelDataService->GetEndlessLevelSpawnConfigs();
  return G::levelDataService->GetSpawnConfigs(level.LevelInfo, true);
}

}  // namespace

void CustomerTrackerUI::SetUp() {
  const auto constraints = G::levelDataService->CurrentWinConstraints();
  const bool isTimed = std::ranges::count(constraints, WinType::TimeSpent, &WinConstraints::winType) > 0;
  SetActive(!isTimed);
  // Leaves before the total is set, so maxCustomers keeps its former value behind the hidden
  // tracker.
  if (isTimed) return;

  const auto spawns = CurrentSpawnConfig();
  maxCustomers = spawns ? static_cast<int>(spawns->customers.size()) : 0;
  UpdateText();
  if (InTimeLimitedSpa() && G::levelDataStorage->isLevelWithPreLevelExtraFromRV) SetTextForExtraRVAnimation();
}

int CustomerTrackerUI::Remaining() const {
  // With 12 spawns and 5 exits this gives 7; the floor at 0 covers more exits than listed spawns.
  return std::max(0, maxCustomers - static_cast<int>(G::levelProgress->ExitedCustomers.size()));
}

void CustomerTrackerUI::UpdateText() { label->SetText(std::to_string(Remaining())); }

void CustomerTrackerUI::SetTextForExtraRVAnimation() {
  label->SetText(std::to_string(Remaining() - G::gameConfig->adsConfig.rv.freePreLevelExtraCustomerAmount));
}
