/*
 * Sets the how-to popup's texts by their copy keys, picks the picture of the first step by a
 * config flag and wires the close button, which hides the popup.
 */
#include "events/spa_rush/lo_spa_rush_info_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/ui_extensions.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(LOSpaRushInfoPopup, UIPopup);

void LOSpaRushInfoPopup::Setup() {
  textTitle->SetCopyKey("Popup_NewCustomerFrenzy_HowItWorks_Title");
  textStep1->SetCopyKey("Popup_NewCustomerFrenzy_HowItWorks_Play_Desc");
  textStep2->SetCopyKey("Popup_NewCustomerFrenzy_HowItWorks_Win_Desc");
  textStep3->SetCopyKey("Popup_NewCustomerFrenzy_HowItWorks_Claim_Desc");
  textTapToContinue->SetCopyKey("Popup_NewCustomerFrenzy_HowItWorks_TaptoCont");
  TrySetSprite(imgStep1, G::asset->GetSprite(G::gameConfig->abTestConfig.removeSubLevels
                                                 ? "ui_common_lo_image_howto_1_HideSubLevel"
                                                 : "ui_common_lo_image_howto_1"));
  // Cleared first because Setup may run more than once on the same popup; otherwise two set-ups
  // would make one tap call the handler twice.
  buttonClose->onClick.Clear();
  buttonClose->onClick.Add(this, &LOSpaRushInfoPopup::OnButtonClosePressed);
}

void LOSpaRushInfoPopup::OnButtonClosePressed() {
  // Detached, so the click sounds without waiting for the hide to end.
  Detach(Hide());
  G::audioPlayer->PlayClip(AudioType::default_click);
}
