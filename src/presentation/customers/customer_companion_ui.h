// The bubbles above a pet or a toddler.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

// Declares the widget that carries a companion's bubbles. Setup binds the companion, the Show
// methods switch single bubbles, and DestroySelf ends the widget. Each timed bubble has its own
// tween, so showing one does not cut another short.
class CustomerCompanion;

class CustomerCompanionUI : public Component {
 public:
  void Setup(Ref<CustomerCompanion> shown);
  void HideAll();
  // Destroys the owning scene object as well, so the widget must not be used afterwards.
  void DestroySelf();

  // This bubble and the next two have no timer: they stay until a call with false or HideAll.
  void ShowBubbleThinking(bool flag);
  void ShowBubblePetRequest(bool flag);
  void ShowBubbleToddler(bool flag, bool withExclamation);

  // These hide themselves after a second.
  void ShowBubbleExclamation(bool flag);
  void ShowBubblePetHungry(bool flag);
  void ShowBubblePetHeart(bool flag);
  void ShowBubbleToddlerNotice(bool flag);
  void ShowBubbleToddlerSolved(bool flag);

 private:
  void OnLateUpdate() override;

  Ref<SceneObject> bubbleTransform, rootBubbleThinking, rootBubbleExclamation, rootBubblePetRequest,
      rootBubblePetHungry, rootBubblePetHeart;
  Ref<SceneObject> rootBubbleToddler, rootBubbleToddlerExclamation, rootBubbleToddlerNotice, rootBubbleToddlerSolved;
  OptionalRef<CustomerCompanion> companion;
  FIELDS(bubbleTransform, rootBubbleThinking, rootBubbleExclamation, rootBubblePetRequest, rootBubblePetHungry,
         rootBubblePetHeart, rootBubbleToddler, rootBubbleToddlerExclamation, rootBubbleToddlerNotice,
         rootBubbleToddlerSolved, companion)

  Vec3 positionOffset{0};
  // The pending hiding of each bubble that hides itself.
  Tween tweenHideBubblePetHungry, tweenHideBubblePetHeart, tweenHideBubbleToddlerNotice, tweenHideBubbleToddlerSolved,
      tweenHideBubbleExclamation;
};
