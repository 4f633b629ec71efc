/*
 * Fills an infographic popup with its texts and first picture, and closes it on a button press.
 * OnCreated wires the button, while Setup only sets content and so can run again for a later
 * opening.
 */
#include "meta/saga/spa_rank_info_popup.h"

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

REGISTER_CLASS(SpaRankInfoPopup, UIPopup);

void SpaRankInfoPopup::OnCreated() { buttonClose->onClick.Add(this, &SpaRankInfoPopup::OnButtonClosePressed); }

void SpaRankInfoPopup::Setup() {
  txtTitle->SetCopyKey("Popup_SpaRating_Infographic_Title");
  txtDesc->SetCopyKey("Popup_SpaRating_Infographic_Desc");
  txtStep1->SetCopyKey("Popup_SpaRating_Infographic_Desc_Level");
  txtStep2->SetCopyKey("Popup_SpaRating_Infographic_Desc_Badge");
  txtStep3->SetCopyKey("Popup_SpaRating_Infographic_Desc_VIP");
  txtTapToContinue->SetCopyKey("Popup_SpaRating_Infographic_Desc_TaptoContinue");
  // Only the first step's picture depends on the config: with removeSubLevels set, the variant
  // ending in HideSubLevel is taken.
  TrySetSprite(imgStep1, G::asset->GetSprite(G::gameConfig->abTestConfig.removeSubLevels
                                                 ? "ui_common_lo_image_howto_1_HideSubLevel"
                                                 : "ui_common_lo_image_howto_1"));
}

void SpaRankInfoPopup::OnButtonClosePressed() {
  // Hiding is detached, so the click sounds as the popup starts to close, not after it has closed.
  Detach(Hide());
  G::audioPlayer->PlayClip(AudioType::default_click);
}
