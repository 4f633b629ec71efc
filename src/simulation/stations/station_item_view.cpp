/*
 * Switches the item objects of a counter on and off, where each setter acts only for its own view
 * type.
 */
#include "simulation/stations/station_item_view.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"

REGISTER_CLASS(StationItemView, Component);

void StationItemView::OnCreated() {
  SetFill(false);
  for (int index = 0; index < std::ssize(multipleItems); ++index) SetMultipleItems(index, false);
}

void StationItemView::SetFill(bool active) {
  if (itemViewType == ItemViewType::Fill && fill) fill->SetActive(active);
}

void StationItemView::SetMultipleItems(int index, bool active) {
  // An index outside the list is ignored: with three objects, -1 and 3 do nothing.
  if (itemViewType != ItemViewType::MultiItemSpawn || index < 0 || index >= std::ssize(multipleItems)) return;
  multipleItems[index]->SetActive(active);
}
