// The dollar dash's panel on the window before a level: the cash counted towards the next tier, over the event's art.
#pragma once

#include "events/score_races/live_op_panel.h"

class DollarDashLO : public LiveOpPanel {
 public:
  static constexpr const char* spriteNameBgImage = "ui_dollardash_image_containerbg";
  static constexpr const char* spriteNameCharacterImage = "ui_dollardash_image_character";

  void SetUpPreLevel();

 protected:
  Ref<Image> characterImage;
  OptionalRef<Image> rewardIcon;
  FIELDS(characterImage, rewardIcon)
};
