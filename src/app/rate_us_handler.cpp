/*
 * Decides whether the current highest unlocked level calls for the rating window, and opens it.
 * Both methods work on the player's saved statistics.
 */
#include "app/rate_us_handler.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "meta/saga/saga_map_service.h"
#include "ui/hub/ui_root.h"
#include "ui/popups/rate_us_window.h"

bool RateUsHandler::CanShowRateUsPrompt() const {
  const int level = G::sagaMapService->GetMaxTotalUnlockedLevel();
  const auto& stats = G::userData->Stats;
  if (stats.RateUsSubmitted || std::ranges::count(stats.RateUsShownLevelList, level) > 0) return false;
  return std::ranges::count(G::gameConfig->generalConfig.RateUsShowAtLevels, level) > 0;
}

Task<> RateUsHandler::ShowRateUsPrompt() {
  ++G::userData->Stats.RateUsShown;
  // Recording the level makes the check above refuse it from now on, even if the player closes the
  // window without rating.
  G::userData->Stats.RateUsShownLevelList.push_back(G::sagaMapService->GetMaxTotalUnlockedLevel());
  const auto window = G::uiRoot->RateUs.GetWindow();
  window->Setup();
  // The window runs on its own, so the returned task does not wait for it to close.
  Detach(window->Show());
  return {};
}
