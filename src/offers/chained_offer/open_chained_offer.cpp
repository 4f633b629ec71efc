// UIRoot's openers of the offer windows.
#include "app/g.h"
#include "commerce/currency/currency_display_data.h"
#include "offers/chained_offer/chained_offer_purchase_popup.h"
#include "ui/hub/ui_root.h"

// Fills the window before showing it. Without a window nothing happens, and the window is checked
// again after the await before Show.
Task<> UIRoot::ShowChainedOfferPurchasePopup(std::vector<CurrencyDisplayData> rewards) {
  const Ref<ChainedOfferPurchasePopup> popup = chainedOfferPurchasePopup.GetWindow();
  if (!popup) co_return;
  co_await popup->ShowPurchases(std::move(rewards));
  if (popup->IsAlive()) Detach(popup->Show());
}
