// One premium manager's pack on its own, as the lobby's manager badge opens it.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class ManagerPackSide;
class Text;
struct OfferViewData;

class SpecialOfferManagerPackPopup : public UIPopup {
 public:
  void Setup(const OfferViewData& offer, bool isTLS);
  void OnPurchaseHandled(const std::string& reasonSource);

 private:
  void OnUpdate() override;

  Ref<CustomButton> closeButton;
  Ref<ManagerPackSide> packSide;
  OptionalRef<Text> timerCaption;
  OptionalRef<Text> timer;
  FIELDS(closeButton, packSide, timerCaption, timer)

  int64_t offerId = 0;
  bool isBlackFriday = false;
  bool initialized = false;
};
