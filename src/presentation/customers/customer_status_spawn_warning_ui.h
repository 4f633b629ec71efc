// Warns at the door that a customer with a trait is about to arrive.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

class Image;

struct CustomerStatusSpawnWarningWrapper;

class CustomerStatusSpawnWarningUI : public Component {
 public:
  void Setup();
  void Show(const CustomerStatusSpawnWarningWrapper& wrapper);
  void Hide();

 private:
  void ShowBounce();

  Ref<Image> icon;
  FIELDS(icon)

  Tween tweenBounce;
};
