// What the special-event spa rush will be, before it unlocks: its title, the level it opens at and a play button
// that says it is coming soon. Both buttons close it the way the spa rush's window closes.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;

class SpaRushTeaserWindow : public UIPopup {
 public:
  static constexpr const char* kUnlockLevelTag = "{spa-rush-teaser-component.UnlockLevel}";

  void SetUp();

  int32_t UnlockLevel = 0;

 protected:
  void OnCreated() override;

 private:
  Ref<CustomButton> closeButton, playButton;
  Ref<Text> txtWindowTitle, txtSubTitle;
  OptionalRef<Image> imgBg;
  FIELDS(closeButton, playButton, txtWindowTitle, txtSubTitle, imgBg)
};
