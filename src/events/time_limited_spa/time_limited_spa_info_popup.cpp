#include "events/time_limited_spa/time_limited_spa_info_popup.h"

#include "commerce/currency/currency_display_view.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TimeLimitedSpaInfoPopup, UIPopup);

void TimeLimitedSpaInfoPopup::OnCreated() {}

void TimeLimitedSpaInfoPopup::Setup() { NOT_BUILT(); }

void TimeLimitedSpaInfoPopup::OnButtonClosePressed() { NOT_BUILT(); }
