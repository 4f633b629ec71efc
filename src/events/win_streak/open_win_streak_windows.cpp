// The window hub's openers of the win streak's and the win-streak buff's windows.
#include "app/g.h"
#include "events/win_streak/in_game_buff_popup.h"
#include "events/win_streak/lo_win_streak_buff_info_popup.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_buff_popup.h"
#include "events/win_streak/lo_win_streak_confirmation_popup.h"
#include "events/win_streak/lo_win_streak_grand_prize_popup.h"
#include "events/win_streak/lo_win_streak_info_popup.h"
#include "events/win_streak/lo_win_streak_milestone_reached_popup.h"
#include "events/win_streak/lo_win_streak_popup.h"
#include "events/win_streak/lo_win_streak_regular_prize_popup.h"
#include "events/win_streak/lo_win_streak_start_end_popup.h"
#include "ui/hub/ui_root.h"

// The task ends when the popup's Show does, so a caller may await it or detach it, as the start
// popup's close button does. Setup comes first because it passes in whether the intro is to show.
Task<> UIRoot::ShowLOWinStreakPopup(bool showIntro) {
  const auto popup = loWinStreakPopup.GetWindow();
  popup->Setup(showIntro);
  co_await popup->Show();
}

Task<> UIRoot::ShowLOWinStreakMilestoneReachedPopup() {
  const auto popup = loWinStreakMilestoneReachedPopup.GetWindow();
  popup->Setup();
  co_await popup->Show();
}

// Show is detached, so the caller gets control back at once and cannot tell from here when the
// popup has opened.
void UIRoot::ShowLOWinStreakConfirmationPopup() {
  const auto popup = lowWinStreakConfirmationPopup.GetWindow();
  popup->Setup();
  Detach(popup->Show());
}

void UIRoot::ShowLOWinStreakGrandPrizePopup(const std::vector<PlayerCurrencyContainer>& rewardDatas) {
  const auto popup = loWinStreakGrandPrizePopup.GetWindow();
  popup->SetUp(rewardDatas);
  Detach(popup->Show());
}

// SetUp must come before Show: it builds the hidden reward views that the reveal started by Show
// then fades in one after another.
void UIRoot::ShowLOWinStreakRegularPrizePopup(const std::vector<PlayerCurrencyContainer>& rewardDatas) {
  const auto popup = loWinStreakRegularPrizePopup.GetWindow();
  popup->SetUp(rewardDatas);
  Detach(popup->Show());
}

// The mode passed here also decides what closing does, since the popup keeps it until its next
// Setup.
void UIRoot::ShowLOWinStreakStartEndPopup(LOWinStreakPopupMode mode) {
  const auto popup = loWinStreakStartEndPopup.GetWindow();
  popup->Setup(mode);
  Detach(popup->Show());
}

void UIRoot::ShowLOWinStreakInfoPopup() {
  const auto popup = loWinStreakInfoPopup.GetWindow();
  popup->Setup();
  Detach(popup->Show());
}

Task<> UIRoot::ShowLOWinStreakBuffPopup(bool showIntro, bool showPlayButton) {
  // Checked before the window is fetched, so an unavailable buff event opens nothing and the
  // awaiting caller simply carries on.
  if (!G::loWinStreakBuffManager->IsLiveOpsAvailable()) co_return;
  const auto popup = loWinStreakBuffPopup.GetWindow();
  popup->Setup(showIntro, showPlayButton);
  co_await popup->Show();
}

void UIRoot::ShowLOWinStreakBuffInfoPopup() {
  const auto popup = LOWinStreakBuffInfoPopup.GetWindow();
  popup->Setup();
  Detach(popup->Show());
}
