// Offers the premium managers of every station of a spa at once.
#pragma once

#include "ui/hub/ui_popup.h"

class SpecialOfferManagerAllPackPopup : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
