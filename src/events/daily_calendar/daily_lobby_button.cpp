/*
 * Keeps the lobby's calendar button in step with the calendar service. OnStart binds the click and
 * refreshes at once; OnUpdate adds up frame time and refreshes about once a second. Each refresh
 * asks the service again, so no answer is kept here.
 */
#include "events/daily_calendar/daily_lobby_button.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "events/daily_calendar/daily_calendar_handler.h"
#include "events/daily_calendar/daily_calendar_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(DailyLobbyButton, Component);

namespace {

constexpr float kCheckSeconds = 1;

}  // namespace

void DailyLobbyButton::OnStart() {
  Init();
  Refresh();
}

void DailyLobbyButton::OnUpdate() {
  sinceCheck += Frame::DeltaTime();
  if (sinceCheck < kCheckSeconds) return;
  // Starting from zero drops the overshoot: after 1.3 seconds there is one refresh and the count
  // begins afresh.
  sinceCheck = 0;
  Refresh();
}

// A player below the calendar's level does not see its button at all.
void DailyLobbyButton::Refresh() {
  button->Owner()->SetActive(G::dailyCalendarService->IsUnlocked());
  ToggleClaimable();
}

void DailyLobbyButton::Init() {
  button->onClick.Add(this, [] { Detach(G::dailyCalendarHandler->OpenShortDailyCalendar()); });
}

void DailyLobbyButton::ToggleClaimable() {
  const bool waiting = G::dailyCalendarService->ClaimAvailable();
  rootGlow->SetActive(waiting);
  rootRay->SetActive(waiting);
  rootNotif->SetActive(waiting);
}
