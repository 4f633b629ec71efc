/*
 * Drives the component's enabled flag and the background's sprite from one state; without a
 * background only the flag changes.
 */
#include "ui/widgets/active_inactive_sprite_setter.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"

REGISTER_CLASS(ActiveInactiveSpriteSetter, Component);

void ActiveInactiveSpriteSetter::TrySetState(bool state) {
  SetEnabled(state);
  if (_buttonBackground) _buttonBackground->sprite = state ? _enableSprite : _disableSprite;
}
