/*
 * Fills the reward window before it starts to show, and finishes without waiting for the player to
 * claim.
 */
#include "ui/popups/generic_reward_handler.h"

#include "app/g.h"
#include "ui/hub/ui_root.h"
#include "ui/popups/generic_reward_window.h"

Task<> GenericRewardHandler::OpenGenericRewardWindow(std::vector<PlayerCurrencyContainer> reward, bool isAdReward) {
  const auto window = G::uiRoot->GenericRewardWindow.GetWindow();
  co_await window->SetUp(std::move(reward), isAdReward);
  Detach(window->Show());
}
