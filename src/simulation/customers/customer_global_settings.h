// How all customers glide and are dragged.
#pragma once

#include "engine/content/asset.h"
#include "engine/scene/layer.h"

class CustomerGlobalSettings : public Asset {
 public:
  static constexpr LayerMask StationLayer = MaskOf(Layer::Station);

  LayerMask floorLayer = kAllLayers;
  float smoothTime = 0.1f;       // While dragged, or settling after a drop.
  float sitSmoothTime = 0.25f;   // While sitting down in the waiting area.
  float cameraDragDistance = 5;  // How far a dragged customer is lifted towards the camera.
  float dragInputBufferAllowance = 0.05f;
  FIELDS(floorLayer, smoothTime, sitSmoothTime, cameraDragDistance, dragInputBufferAllowance)
};
