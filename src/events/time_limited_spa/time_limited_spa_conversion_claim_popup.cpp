/*
 * Writes the claim window's texts, sets the event coin's picture and passes the converted rewards
 * to ShowRewards.
 */
#include "events/time_limited_spa/time_limited_spa_conversion_claim_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TimeLimitedSpaConversionClaimPopup, SagaMapChestClaim);

Task<> TimeLimitedSpaConversionClaimPopup::SetUp(std::vector<CurrencyDisplayData> currencies) {
  const auto copy = [](std::string_view key) { return Zoq::Copy()->GetCopy(key); };
  TrySetText(txtTitle, copy("Popup_TLS_General1_ExtraBonus_Title"));
  TrySetText(txtDesc, copy("Popup_TLS_General1_ExtraBonus_Desc"));
  TrySetText(claimButton->txt, copy("Popup_Chest_Button_Claim"));
  if (imgCoinsTLS) ::TrySetSprite(Ref<Image>(imgCoinsTLS), G::asset->GetWorldSprite("TLS_currency_coins_0_1"));
  ShowRewards(currencies);
  // Nothing is awaited above; this statement makes the function a coroutine, so that it can give
  // back a Task like the set-ups that do wait.
  co_return;
}
