// The lobby's badge for gems earned by watching an advert: it glows while one may be watched, else it counts down.
#pragma once

#include "ui/hub/hud_view.h"

class Image;
class Text;

class FreeGemsView : public HUDView {
 public:
  void SetVisual(bool active);

  Ref<Text> freeGemsTimerText;

 private:
  Ref<SceneObject> freeGemsTimerRoot, freeGemsNotif;
  Ref<Text> freeGemsFreeSignText;
  OptionalRef<Image> imageBg, imageIconTV, imageIconGems;
  OptionalRef<SceneObject> rootBgGlow, rootRaylight, rootStarsParticles;
  FIELDS(freeGemsTimerText, freeGemsTimerRoot, freeGemsNotif, freeGemsFreeSignText, imageBg, imageIconTV, imageIconGems,
         rootBgGlow, rootRaylight, rootStarsParticles)
};
