// The dollar dash's teaser, shown once between its teaser level and its unlock: what is coming, and from which level.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;

class DollarDashTeaserPopup : public UIPopup {
 public:
  static constexpr const char* spriteNameBgImage = "ui_dollardash_image_state_teaser";

  void Setup();
  Task<bool> Show() override;
  void OnButtonInfoPressed();
  void OnButtonClosePressed();

 private:
  OptionalRef<Image> bgImage;
  Ref<Text> textTitle, textDesc;
  Ref<CustomButton> buttonInfo, buttonClose;
  FIELDS(bgImage, textTitle, textDesc, buttonInfo, buttonClose)
};
