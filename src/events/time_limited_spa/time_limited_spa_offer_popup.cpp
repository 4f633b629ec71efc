/*
 * Binds the close button, clearing it first so that repeated setups leave one handler, and hides
 * the window when it is pressed.
 */
#include "events/time_limited_spa/time_limited_spa_offer_popup.h"

#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TimeLimitedSpaOfferPopup, UIPopup);

void TimeLimitedSpaOfferPopup::Setup() {
  btnClose->onClick.Clear();
  btnClose->onClick.Add(this, &TimeLimitedSpaOfferPopup::OnBtnCloseClicked);
}

void TimeLimitedSpaOfferPopup::OnBtnCloseClicked() { Detach(Hide()); }
