// The lobby's button for one kind of offer: a sale title and the offer's countdown.
#pragma once

#include "offers/offer_countdown.h"
#include "ui/hub/hud_view.h"

class CustomButton;
class Text;
struct OfferBadgeData;

class SpecialOfferBadgeUI : public HUDView {
 public:
  void SetUp(const OfferBadgeData& viewData);

  Ref<CustomButton> Button;  // Bound by the lobby to opening its offer.

 private:
  void OnUpdate() override { countdown.Update(timer); }

  OptionalRef<Text> title;
  Ref<Text> timer;
  Ref<SceneObject> hideTimer;
  FIELDS(title, timer, hideTimer, Button)

  OfferCountdown countdown;
};
