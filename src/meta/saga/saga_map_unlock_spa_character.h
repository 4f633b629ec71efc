// The heroine who cheers beside a spa that has just opened.
#pragma once

#include "engine/scene/component.h"

class Animator;
class Text;

class SagaMapUnlockSpaCharacter : public Component {
 public:
  OptionalRef<Animator> characterAnimator;
  OptionalRef<SceneObject> rootCharacter;
  OptionalRef<SceneObject> rootText;
  OptionalRef<Text> txtBubble;

  void ShowCharacter(bool flag);
  void ShowText(bool flag);

 protected:
  void OnCreated() override;

 private:
  FIELDS(characterAnimator, rootCharacter, rootText, txtBubble)
};
