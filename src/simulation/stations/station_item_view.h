// Shows the finished items that wait on a counter.
#pragma once

#include "engine/scene/component.h"
#include "simulation/stations/item_type.h"

// The view type decides which setter has an effect: Fill uses the single fill object,
// MultiItemSpawn the object at an index, and None neither of them.
ENUM(ItemViewType, None, Fill, MultiItemSpawn);

class StationItemView : public Component {
 public:
  ItemType item{};
  ItemViewType itemViewType{};
  OptionalRef<SceneObject> fill;
  std::vector<Ref<SceneObject>> multipleItems;
  FIELDS(item, itemViewType, fill, multipleItems)

  void SetFill(bool active);
  void SetMultipleItems(int index, bool active);

 protected:
  void OnCreated() override;
};
