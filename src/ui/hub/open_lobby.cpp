// Opens the map, lobby and system windows.
#include "app/g.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "meta/saga/end_level_popup.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/whats_new_popup.h"
#include "ui/popups/compensation_popup.h"
#include "ui/popups/force_quit_popup.h"
#include "ui/popups/generic_popup.h"
#include "ui/popups/load_data_popup.h"

// The server's data is shared, so it stays alive with the popup for as long as that holds it,
// after this call has returned.
void UIRoot::OpenLoadDataPopup(const CloudSaveSnapshot& localSnapshot, const CloudSaveSnapshot& serverSnapshot,
                               std::shared_ptr<CloudSaveData> serverData) {
  const auto popup = LoadDataPopup.GetWindow();
  popup->SetUp(localSnapshot, serverSnapshot, std::move(serverData));
  Detach(popup->Show());
}

// The popup is handed back while its Show may still be running, so whatever the caller sets on it
// comes after SetUp and after Show has been called.
Ref<GenericPopup> UIRoot::OpenGenericPopup() {
  const auto popup = GenericPopup.GetWindow();
  popup->SetUp();
  Detach(popup->Show());
  return popup;
}

void UIRoot::ShowForceQuitPopup(ForceQuitPopupState state) {
  const auto popup = forceQuitPopup.GetWindow();
  popup->Setup(state);
  Detach(popup->Show());
}

void UIRoot::ShowCompensationPopup() {
  const auto popup = compensationPopup.GetWindow();
  popup->Setup();
  Detach(popup->Show());
}

void UIRoot::ShowWhatsNewPopup() {
  const auto popup = whatsNewPopup.GetWindow();
  popup->SetUp();
  // Played as the popup is about to show, since Show is detached and nothing here waits for its
  // opening.
  G::audioPlayer->PlayClip(AudioType::SFX_whatsnew_popup);
  Detach(popup->Show());
}

// Set up afresh at each call, before Show.
void UIRoot::ShowEndLevelPopup() {
  const auto window = endLevelPopup.GetWindow();
  window->Setup();
  Detach(window->Show());
}
