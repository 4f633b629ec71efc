// Flashes over a station that the player should visit, numbered when there are several.
#pragma once

#include "presentation/stations/station_widget.h"

class Animator;
class Station;
class StationClickArea;
class Text;
enum class ItemType : int32_t;
enum class StationType : int32_t;
enum class StationClickPurpose : int32_t;

// Each click area of a station gets its own highlight, all sharing the object of the area meant
// for interaction. The factory pools them, so SetUp runs again on reuse.
class StationHighlightUI : public StationWidget {
 public:
  void SetUp(Ref<Station> stationData, Ref<SceneObject> interactionZone, Ref<StationClickArea> clickArea);
  // itemOrder counts from zero: a hint of two items arrives as 0, then 1, both with multipleItems
  // true.
  void OnItemRequestFailed(ItemType requiredItem, bool multipleItems, int itemOrder, StationClickPurpose clickPurpose);
  void OnInteractionRequestFailed(StationType stationType, bool multipleItems, int itemOrder,
                                  StationClickPurpose clickPurpose);

 private:
  void Flash(bool multipleItems, int itemOrder, StationClickPurpose clickPurpose);

  Ref<Animator> animator;
  Ref<SceneObject> stepIndicator;
  Ref<Text> stepText;
  FIELDS(animator, stepIndicator, stepText)

  StationClickPurpose stationClickPurpose{};
};
