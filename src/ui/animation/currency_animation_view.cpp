/*
 * Fills a reward's icon and amount from one record, and plays the claim clip in a separate call,
 * so SetUp has to come first for the clip to show the right reward.
 */
#include "ui/animation/currency_animation_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/animation_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/util/formatted_amount.h"
#include "framework/util/generic_animations.h"
#include "framework/util/ui_extensions.h"

REGISTER_CLASS(CurrencyAnimationView, Component);

namespace {

Ref<Sprite> SpriteOf(const CurrencyDisplayData& data) {
  // A container takes precedence: its own sprite is shown, and the currency's type and id play no
  // part in the choice.
  if (data.ContainerType != PlayerCurrencyContainer::ContainerType::None)
    return GetContainerSprite(data.ContainerType, data.CurrencyVersion);
  return G::asset->GetCurrencySprite(data.Currency.type, data.SagaMapId, data.Currency.id, data.CurrencyVersion, false);
}

}  // namespace

Task<> CurrencyAnimationView::SetUp(const CurrencyDisplayData& data) {
  TrySetSprite(icon, SpriteOf(data));
  TrySetText(amount, "+" + FormattedAmount(data));
  // Nothing is awaited here, so the icon and the text are already set when the call returns.
  return {};
}

Task<> CurrencyAnimationView::PlayClaimAnim() { return GenericAnimations::PlayAnimation(animation, CLAIM_ANIM); }
