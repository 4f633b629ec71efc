/*
 * Fills and opens the popup that lists what a sale gave. UIRoot::ShowScheduledOfferPurchasePopup
 * fetches the window, waits for ShowPurchases to set the texts and the merged rewards, and only
 * then shows it, so that it opens already filled.
 */
#include "offers/scheduled_offers/scheduled_offer_purchase_popup.h"

#include "app/g.h"
#include "commerce/currency/currency_display_data.h"
#include "data/liveevents/live_event_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/hub/ui_root.h"

REGISTER_CLASS(ScheduledOfferPurchasePopup, CurrencyClaimPopup);

std::vector<CurrencyDisplayData> ScheduledOfferPurchasePopup::Merge(const std::vector<CurrencyDisplayData>& rewards) {
  std::vector<CurrencyDisplayData> merged;
  for (const CurrencyDisplayData& reward : rewards) {
    // Two boosters of different kinds share a type but not an id, and stay apart.
    const auto same = std::ranges::find_if(merged, [&](const CurrencyDisplayData& entry) {
      return entry.Currency.type == reward.Currency.type && entry.Currency.id == reward.Currency.id;
    });
    if (same == merged.end()) {
      merged.push_back(reward);
      continue;
    }
    // Both amounts have to grow together. Two rewards of the same type and id with counts 100 and
    // 50 become one entry of 150, at the place of the first.
    same->Currency.count += reward.Currency.count;
    same->Count += reward.Count;
  }
  return merged;
}

Task<> ScheduledOfferPurchasePopup::ShowPurchases(ScheduledOfferType scheduledOfferType,
                                                  std::vector<CurrencyDisplayData> rewards) {
  const LiveEventManager& events = *G::liveEventManager;
  std::string theme = DEFAULT_THEME;
  // The default theme stays when the sale is no longer active or has no config, so the title can
  // still be looked up.
  if (events.IsOfferActive(scheduledOfferType)) {
    if (const auto config = events.GetScheduledOfferConfig(scheduledOfferType)) theme = config->themeId;
  }
  txtTitle->SetText(events.GetOfferTitle(scheduledOfferType, theme));
  txtDesc->SetCopyKey("Popup_IAP_Purchase_Success_Desc");
  txtClaim->SetCopyKey("Popup_IAP_Purchase_Success_Button");
  ShowRewards(Merge(rewards));
  co_return;
}

Task<> UIRoot::ShowScheduledOfferPurchasePopup(ScheduledOfferType scheduledOfferType,
                                               std::vector<CurrencyDisplayData> rewards) {
  const auto popup = scheduledOfferPurchasePopup.GetWindow();
  co_await popup->ShowPurchases(scheduledOfferType, std::move(rewards));
  // Show runs detached, so the caller's task ends without waiting for the player to close the
  // popup.
  if (popup->IsAlive()) Detach(popup->Show());
}
