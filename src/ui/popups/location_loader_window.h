// The curtain that is drawn over the screen while a stage or a map is switched.
#pragma once

#include "engine/scene/component.h"

class Animator;

class LocationLoaderWindow : public Component {
 public:
  // True closes the curtain, false opens it again.
  Task<> ActivateAnimation(bool state);
  bool IsLoaderActive() const { return loaderObject->ActiveSelf(); }

 private:
  Task<> PlayTransitionAnimation(std::string trigger);

  Ref<SceneObject> loaderObject;
  Ref<Animator> animator;
  float minLoadingTime = 2;
  FIELDS(loaderObject, animator, minLoadingTime)
};
