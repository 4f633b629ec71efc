// How the team bingo works, and what a full set pays.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;

class BingoInfoWindow : public UIPopup {
 public:
  void Close() { Detach(Hide()); }

 private:
  void OnCreated() override;

  Ref<CustomButton> close;
  FIELDS(close)
};
