// The hub's openers of the spa pass windows.
#include "app/g.h"
#include "commerce/store/iap_source_reason.h"
#include "events/spa_pass/spa_pass_acquired_window.h"
#include "events/spa_pass/spa_pass_confirm_window.h"
#include "events/spa_pass/spa_pass_reward_claim_window.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/spa_pass/spa_pass_window.h"
#include "ui/hub/ui_root.h"

Task<> UIRoot::OpenSpaPassPopup() {
  const auto window = SpaPassPopup.GetWindow();
  if (!window) co_return;
  co_await window->SetUp();
  // Runs once SetUp has finished, so the window is set up before the new-rewards mark is cleared.
  G::spaPassService->SetNewRewardsNone();
  // The window may have gone while SetUp was awaited, hence the second check. Show is detached, so
  // the opener ends without waiting for it.
  if (window) Detach(window->Show());
}

Task<> UIRoot::OpenSpaPassConfirmPopup(SpaPassConfirmViewData viewData) {
  const auto window = SpaPassConfirmPopup.GetWindow();
  if (!window) co_return;
  co_await window->SetUp(std::move(viewData));
  if (window) Detach(window->Show());
}

Task<> UIRoot::OpenSpaPassAcquired(std::string reasonSource) {
  // Purchases made for another reason pass through here without opening anything.
  if (reasonSource != IapSourceReason::SPA_PASS) co_return;
  const auto window = SpaPassAcquired.GetWindow();
  if (!window) co_return;
  // Setup is a plain call with no suspension, so the window needs no second check before Show.
  window->Setup();
  Detach(window->Show());
}

Task<> UIRoot::OpenSpaPassClaimRewardsPopup(std::vector<PlayerCurrencyContainer> rewards) {
  const auto window = SpaPassRewardClaim.GetWindow();
  if (!window) co_return;
  co_await window->SetUp(std::move(rewards));
  if (window) Detach(window->Show());
}
