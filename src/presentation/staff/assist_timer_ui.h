// The ring that fills while somebody works at a station.
#pragma once

#include "presentation/stations/station_widget.h"

class Image;
class Sprite;
class Station;
class UIAssetsGatherer;

class AssistTimerUI : public StationWidget {
 public:
  void SetUp(Vec3 worldPosition, Ref<Station> owner, float seconds);
  void UpdateDuration(float seconds) { duration = seconds; }
  // True when it was that station's, and is gone.
  bool OnAssistTimerUIDestroy(const Ref<Station>& finished);
  void SetItemSprite(Ref<Sprite> sprite);
  void ShowItem(bool visible, bool dimmed);

 private:
  void OnUpdate() override;

  Ref<Image> stationTimerImage, stationItemImage;
  OptionalRef<UIAssetsGatherer> uiAssetGatherer;
  FIELDS(stationTimerImage, stationItemImage, uiAssetGatherer)

  float duration = 0;
  bool ready = false;
};
