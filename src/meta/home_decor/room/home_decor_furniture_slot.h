// A place in a room where one piece of furniture goes: what shows while it is empty or filled, the small props that pop
// in with the piece, and the camera's view of it.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

class HomeDecorFurniture;

ENUM(HomeDecorPropsAnimation, None, Drop, ScaleY, ScaleZ, ScaleAndRotateY);

class HomeDecorFurnitureSlot : public Component, public IPointerClickHandler {
 public:
  struct HomeDecorProps {
    OptionalRef<SceneObject> propsObj;
    HomeDecorPropsAnimation placemenAnimation = HomeDecorPropsAnimation::None;
    float animationDuration = 0.5f;
    float delayNextPropsInSec = 0;
    Vec3 defaultPos{0}, defaultRot{0};
    FIELDS(propsObj, placemenAnimation, animationDuration, delayNextPropsInSec)

    void Init();
    void AnimatePlacement() const;
  };

  virtual void Setup(int inIndex, std::string inSlotCategory);
  virtual bool IsOccupied() const;
  virtual bool IsPaintSlot() const { return false; }
  void OnOccupied();
  void OnUnOccupied();
  void SetActiveProps(bool active, bool shouldAnimate);
  void OnPointerClick(PointerEvent& event) override;
  void ZoomInToSlot();
  void OnZoomOut();
  bool HasZoomPose() const;

  bool spawnNothing = false;
  OptionalRef<SceneObject> uiViewPosition;
  Vec2 uiViewOffset{0};
  std::vector<Ref<SceneObject>> showObjectsWhenFilled;
  std::vector<Ref<SceneObject>> hideObjectsWhenFilled;
  std::vector<HomeDecorProps> props;
  Vec3 cameraZoomInPosition{0};
  Vec3 cameraZoomInRotation{0};
  std::vector<OptionalRef<HomeDecorFurnitureSlot>> slotsToHideOnZoomIn;
  // The piece in the slot, which points back at it: declared, so that destroying either breaks the pair.
  OptionalRef<HomeDecorFurniture> furnitureObj;
  FIELDS(spawnNothing, uiViewPosition, uiViewOffset, showObjectsWhenFilled, hideObjectsWhenFilled, props,
         cameraZoomInPosition, cameraZoomInRotation, slotsToHideOnZoomIn, furnitureObj)

  std::string slotCategory;
  int index = 0;
  bool spawnNothingIsOccupied = false;

 private:
  Task<> CascadeProps();
};
