// The win streak's panel on the window before the map's next level: the streak towards its next milestone, that
// milestone's prize and the event's art.
#pragma once

#include "events/score_races/live_op_panel.h"

class WinStreakLO : public LiveOpPanel {
 public:
  static constexpr const char* spriteNameBgImage = "ui_winstreak_image_containerbg";
  static constexpr const char* spriteNameCharacterImage = "ui_winstreak_image_talvenia";

  void SetUpPreLevel();

 protected:
  Ref<Image> characterImage;
  Ref<Image> rewardIcon;
  FIELDS(characterImage, rewardIcon)
};
