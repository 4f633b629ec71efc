// A plain window about the event's offer: its title and a way to close it. The offer's own windows sell; this one only
// names it, and no flow of the game opens it.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;

class TimeLimitedSpaOfferPopup : public UIPopup {
 public:
  Ref<Text> txtTitle;
  Ref<CustomButton> btnClose;
  FIELDS(txtTitle, btnClose)

  void Setup();
  void OnBtnCloseClicked();
};
