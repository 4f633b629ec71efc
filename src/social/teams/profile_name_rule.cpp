/*
 * Walks a UTF-8 name one code point at a time, either to count its UTF-16 units or to test that
 * each character is allowed. Both walks use NextCodePoint, which moves on by at least one byte
 * even over broken text, so they end on any input.
 */
#include "social/teams/profile_name_rule.h"

#include <cwctype>
#include <locale>

namespace ProfileNameRule {
namespace {

constexpr char32_t kNotACharacter = 0xFFFD;
// From here on a character takes two UTF-16 units, a surrogate pair.
constexpr char32_t kFirstAstral = 0x10000;

// Decodes one character and moves past it; a broken sequence reads as a character that is no letter.
char32_t NextCodePoint(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  // The high bits of the lead byte tell how many bytes follow: 0xC3 gives 1, 0xE2 gives 2, 0xF0
  // gives 3. A continuation byte in the lead's place, such as 0x80, gives -1.
  int extra = lead < 0x80 ? 0 : lead >> 5 == 0x6 ? 1 : lead >> 4 == 0xE ? 2 : lead >> 3 == 0x1E ? 3 : -1;
  if (extra < 0) return kNotACharacter;
  // Keeps only the lead's share of the code. For 0xC3 0xA9 the mask is 0x1F, which leaves 3; the
  // loop then makes 3 << 6 | 0x29, or 0xE9, the letter é.
  char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // The byte that does not fit is left unread, so the next call takes it as a lead of its own.
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) >> 6) != 0x2) return kNotACharacter;
    code = code << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return code;
}

bool IsCombiningMark(char32_t code) {
  return (code >= 0x0300 && code <= 0x036F) || (code >= 0x0483 && code <= 0x0489) ||
         (code >= 0x0591 && code <= 0x05BD) || (code >= 0x064B && code <= 0x065F) ||
         (code >= 0x0900 && code <= 0x0903) || (code >= 0x093A && code <= 0x094F) ||
         (code >= 0x0E31 && code <= 0x0E3A) || (code >= 0x0E47 && code <= 0x0E4E) ||
         (code >= 0x1AB0 && code <= 0x1AFF) || (code >= 0x1DC0 && code <= 0x1DFF) ||
         (code >= 0x20D0 && code <= 0x20FF) || (code >= 0x3099 && code <= 0x309A) || (code >= 0xFE20 && code <= 0xFE2F);
}

bool IsConnector(char32_t code) {
  return code == U'_' || code == 0x203F || code == 0x2040 || code == 0x2054 || code == 0xFE33 || code == 0xFE34 ||
         (code >= 0xFE4D && code <= 0xFE4F) || code == 0xFF3F;
}

// The C library's tables know the letters and digits of every script.
bool IsLetterOrDigit(char32_t code) {
  // Looked up once and kept. Where the system has no such locale, the classic one stands in and no
  // exception leaves here.
  static const std::locale unicode = [] {
    try {
      return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return std::isalnum(static_cast<wchar_t>(code), unicode);
}

}  // namespace

int Utf16Length(std::string_view utf8) {
  int units = 0;
  // An é is two bytes but counts 1; the emoji U+1F600 is four bytes and counts 2.
  for (size_t at = 0; at < utf8.size();) units += NextCodePoint(utf8, at) >= kFirstAstral ? 2 : 1;
  return units;
}

bool IsWordOnly(std::string_view utf8) {
  // The loop finds nothing wrong with an empty name, so it has to be refused here.
  if (utf8.empty()) return false;
  for (size_t at = 0; at < utf8.size();) {
    const char32_t code = NextCodePoint(utf8, at);
    if (code == kNotACharacter || !(IsLetterOrDigit(code) || IsCombiningMark(code) || IsConnector(code))) return false;
  }
  return true;
}

}  // namespace ProfileNameRule
