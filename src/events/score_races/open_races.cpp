// Opens the windows of the dollar dash and the spa rush, and the reward windows that both races show.
#include "app/g.h"
#include "commerce/currency/player_currency_container.h"
#include "events/dollar_dash/dollar_dash_info_popup.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/dollar_dash/dollar_dash_popup.h"
#include "events/dollar_dash/dollar_dash_prize_popup.h"
#include "events/dollar_dash/dollar_dash_reward_claim_window.h"
#include "events/dollar_dash/dollar_dash_teaser_popup.h"
#include "events/spa_rush/lo_spa_rush_info_popup.h"
#include "events/spa_rush/lo_spa_rush_prize_popup.h"
#include "events/spa_rush/spa_rush_reward_claim_window.h"
#include "ui/hub/ui_root.h"

void UIRoot::ShowDollarDashPopup(DollarDashReason reason) {
  // Without a window the request is dropped.
  if (const auto popup = dollarDashPopup.GetWindow()) popup->ShowAuto(reason);
}

void UIRoot::ShowDollarDashTeaserPopup() {
  const auto popup = dollarDashTeaserPopup.GetWindow();
  // The content is set before the show begins; the show then runs on by itself and the caller does
  // not wait for it.
  popup->Setup();
  Detach(popup->Show());
}

void UIRoot::ShowDollarDashInfoPopup() {
  const auto popup = dollarDashInfoPopup.GetWindow();
  popup->Setup();
  Detach(popup->Show());
}

// The dollar dash's own reward windows. Its claims show the spa rush's reward windows, so no claim opens these.
Task<> UIRoot::ShowDollarDashRewardClaimWindow(std::vector<PlayerCurrency> currencies) {
  const auto popup = dollarDashRewardClaimWindow.GetWindow();
  // Setup is awaited in full, so the window does not start to show before its rewards are in
  // place. The caller's wait ends with Show.
  co_await popup->Setup(std::move(currencies));
  co_await popup->Show();
}

Task<> UIRoot::ShowDollarDashGenericRewardWindow(std::vector<PlayerCurrency> currencies, int boxTier) {
  const auto popup = dollarDashGenericRewardPopup.GetWindow();
  // As in the claim window above, with the box tier passed on to the set-up.
  co_await popup->Setup(std::move(currencies), boxTier);
  co_await popup->Show();
}

Task<> UIRoot::ShowDollarDashRewardWindow(std::vector<PlayerCurrency> currencies) {
  const auto popup = dollarDashRewardPopup.GetWindow();
  co_await popup->Setup(std::move(currencies));
  co_await popup->Show();
}

void UIRoot::ShowLOSpaRushInfoPopup() {
  const auto popup = LOSpaRushInfoPopup.GetWindow();
  popup->Setup();
  Detach(popup->Show());
}

Task<> UIRoot::ShowLOSpaRushNoGiftBoxPrizePopoup(std::vector<PlayerCurrency> rewardDatas) {
  const auto popup = SpaRushRewardClaimWindow.GetWindow();
  // ShowClaimedRewards calls this for a single reward and afterwards waits for the window to
  // close, so it does not depend on how long Show lasts.
  co_await popup->SetUp(0, std::move(rewardDatas), false);
  co_await popup->Show();
}

void UIRoot::ShowLOSpaRushGenericPrizePopup(std::vector<PlayerCurrencyContainer> rewardDatas) {
  const auto popup = LOSpaRushGenericRewardPopup.GetWindow();
  // Set-up and show are both started without being awaited, so the show does not wait for a set-up
  // that takes several frames. ShowClaimedRewards looks at this window's IsOpen right after the
  // call; were the window to count as open only later, that wait could end too early.
  Detach(popup->SetUp(std::move(rewardDatas)));
  Detach(popup->Show());
}

void UIRoot::ShowLOSpaRushGrandPrizePopup(std::vector<PlayerCurrencyContainer> rewardDatas) {
  const auto popup = LOSpaRushRewardPopup.GetWindow();
  // Started in the same way as the generic window, set-up first, and watched by ShowClaimedRewards
  // through LOSpaRushRewardPopup.
  Detach(popup->SetUp(std::move(rewardDatas)));
  Detach(popup->Show());
}
