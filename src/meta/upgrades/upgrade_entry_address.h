// How a tutorial names an entry of an upgrade list: "<window>/station/level/4/2" is the level 2 of the station type 4,
// and "assistant" and "count" name the other tab and the other kind of upgrade.
#pragma once

#include <optional>
#include <string>

#include "meta/upgrades/upgrade_entry_view_data.h"

struct UpgradeEntryAddress {
  bool station = true;  // Else the assistants' tab.
  ::UpgradeType UpgradeType = ::UpgradeType::None;
  int EntityType = 0;
  int Level = 0;

  // What follows the window's own address, which must end the address; none when it names no entry.
  static std::optional<UpgradeEntryAddress> Parse(const std::string& window, const std::string& address);
};
