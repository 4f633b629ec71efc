/*
 * Replaces the icon's picture through a shared lookup helper; showing and hiding the widget is
 * left to its user.
 */
#include "presentation/customers/customer_status_effect_ui.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "presentation/level_lookups.h"

REGISTER_CLASS(CustomerStatusEffectUI, Component);

void CustomerStatusEffectUI::UpdateStatusEffectIcon(Ref<Sprite> sprite) { ShowSprite(statusEffectIcon, sprite); }
