/*
 * Opens the short or the full calendar through one shared routine, which fills the window before
 * showing it, and guards claims.
 */
#include "events/daily_calendar/daily_calendar_handler.h"

#include "app/g.h"
#include "events/daily_calendar/daily_calendar_service.h"
#include "events/daily_calendar/daily_calendar_window.h"
#include "ui/hub/ui_root.h"

bool DailyCalendarHandler::CanShowInitial() const {
  return G::dailyCalendarService->IsUnlocked() && G::dailyCalendarService->ClaimAvailable();
}

namespace {

// The hub lives as long as the game, so its slot may be passed by address.
Task<> Open(AddressableUI<DailyCalendarWindow>* slot, bool isShort) {
  const auto window = slot->GetWindow();
  if (!window) co_return;
  co_await window->SetUp(isShort);
  // Checked a second time because the window may have gone while SetUp was awaited.
  if (window) Detach(window->Show());
}

}  // namespace

Task<> DailyCalendarHandler::OpenShortDailyCalendar() { return Open(&G::uiRoot->DailyShortCalendarWindow, true); }

Task<> DailyCalendarHandler::OpenFullDailyCalendar() { return Open(&G::uiRoot->DailyCalendarWindow, false); }

bool DailyCalendarHandler::TryClaimEntry(int id, const std::function<void()>& afterClaim) {
  // Claim itself does not look at the entry's state, so this test is what stops a second claim on
  // the same day.
  if (G::dailyCalendarService->GetDailyEntryState(id) != DailyEntryState::Claimable) return false;
  G::dailyCalendarService->Claim(id, afterClaim);
  return true;
}
