// Reads the numbers out of the addresses by which tutorials name interface elements.
#pragma once

#include <optional>
#include <string>

namespace TutorialAddress {

inline constexpr std::string_view kUpgradeWindow = "ui/upgrade_window";
inline constexpr std::string_view kPreLevel = "ui/pre_level_ui";
inline constexpr std::string_view kMapLevel = "ui/lobby/map/location";

struct UpgradeEntry {
  bool isAssistant = false;  // Else a station.
  bool isCount = false;      // Else a level.
  int entityType = 0;
  int level = 0;
};

// Of "<window>/station/level/4/0".
std::optional<UpgradeEntry> UpgradeEntryOf(const std::string& address, std::string_view window);
// The Boost of "ui/pre_level_ui/3".
std::optional<int> BoosterOf(const std::string& address);
// The spa rank popup is asked to open at the one name and asked whether it is open at the other: it answers to both,
// so that a step waiting for it to open or to close ends when it should.
bool IsSpaRankPopup(std::string_view address);

}  // namespace TutorialAddress
