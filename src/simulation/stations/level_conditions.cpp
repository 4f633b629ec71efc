/*
 * Reads the state of the running level through the services in G and turns it into plain numbers
 * and flags. Nothing is cached, so two calls in one frame may differ if the level changed in
 * between. An empty optional means that the effect does not apply, which callers can tell apart
 * from a multiplier of 1. The G pointers are used unchecked, so the level's services must exist
 * before a call.
 */
#include "simulation/stations/level_conditions.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "data/config/live_event_config.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "ui/prelevel/booster_service.h"

namespace LevelConditions {

float Time() { return G::gameState->TimeState.LevelTimer; }

bool IsPaused() { return G::gameState->TimeState.GamePaused; }

std::optional<float> BoosterMultiplier(Boost boost) {
  if (!G::boosterService->IsBoosterActive(boost)) return std::nullopt;
  return G::boosterService->GetBoosterEffectMultiplier(boost);
}

std::optional<float> PityMultiplier() {
  return G::levelDataService->TryGetPityMultiplier(G::levelDataStorage->LevelInfo);
}

float StationDebuff() {
  return G::levelDataStorage->debuffActive ? G::upgradeService->GetDebuffModifierValue(DebuffType::AllStationDuration)
                                           : 1;
}

float AdjustedDuration(float seconds) {
  return G::levelDataStorage->isEndlessLevel ? G::EndlessLevelManager->GetAdjustedStationSpeed(seconds) : seconds;
}

std::optional<float> WinStreakSaving(SpeedBuff buff) {
  if (!G::levelDataStorage->loWinStreakBuffActive) return std::nullopt;
  // Every value other than Items is looked up as the stations' reward.
  const auto total = G::loWinStreakBuffManager->GetBuffTotal(
      buff == SpeedBuff::Items ? LOWinStreakBuffRewardType::DecreaseItemsGenerationDuration
                               : LOWinStreakBuffRewardType::DecreaseStationsDuration);
  // An active streak may still hold no total for this buff; that gives an empty result, not zero.
  return total ? std::optional(static_cast<float>(total->value)) : std::nullopt;
}

bool HasWinStreakBuffRunOut(SpeedBuff buff) {
  // Exactly zero time left counts as run out. Without the live event the answer is false, so false
  // alone does not prove that a buff is running.
  return G::loWinStreakBuffManager->IsLiveOpsAvailable() &&
         G::loWinStreakBuffManager->buffTimeRemaining[ToInt(buff)] <= 0;
}

void TrackOnboarding(const std::string& step) {
  // The limit is inclusive: a player whose highest unlocked level equals it is still tracked.
  if (G::sagaMapService->GetMaxTotalUnlockedLevel() > Parameter::FTUE_LEVEL_CHECK) return;
  G::gameSupport->trackingHandler->TrackFTUE(Parameter::FTUE_ONBOARDING, step);
}

}  // namespace LevelConditions
