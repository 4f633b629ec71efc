/*
 * Sets the claim texts and hands the tier's rewards to ShowRewards; it never suspends, so the
 * popup is filled by the time the caller goes on to show it.
 */
#include "offers/chained_offer/chained_offer_purchase_popup.h"

#include "commerce/currency/currency_display_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"

REGISTER_CLASS(ChainedOfferPurchasePopup, CurrencyClaimPopup);

// A tier's rewards are shown as the tier lists them.
Task<> ChainedOfferPurchasePopup::ShowPurchases(std::vector<CurrencyDisplayData> rewards) {
  txtTitle->SetCopyKey("Popup_ChainedOffer_ClaimReward_Title");
  txtDesc->SetCopyKey("Popup_ChainedOffer_ClaimReward_Desc");
  txtClaim->SetCopyKey("Popup_ChainedOffer_ClaimReward_Button_Claim");
  ShowRewards(rewards);
  co_return;
}
