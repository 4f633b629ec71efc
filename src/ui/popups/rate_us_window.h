// Asks for a star rating, and sends a player who gives four or five stars on to the store's review sheet.
#pragma once

#include "engine/motion/tween.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;

class RateUsWindow : public UIPopup {
 public:
  void Setup();
  static void OpenRateNative() { Detach(ShowStoreReviewAndroid()); }

 private:
  void OnCreated() override;
  // Fills the stars up to that one; -1 fills none.
  void SetStar(int index);
  void OnClickRate();
  void OnClose();
  static Task<> ShowStoreReviewAndroid();

  Ref<CustomButton> _later, _rate;
  std::vector<Ref<CustomButton>> btnStars;
  std::vector<Ref<SceneObject>> stars;
  float closeAfterThankYouDelay = 2;
  Ref<Text> titleText, descText, yesText, noText;
  FIELDS(_later, _rate, btnStars, stars, closeAfterThankYouDelay, titleText, descText, yesText, noText)

  int currentStar = 0;  // How many are chosen.
  bool submitted = false;
  Tween closing_;
};
