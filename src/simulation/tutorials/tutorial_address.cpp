/*
 * Parses tutorial addresses with regular expressions and gives nullopt where the text does not
 * fit.
 */
#include "simulation/tutorials/tutorial_address.h"

#include <regex>

namespace TutorialAddress {

std::optional<UpgradeEntry> UpgradeEntryOf(const std::string& address, std::string_view window) {
  static const std::regex kPattern(R"((ui/\w+)/(station|assistant)/(level|count)/(\d{1,9})/(\d{1,9})$)");
  std::smatch match;
  // The match may begin partway through the address but must reach its end. At most nine digits a
  // number keeps std::stoi within int.
  if (!std::regex_search(address, match, kPattern) || match.str(1) != window) return std::nullopt;
  return UpgradeEntry{match[2] == "assistant", match[3] == "count", std::stoi(match[4]), std::stoi(match[5])};
}

std::optional<int> BoosterOf(const std::string& address) {
  // A single digit is captured, and whatever follows it is ignored.
  static const std::regex kPattern(R"(ui/pre_level_ui/(\d))");
  std::smatch match;
  return std::regex_search(address, match, kPattern) ? std::optional(std::stoi(match[1])) : std::nullopt;
}

bool IsSpaRankPopup(std::string_view address) { return address == "ui/spa_rank" || address == "ui/spa_rank_popup"; }

}  // namespace TutorialAddress
