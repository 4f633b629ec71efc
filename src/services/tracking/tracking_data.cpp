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

void TrackingData::SetStartTime() {
  const int64_t now = GetCurrentTime();
  if (startingTime != 0) playTimeTotalInSeconds += now - startingTime;
  startingTime = now;
}
