/*
 * Sets the texts of a simple notice and closes it when either button is pressed.
 */
#include "meta/saga/end_level_popup.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"

REGISTER_CLASS(EndLevelPopup, UIPopup);

void EndLevelPopup::OnCreated() {
  // Both buttons share one handler: confirming does no more than closing.
  buttonClose->onClick.Add(this, &EndLevelPopup::OnButtonClosePressed);
  buttonConfirm->onClick.Add(this, &EndLevelPopup::OnButtonClosePressed);
}

void EndLevelPopup::Setup() {
  textTitle->SetCopyKey("Popup_NewWorld_ComingSoon_Title");
  textDesc->SetCopyKey("Popup_NewWorld_ComingSoon_Desc");
  textButton->SetCopyKey("Popup_NewWorld_ComingSoon_Button");
}

void EndLevelPopup::OnButtonClosePressed() {
  // Hide is detached, so the click sound does not wait until the popup has gone.
  Detach(Hide());
  G::audioPlayer->PlayClip(AudioType::default_click);
}
