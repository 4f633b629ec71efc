// The wild cards that the player holds, on a button that offers to use one.
#pragma once

#include "engine/scene/component.h"

class CustomButton;
class Text;

class WildCardBadgeView : public Component {
 public:
  void SetUp(int64_t wildAmount);
  void AddButtonClick(std::function<void()> action);

 private:
  Ref<CustomButton> button;
  Ref<Text> amount;
  FIELDS(button, amount)
};
