// The lobby's badge of the event spa's offer while one of its tiers is on sale: the tier's own look and countdown,
// and a tap that opens that tier's window.
#pragma once

#include "engine/core/date_time.h"
#include "ui/hub/hud_view.h"

class CustomButton;
class Image;
class Text;

class TimeLimitedSpaOfferBadge : public HUDView {
 public:
  struct ViewData {
    int offerType = 0;  // The tier, 1 to 3.
    DateTime endTime;
  };

  Ref<SceneObject> rootTlsOffer1, rootTlsOffer2, rootTlsOffer3;
  Ref<Text> timerText1, timerText2, timerText3;
  Ref<CustomButton> buttonOffer1, buttonOffer2, buttonOffer3;
  std::vector<Ref<Image>> themedImages;  // Dressed in the event's own pictures, named as their template says.
  FIELDS(rootTlsOffer1, rootTlsOffer2, rootTlsOffer3, timerText1, timerText2, timerText3, buttonOffer1, buttonOffer2,
         buttonOffer3, themedImages)

  void SetUp(ViewData data);
  void OnButtonPressed();

 protected:
  void OnUpdate() override;

 private:
  void RefreshTimer();

  ViewData viewData;
  OptionalRef<Text> timerText;
  float dtBuffer = 0;
};
