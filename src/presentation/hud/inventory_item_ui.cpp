/*
 * Makes an item icon by cloning a template under a parent and drawing the sprite on the clone's
 * image, so the template itself stays unchanged.
 */
#include "presentation/hud/inventory_item_ui.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "presentation/level_lookups.h"

REGISTER_CLASS(InventoryItemUI, Component);

Ref<InventoryItemUI> InventoryItemUI::Create(Ref<InventoryItemUI> original, Ref<Sprite> sprite,
                                             Ref<SceneObject> parent) {
  const auto item = Clone(original, parent);
  ShowSprite(item->image, sprite);
  return item;
}
