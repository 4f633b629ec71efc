// The heroine as a level's stars make her: cheering for two or three, sad for none, and standing as she is for any
// other count.
#pragma once

#include "engine/scene/component.h"

class TalveniaHappy;
class TalveniaSad;

class CharacterDisplay : public Component {
 public:
  void SetUp(int stars);

 private:
  Ref<SceneObject> happy, sad, neutral;
  Ref<TalveniaHappy> happyRig;
  Ref<TalveniaSad> sadRig;
  FIELDS(happy, sad, neutral, happyRig, sadRig)
};
