// Checks and trims for the small texts that players type and servers send.
#pragma once

#include <optional>
#include <string>

inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
bool IsNullOrWhiteSpace(std::string_view text);
std::optional<std::string> TrimOrNullify(std::string_view text);
// Counts characters, not bytes.
std::string TruncateLongString(std::string_view str, int maxLength);
bool IsValidEmail(std::string_view text);

// "2.5.0" is 25000. Anything but three numbers gives false and -1.
bool TryParseVersionNumber(std::string_view versionString, int& version);
// What follows the last dot.
std::string TrySmallProductId(std::string_view productId);
