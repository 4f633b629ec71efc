#include "presentation/stations/customer_status_station_visual.h"

#include "engine/core/not_built.h"

void CustomerStatusStationVisual::TryShow(Ref<Station> station, const StringHash& tag) { NOT_BUILT(); }

void CustomerStatusStationVisual::Hide(const StringHash& tag) { NOT_BUILT(); }

void CustomerStatusStationVisual::HideAll() { NOT_BUILT(); }

auto CustomerStatusStationVisual::MarkOf(const std::string& tag) const -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

void CustomerStatusStationVisual::SetMark(const std::string& tag, bool shown) { NOT_BUILT(); }

void CustomerStatusStationVisual::ShowDirtyEffect(bool flag, bool animate) { NOT_BUILT(); }

void CustomerStatusStationVisual::SetDirtOpacity(float opacity) { NOT_BUILT(); }
