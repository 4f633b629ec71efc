#include "simulation/stations/station_item_view.h"

#include "engine/core/not_built.h"

void StationItemView::SetFill(bool active) { NOT_BUILT(); }

void StationItemView::SetMultipleItems(int index, bool active) { NOT_BUILT(); }

void StationItemView::OnCreated() { NOT_BUILT(); }
