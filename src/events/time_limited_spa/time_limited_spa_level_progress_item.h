// One level of the event spa's progress strip: passed, the one to play, or still ahead.
#pragma once

#include "engine/scene/component.h"

class Animator;
class Text;

class TimeLimitedSpaLevelProgressItem : public Component {
 public:
  MEMBER_ENUM(State, Completed, Current, Inactive);

  Ref<SceneObject> rootCompleted, rootCurrent, rootInactive;
  Ref<Text> txtLevel;
  OptionalRef<Animator> anim;
  FIELDS(rootCompleted, rootCurrent, rootInactive, txtLevel, anim)

  // Both from 0; the label counts from 1.
  void Setup(int level, int currLevel);
  void SetState(State state);
  void SetActive(bool flag) { Owner()->SetActive(flag); }
  void SetAnimationTrigger(const std::string& trigger);
  void ShowBounce();
};
