/*
 * Shows the player's coins and gems as text, read from the display values that the shared currency
 * tweens hold. Enabling the component renews its two watches and draws both amounts; a watch then
 * redraws its own amount when it fires. A press on the gem button opens the shop's short view at
 * the gems tab.
 */
#include "commerce/shop/simple_currency_hud_view.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/util/number_texts.h"
#include "ui/animation/currency_tweens.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SimpleCurrencyHUDView, Component);

void SimpleCurrencyHUDView::OnCreated() {
  if (gemsButton) gemsButton->onClick.Add([this] { OnShopClicked(ShopTab::Gems); });
}

void SimpleCurrencyHUDView::OnShopClicked(ShopTab tab) {
  F::OpenShop(tab, ShopSource::Cart, TrackingShopOpenSource::top_bar, openShopReason, {}, {}, /*offersBefore=*/true,
              /*target=*/0, ShopType::PreShop, /*hasRecomended=*/false);
}

void SimpleCurrencyHUDView::OnEnabled() {
  // Stands before the early return, so the cash visuals are updated on the ignored first enabling
  // too.
  if (coinsVisual) coinsVisual->UpdateCashVisuals(false);
  // The first enabling is the one that comes with the clone, before anything has been paid for.
  if (ignoreFirst) {
    ignoreFirst = false;
    return;
  }
  // Drop the watches of the previous enabling first, or each new showing would add another pair of
  // callbacks.
  coinsWatch.Dispose();
  gemsWatch.Dispose();
  coinsWatch = G::currencyTweens->Watch(CurrencyType::Coins, this, [this](int64_t) { RenderCoins(); });
  gemsWatch = G::currencyTweens->Watch(CurrencyType::Gems, this, [this](int64_t) { RenderGems(); });
  RenderCoins();
  RenderGems();
}

void SimpleCurrencyHUDView::RenderCoins() {
  if (coinsText)
    coinsText->SetText(PrettyString(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Coins).Value.Value()));
}

void SimpleCurrencyHUDView::RenderGems() {
  if (gemsText)
    gemsText->SetText(PrettyString(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value()));
}
