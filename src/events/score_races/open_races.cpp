// Opens the windows of the dollar dash and the spa rush, and the reward windows that both races show.
#include "app/g.h"
#include "commerce/currency/player_currency_container.h"
#include "engine/core/not_built.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "ui/hub/ui_root.h"

void UIRoot::ShowDollarDashPopup(DollarDashReason reason) { NOT_BUILT(); }

void UIRoot::ShowDollarDashTeaserPopup() { NOT_BUILT(); }

void UIRoot::ShowDollarDashInfoPopup() { NOT_BUILT(); }

Task<> UIRoot::ShowDollarDashRewardClaimWindow(std::vector<PlayerCurrency> currencies) {
  NOT_BUILT();
  co_return;
}

Task<> UIRoot::ShowDollarDashGenericRewardWindow(std::vector<PlayerCurrency> currencies, int boxTier) {
  NOT_BUILT();
  co_return;
}

Task<> UIRoot::ShowDollarDashRewardWindow(std::vector<PlayerCurrency> currencies) {
  NOT_BUILT();
  co_return;
}

void UIRoot::ShowLOSpaRushInfoPopup() { NOT_BUILT(); }

Task<> UIRoot::ShowLOSpaRushNoGiftBoxPrizePopoup(std::vector<PlayerCurrency> rewardDatas) {
  NOT_BUILT();
  co_return;
}

void UIRoot::ShowLOSpaRushGenericPrizePopup(std::vector<PlayerCurrencyContainer> rewardDatas) { NOT_BUILT(); }

void UIRoot::ShowLOSpaRushGrandPrizePopup(std::vector<PlayerCurrencyContainer> rewardDatas) { NOT_BUILT(); }
