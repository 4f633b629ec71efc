#include "services/ads/ad_for_gems_window.h"

#include "commerce/currency/player_currency.h"

Task<bool> AdForGemsWindow::Show() {
  NOT_BUILT();
  return {};
}

Task<bool> AdForGemsWindow::Hide() {
  NOT_BUILT();
  return {};
}

void AdForGemsWindow::WatchAd() { NOT_BUILT(); }

void AdForGemsWindow::ClosePopup() { NOT_BUILT(); }

void AdForGemsWindow::PlaySFXWatchedAnimation() { NOT_BUILT(); }

void AdForGemsWindow::OnCreated() { NOT_BUILT(); }

void AdForGemsWindow::OnUpdate() { NOT_BUILT(); }

void AdForGemsWindow::RefreshWatchButton() { NOT_BUILT(); }

Task<> AdForGemsWindow::OnFinishedWatchRV(PlayerCurrency reward) {
  NOT_BUILT();
  return {};
}
