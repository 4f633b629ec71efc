/*
 * Formats numbers, fills templates and offers small string tools. FormatList copies a template and
 * hands each {index:pattern} to FillPlace, which picks the argument; FormatValue and FormatNumber
 * then write it in the style that ParseStyle reads from the pattern. The decimal and thousands
 * marks come from one shared setting, unless FormatListInEnglish has switched its thread to
 * English marks. Parsing ignores both and reads a point as the decimal mark.
 */
#include "engine/core/text.h"

#include <charconv>

#include "engine/core/frame.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

NumberMarks marks;
const ResetHook kReset = ResetHook::For(marks);
// English marks in place of the language's while this thread formats in English.
thread_local bool inEnglish = false;

const NumberMarks& Marks() {
  static constexpr NumberMarks kEnglish;
  return inEnglish ? kEnglish : marks;
}

struct NumberStyle {
  size_t minDigits = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

// Needs a pattern that is not empty. D, F and N, in either case, take a digit count, so "D3" pads
// to three digits. Other patterns are read by their zeros: "#,##0.0#" gives at least one whole
// digit, one to two decimals, and grouping.
NumberStyle ParseStyle(std::string_view pattern) {
  constexpr int64_t kMaxPrecision = 20;
  const auto precision = [&](int fallback) {
    return static_cast<int>(std::clamp<int64_t>(ParseInteger(pattern.substr(1)).value_or(fallback), 0, kMaxPrecision));
  };
  switch (std::toupper(static_cast<unsigned char>(pattern[0]))) {
    case 'D': return {.minDigits = static_cast<size_t>(precision(1))};
    case 'F': return {.minDecimals = precision(2), .maxDecimals = precision(2)};
    case 'N': return {.minDecimals = precision(2), .maxDecimals = precision(2), .grouped = true};
  }
  const std::string_view whole = pattern.substr(0, pattern.find('.'));
  // Without a point, whole is the entire pattern, and the min keeps substr from starting past its
  // end, which would throw.
  const std::string_view decimals = pattern.substr(std::min(whole.size() + 1, pattern.size()));
  return {static_cast<size_t>(std::ranges::count(whole, '0')), static_cast<int>(std::ranges::count(decimals, '0')),
          static_cast<int>(decimals.size()), Contains(whole, ",")};
}

// Shown numbers round their halves away from zero, as people expect to read them.
std::string FormatNumber(long double value, const NumberStyle& style) {
  const long double scaled = std::round(std::abs(value) * std::pow(10.0L, style.maxDecimals));
  // The scaled value is cut up as text: 1234.5 with two decimals becomes "123450", then "1234" and
  // "50". The width pads small values, so 0.05 becomes "005" and the whole part is never empty.
  const std::string digits = fmt::format("{:0{}.0f}", scaled, style.maxDecimals + 1);
  std::string whole = digits.substr(0, digits.size() - style.maxDecimals);
  std::string decimals = digits.substr(whole.size());
  while (std::ssize(decimals) > style.minDecimals && decimals.back() == '0') decimals.pop_back();
  if (whole.size() < style.minDigits) whole.insert(0, style.minDigits - whole.size(), '0');
  if (style.grouped) whole = GroupThousands(whole);
  // A value that rounds to zero loses its minus, so -0.001 under "0.00" shows no sign.
  return (value < 0 && scaled > 0 ? "-" : "") + whole + (decimals.empty() ? "" : Marks().decimal + decimals);
}

std::string FormatValue(const FormatArgument& argument, std::string_view pattern) {
  return std::visit(
      [&]<class T>(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
          // Through the shortest text, so that 0.45f rounds as the 0.45 that it stands for.
          if (!pattern.empty()) return FormatNumber(std::stold(fmt::to_string(value)), ParseStyle(pattern));
          if constexpr (std::is_floating_point_v<T>) return Replace(fmt::to_string(value), ".", {&Marks().decimal, 1});
        }
        return fmt::to_string(value);
      },
      argument.value);
}

std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
  const size_t colon = place.find(':');
  const auto index = ParseInteger(place.substr(0, colon));
  // An empty result tells FormatList to leave the place as it stands in the template.
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  return FormatValue(arguments[*index], colon == place.npos ? "" : place.substr(colon + 1));
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  text = Trim(text);
  // from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up all the text, so "12px" gives nothing, and neither does a value out of
  // range for T.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& letter : result) {
    // Moves only the 26 ASCII letters; other bytes, including those of multi-byte UTF-8
    // characters, stay as they are.
    if (letter >= from && letter < from + 26) letter += to - from;
  }
  return result;
}

}  // namespace

void SetNumberMarks(NumberMarks language) { marks = language; }

// Gives the language's marks even while this thread formats in English; Marks is the one that
// switches.
const NumberMarks& CurrentNumberMarks() { return marks; }

std::string GroupThousands(std::string digits) { return GroupThousands(std::move(digits), Marks().thousands); }

std::string GroupThousands(std::string digits, std::string_view mark) {
  // Goes from right to left, so an insertion does not shift the places still to come: "1234567"
  // becomes "1234,567", then "1,234,567". It counts every character as a digit, which is why
  // FormatNumber adds the minus afterwards.
  for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, mark);
  return digits;
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string result;
  while (!format.empty()) {
    if (format.starts_with("{{") || format.starts_with("}}")) {
      // Drops one brace of the pair and lets the lines below copy the other, so "{{0}}" comes out
      // as "{0}".
      format.remove_prefix(1);
    } else if (const size_t end = format[0] == '{' ? format.find('}') : format.npos; end != format.npos) {
      if (const auto filled = FillPlace(format.substr(1, end - 1), arguments)) {
        result += *filled;
        format.remove_prefix(end + 1);
        continue;
      }
    }
    result += format[0];
    format.remove_prefix(1);
  }
  return result;
}

std::string FormatListInEnglish(std::string_view format, std::span<const FormatArgument> arguments) {
  struct InEnglish {
    // Remembers the earlier setting, so nested calls and exceptions both leave the thread as it
    // was.
    bool before = std::exchange(inEnglish, true);
    ~InEnglish() { inEnglish = before; }
  } scope;
  return FormatList(format, arguments);
}

std::string_view Trim(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // For text of blanks alone, find_last_not_of gives npos, and adding 1 wraps it to 0, an empty
  // result.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one piece, so empty text gives one empty string, and "a,,b" keeps its empty
  // middle.
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    letter == separator ? void(pieces.emplace_back()) : pieces.back().push_back(letter);
  }
  return pieces;
}

std::vector<std::string> Words(std::string_view text) {
  constexpr std::string_view kSeparators = " ,\t\r\n";
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(kSeparators); start != text.npos;) {
    const size_t end = text.find_first_of(kSeparators, start);
    // For the last word end may be npos, and substr then stops at the end of the text. Runs of
    // separators yield no empty words, unlike Split.
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSeparators, end);
  }
  return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty from would match at 0 forever, so it leaves the text unchanged. Replacements are not
  // searched again: "aaa" with "aa" turned into "a" gives "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
std::optional<int64_t> ParseInteger(std::string_view text) { return ParseWhole<int64_t>(text); }
std::optional<double> ParseNumber(std::string_view text) { return ParseWhole<double>(text); }
