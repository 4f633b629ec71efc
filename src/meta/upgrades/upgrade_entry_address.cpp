/*
 * Finds the window's name in a tutorial's address and reads the rest against one strict pattern,
 * giving none for whatever does not fit.
 */
#include "meta/upgrades/upgrade_entry_address.h"

#include <limits>
#include <regex>

namespace {

std::optional<int> ParseInt(const std::string& text) {
  try {
    size_t used = 0;
    const long long value = std::stoll(text, &used);
    // The digits may fit a long long and still not an int: 3000000000 is parsed but gives none. A
    // longer number makes stoll throw, with the same result.
    if (used != text.size() || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return static_cast<int>(value);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<UpgradeEntryAddress> UpgradeEntryAddress::Parse(const std::string& window, const std::string& address) {
  static const std::regex entry(R"(/(station|assistant)/(level|count)/(\d+)/(\d+)$)");
  // The window's name may stand after other text; its first occurrence counts.
  const size_t start = address.find(window);
  if (start == std::string::npos) return std::nullopt;
  const std::string rest = address.substr(start + window.size());
  std::smatch match;
  if (!std::regex_match(rest, match, entry)) return std::nullopt;
  const auto entity = ParseInt(match[3].str());
  const auto level = ParseInt(match[4].str());
  if (!entity || !level) return std::nullopt;
  return UpgradeEntryAddress{
      .station = match[1].str() == "station",
      .UpgradeType = match[2].str() == "level" ? UpgradeType::IncreaseLevel : UpgradeType::IncreaseCount,
      .EntityType = *entity,
      .Level = *level};
}
