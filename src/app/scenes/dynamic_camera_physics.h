// On a location's camera: changes which layers the pointer can hit while a customer is being dragged.
#pragma once

#include "engine/input/physics_raycaster.h"

class DynamicCameraPhysics : public Component {
 public:
  void OnDragCustomer() { raycaster->eventMask = draggingCustomerLayerMask; }
  void OnDropCustomer() { raycaster->eventMask = defaultLayerMask; }

 private:
  LayerMask defaultLayerMask = kAllLayers;
  LayerMask draggingCustomerLayerMask = kAllLayers;
  Ref<PhysicsRaycaster> raycaster;
  FIELDS(defaultLayerMask, draggingCustomerLayerMask, raycaster)
};
