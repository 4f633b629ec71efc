// Makes seats that stand side by side one target: taps queue them in turn, and a drop lands on a free one.
#pragma once

#include "engine/scene/component.h"

class CustomerStation;

struct MultiClickStationData {
  Ref<SceneObject> ClickZoneObjects;
  Ref<SceneObject> DropZoneObjects;
  Ref<CustomerStation> Station;
  FIELDS(ClickZoneObjects, DropZoneObjects, Station)
};

class MultiClickStationHelper : public Component {
 public:
  std::vector<MultiClickStationData> multiStations;
  FIELDS(multiStations)

  void CheckMultiStations();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};
