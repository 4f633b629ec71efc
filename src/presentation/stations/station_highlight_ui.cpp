#include "presentation/stations/station_highlight_ui.h"

#include "engine/core/not_built.h"

void StationHighlightUI::SetUp(Ref<Station> stationData, Ref<SceneObject> interactionZone,
                               Ref<StationClickArea> clickArea) {
  NOT_BUILT();
}

void StationHighlightUI::OnItemRequestFailed(ItemType requiredItem, bool multipleItems, int itemOrder,
                                             StationClickPurpose clickPurpose) {
  NOT_BUILT();
}

void StationHighlightUI::OnInteractionRequestFailed(StationType stationType, bool multipleItems, int itemOrder,
                                                    StationClickPurpose clickPurpose) {
  NOT_BUILT();
}

void StationHighlightUI::Flash(bool multipleItems, int itemOrder, StationClickPurpose clickPurpose) { NOT_BUILT(); }
