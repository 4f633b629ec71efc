// The icon of one item.
#pragma once

#include "engine/scene/component.h"

class Image;
class Sprite;

class InventoryItemUI : public Component {
 public:
  static Ref<InventoryItemUI> Create(Ref<InventoryItemUI> original, Ref<Sprite> sprite, Ref<SceneObject> parent);

  // Must be set on the template, because Create draws on the clone's image at once.
  Ref<Image> image;
  FIELDS(image)
};
