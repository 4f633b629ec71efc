/*
 * Plays the badge's gain animation and then its resting one, and takes its icon from a caller's
 * sprite or from the currency setter.
 */
#include "ui/widgets/add_amount_badge.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/animation_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/util/ui_extensions.h"
#include "ui/widgets/currency_visual_setter.h"

REGISTER_CLASS(AddAmountBadge, Component);

Task<> AddAmountBadge::Show(int amount) {
  txtAmount->SetText(fmt::format("+{}", amount));
  if (animation->Play(ADD_ANIMATION)) co_await Delay(animation->GetClip(ADD_ANIMATION)->length);
  // The badge may have been destroyed during the delay, so its members are used only while it
  // lives.
  if (IsAlive()) animation->Play(DEFAULT_STATE);
}

void AddAmountBadge::SetIcon(const Ref<Sprite>& sprite) { TrySetSprite(imgIcon, sprite); }

void AddAmountBadge::SetIconCurrencyVisualSetter() {
  if (currencyVisualSetter) currencyVisualSetter->UpdateCashVisuals(/*checkIsTLS=*/false);
}
