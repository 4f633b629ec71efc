// The window hub's openers of the event spa's windows.
#include "app/g.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/special_offer_time_limited_spa_popup.h"
#include "events/time_limited_spa/time_limited_spa_daily_income_popup.h"
#include "events/time_limited_spa/time_limited_spa_info_popup.h"
#include "events/time_limited_spa/time_limited_spa_intro_popup.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_pre_level_popup.h"
#include "events/time_limited_spa/time_limited_spa_retry_popup.h"
#include "ui/hub/ui_root.h"

// Waits for SetUp before starting Show, so the window does not open on unfinished contents. Show
// is detached, so this task can end while the window is still showing.
Task<> UIRoot::OpenTLSPreLevelPopup(const PrelevelViewData& viewData, Action onPlayCallback, Action onCloseCallback) {
  const auto popup = timeLimitedSpaPreLevelPopup.GetWindow();
  if (!popup) co_return;
  co_await popup->SetUp(viewData, std::move(onPlayCallback), std::move(onCloseCallback));
  Detach(popup->Show());
}

// Takes no view data or callbacks; ReshowSetup has to finish before the window is shown again.
Task<> UIRoot::ReopenTLSPreLevelPopup() {
  const auto popup = timeLimitedSpaPreLevelPopup.GetWindow();
  if (!popup) co_return;
  co_await popup->ReshowSetup();
  Detach(popup->Show());
}

void UIRoot::OpenTLSIntroPopup(TimeLimitedSpaIntroState state) {
  const auto popup = timeLimitedSpaIntroPopup.GetWindow();
  if (!popup) return;
  popup->Setup(state);
  Detach(popup->Show());
}

void UIRoot::ShowTLSInfoPopup() {
  const auto popup = timeLimitedSpaInfoPopup.GetWindow();
  if (!popup) return;
  popup->Setup();
  Detach(popup->Show());
}

void UIRoot::ShowTLSRetryPopup() {
  const auto popup = timeLimitedSpaRetryPopup.GetWindow();
  if (!popup) return;
  popup->Setup();
  Detach(popup->Show());
}

// The window keeps onClick and calls it after a successful claim, not when the player just closes
// it.
void UIRoot::ShowTLSDailyIncomePopup(Action onClick) {
  const auto popup = timeLimitedSpaDailyIncomePopup.GetWindow();
  if (!popup) return;
  popup->Setup(std::move(onClick));
  Detach(popup->Show());
}

// Each tier has a window of its own; the first tier before any and the end after every tier have none.
bool UIRoot::ShowSpecialOfferTimeLimitedSpa() {
  AddressableUI<SpecialOfferTimeLimitedSpaPopup>* slots[] = {&tlsOfferPopup1, &tlsOfferPopup2, &tlsOfferPopup3};
  const int tier = TimeLimitedSpaManager::OfferData().tier;
  // Guards the index below: tier 2 takes slots[1], while tier 0 or 4 would fall outside the array.
  if (tier < 1 || tier > 3) return false;
  const auto popup = slots[tier - 1]->GetWindow();
  // False here too, so true means that a window was really set up and its showing started.
  if (!popup) return false;
  popup->Setup(false);
  Detach(popup->Show());
  return true;
}
