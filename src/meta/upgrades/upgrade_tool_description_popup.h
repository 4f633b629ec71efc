// Describes one tool station, with a picture of what it does.
#pragma once

#include "simulation/stations/station_type.h"
#include "ui/hub/ui_popup.h"

class Animator;
class CustomButton;
class Image;
class Text;

class UpgradeToolDescriptionPopup : public UIPopup {
 public:
  void Setup(StationType stationType);

 private:
  void OnCreated() override;
  Task<> CloseSequence();

  OptionalRef<Animator> closeAnimation;
  Ref<Text> titleText, descriptionText;
  Ref<CustomButton> closeButton;
  Ref<Image> descriptionImage;
  FIELDS(closeAnimation, titleText, descriptionText, closeButton, descriptionImage)
};
