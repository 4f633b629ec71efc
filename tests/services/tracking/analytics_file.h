// Reads back what the desktop analytics kits wrote: every line of analytics.jsonl, in order.
#pragma once

#include <fstream>
#include <vector>

#include "engine/core/json.h"
#include "platform/sdk/analytics_sink.h"

inline std::vector<Json> ReadAnalytics() {
  AnalyticsSink::Flush();
  std::vector<Json> lines;
  std::ifstream file(AnalyticsSink::FilePath());
  for (std::string line; std::getline(file, line);) {
    if (auto json = Json::Parse(line)) lines.push_back(std::move(*json));
  }
  return lines;
}

// The lines of one kit's event, such as ("publisher", "mission_started").
inline std::vector<Json> EventsNamed(const std::vector<Json>& lines, std::string_view kit, std::string_view event) {
  std::vector<Json> found;
  for (const Json& line : lines) {
    if (line["kit"].AsString() == kit && line["event"].AsString() == event) found.push_back(line);
  }
  return found;
}

// The width that the kit was given for a typed number: "i32", "i64", "f32" or "f64"; empty for anything else.
inline std::string WidthOf(const Json& value) {
  if (!value.IsMap() || value.AsMembers().size() != 1) return "";
  const std::string& key = value.AsMembers().front().first;
  return key == "i32" || key == "i64" || key == "f32" || key == "f64" ? key : "";
}
