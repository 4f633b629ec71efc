/*
 * Takes its three texts from fixed copy keys in Setup, and on a click of its one button starts
 * hiding and plays the close sound, without waiting for the popup to be gone.
 */
#include "ui/popups/compensation_popup.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CompensationPopup, UIPopup);

void CompensationPopup::OnCreated() { btnClose->onClick.Add(this, &CompensationPopup::OnBtnCloseClicked); }

void CompensationPopup::Setup() {
  txtTitle->SetCopyKey("Popup_Compensation_Title");
  txtDesc->SetCopyKey("Popup_Compensation_Desc");
  btnClose->txt->SetCopyKey("Popup_Compensation_Button");
}

void CompensationPopup::OnBtnCloseClicked() {
  Detach(Hide());
  G::audioPlayer->PlayClip(AudioType::close_btn);
}
