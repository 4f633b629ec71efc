// Shrinks an object while the button beside this component is pressed.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

// Feeds four pointer events into one scale tween: entering or pressing leads to scalePercentage,
// releasing or leaving leads back to 1. The resting scale is therefore taken to be 1, whatever
// scale the target was laid out at.
class ZoqAssetSerializer_ButtonPressShrink : public Component,
                                             public IPointerEnterHandler,
                                             public IPointerDownHandler,
                                             public IPointerUpHandler,
                                             public IPointerExitHandler {
 public:
  void OnPointerEnter(PointerEvent& event) override { FollowPointer(scalePercentage); }
  void OnPointerDown(PointerEvent& event) override { FollowPointer(scalePercentage); }
  void OnPointerUp(PointerEvent& event) override { FollowPointer(1); }
  void OnPointerExit(PointerEvent& event) override { FollowPointer(1); }
  void AnimateScale(Vec3 scale);

 private:
  void OnDisabled() override;
  void FollowPointer(float scale);

  Ref<SceneObject> rectTransform;
  // A fraction, not a percentage: 0.9 leaves nine tenths of the width and height.
  float scalePercentage = 0.9f;
  float speed = 0.125f;  // Seconds.
  bool autoResetOnDisable = false;
  FIELDS(rectTransform, scalePercentage, speed, autoResetOnDisable)
};
