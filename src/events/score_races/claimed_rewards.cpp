/*
 * Chooses a reward window, waits until it has closed, and only then shows any drawn furniture, so
 * the two never overlap. It deposits nothing itself.
 */
#include "events/score_races/claimed_rewards.h"

#include "app/g.h"
#include "events/spa_rush/lo_spa_rush_prize_popup.h"
#include "events/spa_rush/spa_rush_reward_claim_window.h"
#include "meta/home_decor/ui/home_decor_get_decoration_popup.h"
#include "ui/hub/ui_root.h"

Task<> ShowClaimedRewards(size_t configuredRewards, bool lastMilestone, std::vector<PlayerCurrency> granted,
                          std::vector<PlayerCurrencyContainer> containers, std::vector<PlayerCurrency> drawnFurniture) {
  UIRoot& windows = *G::uiRoot;
  // Each waits for its own window: the race's main window stays open beneath it.
  if (configuredRewards <= 1) {
    // The reward count is tested before the milestone, so a last milestone with a single reward
    // also comes here, not to the grand window.
    co_await windows.ShowLOSpaRushNoGiftBoxPrizePopoup(granted);
    co_await Until([] { return !G::uiRoot->SpaRushRewardClaimWindow.IsOpen(); });
  } else if (lastMilestone) {
    windows.ShowLOSpaRushGrandPrizePopup(std::move(containers));
    co_await Until([] { return !G::uiRoot->LOSpaRushRewardPopup.IsOpen(); });
  } else {
    windows.ShowLOSpaRushGenericPrizePopup(std::move(containers));
    co_await Until([] { return !G::uiRoot->LOSpaRushGenericRewardPopup.IsOpen(); });
  }
  // Without drawn furniture the sequence ends with the first window.
  if (drawnFurniture.empty()) co_return;
  co_await windows.ShowHomeDecorGetDecorationPopup(drawnFurniture, true);
  co_await Until([] { return !G::uiRoot->homeDecorGetDecorationPopup.IsOpen(); });
}
