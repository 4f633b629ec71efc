/*
 * Trims, shortens and checks short texts; each call works from its arguments alone, apart from an
 * email pattern compiled once.
 */
#include "framework/util/string_extensions.h"

#include <regex>

#include "engine/core/text.h"

bool IsNullOrWhiteSpace(std::string_view text) { return Trim(text).empty(); }

std::optional<std::string> TrimOrNullify(std::string_view text) {
  return IsNullOrWhiteSpace(text) ? std::nullopt : std::optional<std::string>(Trim(text));
}

std::string TruncateLongString(std::string_view str, int maxLength) {
  // In UTF-8 a byte of the form 10xxxxxx continues a character. The loop below counts and stops at
  // first bytes alone, so no character is split: "héllo" cut to 2 keeps three bytes, "hé". A limit
  // of zero or less gives an empty text.
  const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
  size_t end = 0;
  while (end < str.size() && !(startsCharacter(str[end]) && maxLength-- <= 0)) ++end;
  return std::string(str.substr(0, end));
}

bool IsValidEmail(std::string_view text) {
  // No address is longer, and the matcher recurses for each character.
  constexpr size_t kMaxLength = 254;
  static const std::regex kEmail(
      R"(([\w.-]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?))");
  return text.size() <= kMaxLength && std::regex_match(text.begin(), text.end(), kEmail);
}

bool TryParseVersionNumber(std::string_view versionString, int& version) {
  version = -1;
  std::string digitsAndDots(versionString);
  // Dropping everything else lets "v2.5.0-beta" pass as "2.5.0".
  std::erase_if(digitsAndDots, [](char c) { return c != '.' && (c < '0' || c > '9'); });

  std::vector<int64_t> numbers;
  for (const std::string& part : Split(digitsAndDots, '.')) {
    if (const auto number = ParseInteger(part); number && std::in_range<int>(*number)) numbers.push_back(*number);
  }
  if (numbers.size() != 3) return false;
  version = static_cast<int>(numbers[0] * 10'000 + numbers[1] * 1'000 + numbers[2]);
  return true;
}

std::string TrySmallProductId(std::string_view productId) {
  // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole text comes back.
  return std::string(productId.substr(productId.rfind('.') + 1));
}
