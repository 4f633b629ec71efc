// The spa rush's panel on the window before a level: the customers served towards the next milestone, the
// milestone's reward and the event's art.
#pragma once

#include "events/score_races/live_op_panel.h"

class SpaRushLO : public LiveOpPanel {
 public:
  static constexpr const char* spriteNameBgImage = "ui_sparush_image_containerbg";
  static constexpr const char* spriteNameCharacterImage = "ui_sparush_image_character";
  static constexpr const char* spriteNameAcc1Image = "ui_sparush_image_containerbg_acc1";
  static constexpr const char* spriteNameAcc2Image = "ui_sparush_image_containerbg_acc2";

  void SetUpPreLevel();

 protected:
  Ref<Image> characterImage;
  OptionalRef<Image> acc1Image, acc2Image;
  Ref<Image> rewardIcon;
  FIELDS(characterImage, acc1Image, acc2Image, rewardIcon)
};
