// Opens a claimed chest and shows its rewards.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "ui/hub/ui_popup.h"

class SagaMapChestClaim : public UIPopup {
 public:
  Task<> SetUp(std::vector<CurrencyDisplayData> currencies, bool isTLS) {
    NOT_BUILT();
    return {};
  }
};
