/*
 * Fills the text and the icon from one currency: the text is its formatted amount, and the sprite
 * is looked up by its type and id, with a fixed map and version.
 */
#include "ui/animation/booster_reward_flying_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/player_currency.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/util/formatted_amount.h"
#include "framework/util/ui_extensions.h"

REGISTER_CLASS(BoosterRewardFlyingView, Component);

void BoosterRewardFlyingView::SetUp(const PlayerCurrency& currency) {
  _amount->SetText(FormattedAmount(currency));
  TrySetSprite(_boosterImage,
               G::asset->GetCurrencySprite(currency.type, /*sagaMapId=*/0, currency.id, /*currencyVersion=*/1));
}
