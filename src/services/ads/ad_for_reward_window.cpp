#include "services/ads/ad_for_reward_window.h"

#include "commerce/currency/player_currency.h"

Task<bool> AdForRewardWindow::Show() {
  NOT_BUILT();
  return {};
}

Task<bool> AdForRewardWindow::Hide() {
  NOT_BUILT();
  return {};
}

void AdForRewardWindow::WatchAd() { NOT_BUILT(); }

void AdForRewardWindow::ClosePopup() { NOT_BUILT(); }

void AdForRewardWindow::PlaySFXWatchedAnimation() { NOT_BUILT(); }

void AdForRewardWindow::OnCreated() { NOT_BUILT(); }

Task<> AdForRewardWindow::OnFinishedWatchRV(PlayerCurrency reward) {
  NOT_BUILT();
  return {};
}
