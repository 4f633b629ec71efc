// One reward tier of the special-event spa rush's window: its goal, and its gift until it is claimed.
#pragma once

#include "engine/scene/component.h"

class AnimationPlayer;
class Image;
class Text;

class SpaRushEntry : public Component {
 public:
  struct Data {
    int32_t TierIndex = 0;
    bool Completed = false;
    int64_t Goal = 0;
  };

  void SetUp(Data data);
  // The gift shows, plays its clip, and goes.
  Task<> ClaimPrize();

 private:
  Ref<Text> goal;
  Ref<SceneObject> claimed, locked;
  Ref<Image> gift;
  OptionalRef<AnimationPlayer> anim;
  FIELDS(goal, claimed, locked, gift, anim)
};
