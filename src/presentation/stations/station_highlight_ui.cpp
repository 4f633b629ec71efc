/*
 * Flashes a highlight on a station when a request that it could have met fails. SetUp has to come
 * first: it stores the click purpose that Flash compares and places the widget. The two failure
 * handlers differ only in how they recognise their station, by item or by type.
 */
#include "presentation/stations/station_highlight_ui.h"

#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "simulation/stations/item_station.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_click_area.h"
#include "simulation/stations/station_click_purpose.h"
#include "simulation/stations/station_type.h"

REGISTER_CLASS(StationHighlightUI, StationWidget);

void StationHighlightUI::SetUp(Ref<Station> stationData, Ref<SceneObject> interactionZone,
                               Ref<StationClickArea> clickArea) {
  stationClickPurpose = clickArea->ClickPurpose();
  // The station itself is the fallback. A pick-up area uses its interaction zone instead, and
  // otherwise an item station uses its highlight centre if it has one.
  Ref<SceneObject> covered = stationData->Owner();
  if (stationClickPurpose == StationClickPurpose::PickUp) {
    covered = interactionZone;
  } else if (const auto maker = stationData.As<ItemStation>(); maker && maker->StationHighlightCenter) {
    covered = maker->StationHighlightCenter;
  }
  Attach(stationData, covered->Position());
}

void StationHighlightUI::OnItemRequestFailed(ItemType requiredItem, bool multipleItems, int itemOrder,
                                             StationClickPurpose clickPurpose) {
  if (Produces(requiredItem)) Flash(multipleItems, itemOrder, clickPurpose);
}

void StationHighlightUI::OnInteractionRequestFailed(StationType stationType, bool multipleItems, int itemOrder,
                                                    StationClickPurpose clickPurpose) {
  if (IsInteractionStation(stationType)) Flash(multipleItems, itemOrder, clickPurpose);
}

void StationHighlightUI::Flash(bool multipleItems, int itemOrder, StationClickPurpose clickPurpose) {
  // The station may match while the failed request was for another kind of click, which this
  // widget must not answer.
  if (clickPurpose != stationClickPurpose) return;
  animator->SetTrigger("Highlight");
  stepIndicator->SetActive(multipleItems);
  // The order counts from 0 and the label from 1, so the first item reads "1".
  stepText->SetText(std::to_string(itemOrder + 1));
}
