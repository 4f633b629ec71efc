/*
 * Shows one of three prepared looks according to the offer's tier and counts down to the end time
 * it was given. SetUp picks the root, button and text for that tier, and the per-frame update then
 * rewrites the text about once a second. The end time is a copy taken at SetUp, so a changed offer
 * needs another SetUp.
 */
#include "events/time_limited_spa/time_limited_spa_offer_badge.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TimeLimitedSpaOfferBadge, HUDView);

void TimeLimitedSpaOfferBadge::SetUp(ViewData data) {
  viewData = data;
  const std::array roots = {rootTlsOffer1, rootTlsOffer2, rootTlsOffer3};
  const std::array timers = {timerText1, timerText2, timerText3};
  const std::array buttons = {buttonOffer1, buttonOffer2, buttonOffer3};
  // Stays null for a tier outside 1 to 3, in which case all roots are hidden and RefreshTimer
  // skips the text.
  timerText = nullptr;
  for (int tier = 1; tier <= 3; ++tier) {
    const bool shown = tier == viewData.offerType;
    roots[tier - 1]->SetActive(shown);
    // Hidden buttons are cleared as well, so a repeated SetUp neither stacks handlers nor leaves
    // one on the previous tier.
    buttons[tier - 1]->onClick.Clear();
    if (!shown) continue;
    buttons[tier - 1]->onClick.Add(this, &TimeLimitedSpaOfferBadge::OnButtonPressed);
    timerText = timers[tier - 1];
  }
  priorities.clear();
  for (const auto& slot : G::gameConfig->hudPriorityConfig.rightSideHUDPriorities)
    priorities.push_back(slot.tlsOfferPriority);
  // The template names each picture by the event's sprite it shows; a theme without one keeps the template's.
  for (const Ref<Image>& image : themedImages) {
    if (const auto sprite = G::asset->GetWorldSprite(image->Owner()->name)) ::TrySetSprite(image, sprite);
  }
  // Fills the countdown now instead of leaving the template's text until the first second has
  // passed.
  RefreshTimer();
}

void TimeLimitedSpaOfferBadge::OnButtonPressed() { G::uiRoot->ShowSpecialOfferTimeLimitedSpa(); }

void TimeLimitedSpaOfferBadge::OnUpdate() {
  dtBuffer += Frame::DeltaTime();
  if (dtBuffer < 1) return;
  // Subtracting keeps the remainder: a buffer of 1.02 becomes 0.02, so the countdown does not
  // drift as it would with a reset to zero.
  dtBuffer -= 1;
  RefreshTimer();
}

// Once its window has passed the badge puts itself away, before the offer's next tick says so.
void TimeLimitedSpaOfferBadge::RefreshTimer() {
  const DateTime now = G::time->NowDateTime();
  if (now > viewData.endTime) {
    Owner()->SetActive(false);
    return;
  }
  if (timerText) timerText->Write([span = viewData.endTime - now] { return ToPrettySimpleTime(span); });
}
