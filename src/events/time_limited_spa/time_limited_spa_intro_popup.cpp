#include "events/time_limited_spa/time_limited_spa_intro_popup.h"

#include "commerce/currency/currency_display_view.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TimeLimitedSpaIntroPopup, UIPopup);

void TimeLimitedSpaIntroPopup::OnCreated() {}

void TimeLimitedSpaIntroPopup::Setup(State state) { NOT_BUILT(); }

void TimeLimitedSpaIntroPopup::SetupRewards() { NOT_BUILT(); }

void TimeLimitedSpaIntroPopup::UpdateTimers() { NOT_BUILT(); }

void TimeLimitedSpaIntroPopup::OnUpdate() {}

Task<> TimeLimitedSpaIntroPopup::OnBtnConfirmClicked() {
  NOT_BUILT();
  co_return;
}

Task<> TimeLimitedSpaIntroPopup::OnBtnCloseClicked() {
  NOT_BUILT();
  co_return;
}

Task<> TimeLimitedSpaIntroPopup::ShowRewardPopup() {
  NOT_BUILT();
  co_return;
}
