// Where the desktop stand-ins of the analytics, attribution and event kits deliver what a phone would upload: one JSON
// object a line in analytics.jsonl in the data folder, so that a developer or a test can read every event back.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/json.h"

namespace AnalyticsSink {

// Lines wait in memory and reach the file on Flush, or once this much real time has passed since the last write to
// it, so an event costs the frame no disk access.
inline constexpr double kFlushIntervalSeconds = 10;

// Adds "kit" (which stand-in sent it) and "time" (Unix seconds by the device clock) in front of the fields.
void Write(std::string_view kit, Json fields);
// Appends what waits to the file. The game calls it when it goes to the background, and the platform at shutdown.
void Flush();
std::filesystem::path FilePath();

}  // namespace AnalyticsSink
