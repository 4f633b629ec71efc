/*
 * Puts a yes or no question before the claim of a win-streak prize and passes the answer on. Yes
 * claims through the win-streak manager, which also ends the event; no brings back the milestone
 * window. Setup replaces the button handlers, so repeated set-ups do not stack them.
 */
#include "events/win_streak/lo_win_streak_confirmation_popup.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(LOWinStreakConfirmationPopup, UIPopup);

void LOWinStreakConfirmationPopup::Setup() {
  const auto copy = [](std::string_view key) { return Zoq::Copy()->GetCopy(key); };
  textTitle->SetText(copy("Popup_WinStreakNew_Selection_Confirmation_Title"));
  textDesc->SetText(copy("Popup_WinStreakNew_Selection_Confirmation_Desc"));
  textYesButton->SetText(copy("Popup_WinStreakNew_Selection_Confirmation_Button_Sure"));
  textNoButton->SetText(copy("Popup_WinStreakNew_Selection_Confirmation_Button_Cancel"));
  buttonYes->onClick.Clear();
  buttonYes->onClick.Add(this, &LOWinStreakConfirmationPopup::OnButtonYesPressed);
  buttonNo->onClick.Clear();
  buttonNo->onClick.Add(this, &LOWinStreakConfirmationPopup::OnButtonNoPressed);
}

// The claim does not wait for the window to close. A second press during the closing finds the
// reward already claimed, and the manager's own check turns it away.
void LOWinStreakConfirmationPopup::OnButtonYesPressed() {
  Detach(Hide());
  G::loWinStreakManager->ClaimMilestoneReward();
  G::audioPlayer->PlayClip(AudioType::chainedoffer_newitem_special);
}

void LOWinStreakConfirmationPopup::OnButtonNoPressed() {
  Detach(Hide());
  Detach(G::uiRoot->ShowLOWinStreakMilestoneReachedPopup());
}
