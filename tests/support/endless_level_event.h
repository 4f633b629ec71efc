// An endless level event that runs now, as the live-ops schedule starts one, for a test that needs the event in play.
#pragma once

#include <cstdint>
#include <memory>

#include "app/g.h"
#include "data/liveevents/live_event_manager.h"
#include "engine/core/task.h"
#include "events/endless_level/endless_level_manager.h"
#include "framework/time_manager.h"

// It started an hour ago and ends that many hours from now; the game is told of it as by the schedule.
inline void RunEndlessLevelEvent(double hoursLeft = 30) {
  auto event = std::make_shared<LiveEventScheduleConfig>();
  event->liveEventType = "EndlessLevel";
  const int64_t now = G::time->NowUnixTimeStamp();
  event->startTimeInSec = now - 3600;
  event->endTimeInSec = now + static_cast<int64_t>(hoursLeft * 3600);
  G::liveEventManager->activeEndlessLevel = event;
  Detach(G::EndlessLevelManager->CheckEndlessLevelEvent());
}
