#include "services/tracking/tracking_data.h"

#include "app/game_version.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"

TrackingData TrackingData::NewTrackingData() {
  TrackingData data{
      .installTime = GetCurrentTime(), .installVersion = GameVersion::bundleVersion, .abTestTreatment = "null"};
  data.GenerateNewSessionID();
  data.SetStartTime();
  return data;
}

int64_t TrackingData::GetCurrentTime() { return WallClock::Now().UnixSeconds(); }

void TrackingData::GenerateNewSessionID() {
  pauseTimestamp = GetCurrentTime();
  sessionID = Random::ReportGuid();
  ++sessionNumber;
}

// Only marks where counting starts again. Adding the time since the last start here would count the hours the game
// was closed or in the background as play, and count once more what the 5 s steps already counted.
void TrackingData::SetStartTime() { startingTime = GetCurrentTime(); }
