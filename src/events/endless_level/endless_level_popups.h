// The endless level's two small popups: the rules, and the teaser that announces the event or reminds of it.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;

class EndlessLevelInfoPopup : public UIPopup {
 public:
  // Fills texts and the button; call it before Show. It may be repeated on the same popup.
  void Setup();

  Ref<Text> textTitle;
  Ref<Text> textStep1;
  Ref<Text> textStep2;
  Ref<Text> textStep3;
  Ref<Text> textTapToContinue;
  Ref<CustomButton> buttonClose;
  FIELDS(textTitle, textStep1, textStep2, textStep3, textTapToContinue, buttonClose)

 private:
  void OnButtonClosePressed();
};

class EndlessLevelTeaserPopup : public UIPopup {
 public:
  // Must run before Show. It writes all but the timer, which OnShow fills.
  void Setup();

  Ref<Text> txtTitle;
  Ref<Text> txtSpaName;
  Ref<Text> txtDesc;
  Ref<Text> txtTimer;
  Ref<Text> txtTooltip;
  Ref<Image> imgSpa;
  Ref<Image> imgManager;
  Ref<CustomButton> btnPlay;
  Ref<CustomButton> btnClose;
  FIELDS(txtTitle, txtSpaName, txtDesc, txtTimer, txtTooltip, imgSpa, imgManager, btnPlay, btnClose)

 protected:
  Task<> OnShow() override;
  void OnUpdate() override;

 private:
  void SetTimerText();
  void OnBtnPlayClicked();
  void OnBtnCloseClicked() { Detach(Hide()); }

  // Seconds gathered since the timer was last written. OnUpdate takes off one at a time, so the
  // fraction stays for the next tick.
  float dtBuffer = 0;
};
