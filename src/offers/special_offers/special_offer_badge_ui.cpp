/*
 * Fills a lobby offer button from its view data: the title, the countdown and one priority per
 * right-side slot, chosen by the offer's theme. After SetUp, only the countdown changes, redrawn
 * by the inline OnUpdate.
 */
#include "offers/special_offers/special_offer_badge_ui.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "offers/offer_view_data.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpecialOfferBadgeUI, HUDView);

namespace {

// The slot priority of each theme that competes for the right column; any other theme takes no slot.
int PriorityOf(const HUDPriorityRightWrapper& slot, std::string_view theme) {
  if (theme == "wellness") return slot.specialOfferWellnessPriority;
  if (theme == "luxury") return slot.specialOfferLuxuryPriority;
  if (theme == "newstarter") return slot.newStarterOfferPriority;
  return 0;
}

}  // namespace

void SpecialOfferBadgeUI::SetUp(const OfferBadgeData& viewData) {
  if (title) title->SetCopyKey("HUD_IAP_Sale");
  countdown.expireTime = viewData.ExpireTime;
  hideTimer->SetActive(viewData.ShowDuration);
  countdown.Update(timer);
  // A repeated SetUp would otherwise append a second set. Entries follow the order of the
  // configured slots: a luxury offer facing luxury priorities 3 and 5 gets {3, 5}.
  priorities.clear();
  for (const auto& slot : G::gameConfig->hudPriorityConfig.rightSideHUDPriorities) {
    priorities.push_back(PriorityOf(slot, viewData.Theme));
  }
}
