// The bubble in which a customer asks for something. Its patience display is a PatienceAnimationView.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

class CanvasGroup;
class Image;
class PatienceAnimationView;
class Sprite;

class RequestedStateView : public Component {
 public:
  Ref<PatienceAnimationView> Patience() const { return patienceAnimationView; }
  Ref<Image> RequestedIcon() const { return requestedIcon; }

  void UpdateRequestedIcon(Ref<Sprite> sprite);
  void UpdateEffectIcon(Ref<Sprite> sprite);
  void SetHappinessActive(bool active);
  void ToggleDistractedByToddler(bool flag);
  void SetOutlineColor(Color color);

  // Each resets the look, and answers the endless tween when the flag is set.
  Tween SetBlinkRed(bool flag, float duration, std::optional<Color> color = {});
  Tween SetBlink(bool flag);
  // Swaps the request for the status's icon for a moment.
  void AnimateEffectIconBlink(const std::string& statusName);

 private:
  Ref<SceneObject> rootRequestedIcon, rootDistractedByToddler, happinessObject;
  Ref<Image> requestedIcon, effectIcon;
  Ref<PatienceAnimationView> patienceAnimationView;
  Ref<CanvasGroup> canvasGroup;
  FIELDS(rootRequestedIcon, rootDistractedByToddler, happinessObject, requestedIcon, effectIcon, patienceAnimationView,
         canvasGroup)
};
