// The text that floats over the stage when a leaving VIP's gift takes effect.
#pragma once

#include "engine/scene/component.h"

class Customer;
class Text;
enum class CustomerStatusEffectType : int32_t;

class VIPBuffUI : public Component {
 public:
  void Setup(Vec3 worldPosition);
  Task<> Show(Ref<Customer> customer, CustomerStatusEffectType type);
  Vec3 VisualsPosition() const { return rootVisuals->Position(); }

 private:
  Ref<Text> text;
  Ref<SceneObject> rootRich, rootVisuals;
  FIELDS(text, rootRich, rootVisuals)
};
