/*
 * Shows the news of a version and pays its gift through one button. SetUp reads the reward from
 * the config and arms the button; a press runs ClaimAndClose, which claims, hides the popup and
 * then opens the reward window.
 */
#include "ui/lobby/whats_new_popup.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_display_view.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "meta/saga/saga_map_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(WhatsNewPopup, UIPopup);

namespace {

constexpr float kRewardImageSize = 150;
constexpr float kRewardFontSize = 57;

}  // namespace

void WhatsNewPopup::SetUp() {
  // Arms the popup again; without this, a popup set up a second time would ignore its button.
  claimed = false;
  textTitle->SetCopyKey("Popup_WhatsNew_Title");
  textContent->SetCopyKey("Popup_WhatsNew_Desc");
  textClaim->SetCopyKey("Popup_WhatsNew_Button_Claim");
  // A popup set up again must still claim only once per press.
  buttonClaim->onClick.Clear();
  buttonClaim->onClick.Add(this, &WhatsNewPopup::OnButtonClaimPressed);

  // Kept as a member because ClaimAndClose needs the same currency and amount that the view shows.
  reward = PlayerCurrency(G::gameConfig->generalConfig.whatsNewReward);
  const CurrencyDisplayStyle style{.SagaMapId = G::sagaMapService->sagaMapId,
                                   .displayShape = CurrencyDisplayShape::BelowGlow,
                                   .imageSize = Vec2(kRewardImageSize, kRewardImageSize),
                                   .fontSize = kRewardFontSize,
                                   .fontColor = Color(1, 1, 1, 1),
                                   .fontOffset = Vec2(0, 0),
                                   .fontRectSize = Vec2(100, 40)};
  rewardView->SetupDataOnly(CurrencyDisplayData::AsCurrency(reward, style), false, false);
}

void WhatsNewPopup::OnButtonClaimPressed() {
  // The first press finds false and leaves true behind, so a second press while the popup is
  // hiding returns here. The flag stays set after a failed claim too, until the next SetUp.
  if (std::exchange(claimed, true)) return;
  Detach(ClaimAndClose());
}

Task<> WhatsNewPopup::ClaimAndClose() {
  // Frozen before the claim, so that the shown balance does not change while the popup is still
  // open.
  G::currencyTweens->FreezeDisplayValue(reward.type, true);
  const bool success = G::ClaimWhatsNewReward();
  // The gift is in the save now; the mark must go with it, or a game closed before the lobby moves on pays twice.
  if (success) G::userData->isWhatsNewTarget = false;
  co_await Hide();
  if (success) {
    F::OpenGenericRewardWindow({PlayerCurrencyContainer{.Items = {reward}}}, false);
  } else {
    // No reward window follows a failed claim, so the freeze set above is lifted here.
    G::currencyTweens->FreezeDisplayValue(reward.type, false);
  }
}
