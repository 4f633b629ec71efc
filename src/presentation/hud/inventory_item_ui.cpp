#include "presentation/hud/inventory_item_ui.h"

#include "engine/core/not_built.h"

auto InventoryItemUI::Create(Ref<InventoryItemUI> original, Ref<Sprite> sprite, Ref<SceneObject> parent)
    -> Ref<InventoryItemUI> {
  NOT_BUILT();
  return {};
}
