// The mark over a slot on the room screen: its category's icon, whether it is mandatory, whether something new fits
// it. Touching it opens the slot.
#pragma once

#include "ui/hub/ui_view.h"

class CustomButton;
class HomeDecorFurnitureSlot;
class Image;

class HomeDecorSlotUIView : public UIView {
 public:
  void Setup(Ref<HomeDecorFurnitureSlot> slotObj, int inSlotIndex, bool inIsMandatory);
  void RefreshNotification();
  void OnTouchAreaPressed();
  // Over the slot's anchor, seen through the room's camera.
  void Place();

  std::vector<Ref<Image>> icons;
  Ref<SceneObject> rootMandatory, rootExtra;
  Ref<SceneObject> mandatoryRotatable, extraRotatable;
  Ref<CustomButton> touchArea;
  Ref<SceneObject> rootNotification;
  FIELDS(icons, rootMandatory, rootExtra, mandatoryRotatable, extraRotatable, touchArea, rootNotification)

  OptionalRef<HomeDecorFurnitureSlot> slot;
  bool isMandatory = false;
  int slotIndex = 0;
  bool isPaint = false;
  Vec2 originalPosition{0};

 protected:
  void OnUpdate() override;
};
