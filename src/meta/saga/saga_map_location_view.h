// One spa location on the saga map.
#pragma once

#include "engine/scene/component.h"
#include "meta/saga/saga_map_spa_view.h"

class SagaMapLocationView : public Component {
 public:
  std::vector<Ref<SagaMapSpaView>> sagaMapSpaViews;
};
