// Shows what a locked chest holds and the keys that it needs.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "ui/hub/ui_popup.h"

class MapChestWindow : public UIPopup {
 public:
  struct ViewData {
    int CurrentKey = 0;
    int MaxKey = 0;
    std::vector<CurrencyDisplayData> Currencies;
  };

  Task<> SetUp(ViewData viewData, int chestId) {
    NOT_BUILT();
    return {};
  }
};
