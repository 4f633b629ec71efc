// How the event spa works, in three pictures: upgrade its stations, play its phases, win its chests.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;

class TimeLimitedSpaInfoPopup : public UIPopup {
 public:
  Ref<Text> textTitle, textStep1, textStep2, textStep3, textTapToContinue;
  OptionalRef<Image> imgTitleBg, imgStep1, imgStep2, imgStep3;
  std::vector<Ref<Image>> imgArrows;
  Ref<CustomButton> buttonClose;
  FIELDS(textTitle, textStep1, textStep2, textStep3, textTapToContinue, imgTitleBg, imgStep1, imgStep2, imgStep3,
         imgArrows, buttonClose)

  void Setup();
  void OnButtonClosePressed();

 protected:
  void OnCreated() override;
};
