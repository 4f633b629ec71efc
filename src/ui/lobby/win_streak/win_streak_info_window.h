// How the level run's older win streak works: the three bonuses it gives for wins in a row, with their values.
// Nothing opens it today; it is kept ready for a caller.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;

class WinStreakInfoWindow : public UIPopup {
 public:
  struct Data {
    double ExtraPatienceSeconds = 0;
    double ExtraIncomeMultiplier = 0;    // 0.1 for a tenth more.
    double ItemStationTimeDecrease = 0;  // 0.1 for a tenth less.
  };

  Task<> SetUp(Data data);

 private:
  void OnCreated() override;

  OptionalRef<Text> txtTitle, extraPatience, extraIncome, itemStationTimeDecrease, winStreakGeneralInfo;
  Ref<CustomButton> closeButton;
  FIELDS(txtTitle, extraPatience, extraIncome, itemStationTimeDecrease, winStreakGeneralInfo, closeButton)
};
