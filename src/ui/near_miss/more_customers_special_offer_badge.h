// The near-miss window's timed badge for the extra-customers offer, with its discount. A tap sets the near-miss
// window aside and opens the offer.
#pragma once

#include "engine/scene/component.h"

class CustomButton;
class Text;

class MoreCustomersSpecialOfferBadge : public Component {
 public:
  // Only while the player holds no extra customers and the offer lasts.
  bool CanShow(TimeSpan& timeLeft) const;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  Task<> StartWhenShown();
  Task<> Tick(CancellationToken token);
  void OnButtonClicked();

  Ref<Text> timeLeftText;
  Ref<CustomButton> button;
  Ref<SceneObject> contents;
  Ref<SceneObject> discountPanel;
  Ref<Text> discountText;
  FIELDS(timeLeftText, button, contents, discountPanel, discountText)

  bool started = false;
};
