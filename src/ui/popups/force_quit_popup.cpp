/*
 * Shows a notice whose one button asks the host to quit and leaves the popup up meanwhile.
 */
#include "ui/popups/force_quit_popup.h"

#include "engine/core/class_registry.h"
#include "engine/host/host.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ForceQuitPopup, UIPopup);

void ForceQuitPopup::OnCreated() { btnConfirm->onClick.Add(this, &ForceQuitPopup::OnBtnConfirmClicked); }

void ForceQuitPopup::Setup(ForceQuitPopupState state) {
  // DeleteAccount and DisconnectAccount share the Popup_QuitApp texts; MultipleSession has its
  // own, so its title key becomes Popup_MultipleDevice_Title.
  const std::string prefix = state == ForceQuitPopupState::MultipleSession ? "Popup_MultipleDevice" : "Popup_QuitApp";
  txtTitle->SetCopyKey(prefix + "_Title");
  txtDesc->SetCopyKey(prefix + "_Desc");
  btnConfirm->txt->SetCopyKey(prefix + "_Button");
}

void ForceQuitPopup::OnBtnConfirmClicked() { Host::RequestQuit(); }
