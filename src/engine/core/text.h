// Formats with numbered places, and the few string operations that the standard library lacks.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

struct FormatArgument {
  template <class T>
  FormatArgument(const T& argument) {
    if constexpr (std::is_same_v<T, bool>) {
      value = std::string(argument ? "True" : "False");
    } else if constexpr (std::is_integral_v<T>) {
      value = static_cast<int64_t>(argument);
    } else if constexpr (std::is_floating_point_v<T>) {
      value = argument;
    } else {
      value = fmt::to_string(argument);
    }
  }
  std::variant<int64_t, float, double, std::string> value;
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

// How the language writes a number: "1,234.5" in English and Japanese, "1 234,5" in French, with a no-break space
// between the thousands. Format follows it; the game sets it with the language, and it is English until then. The
// amounts that read the same in every language, as the grouped and short amounts of the shop and the rewards, do not.
struct NumberMarks {
  char decimal = '.';
  std::string_view thousands = ",";
};
void SetNumberMarks(NumberMarks marks);
const NumberMarks& CurrentNumberMarks();
// Puts the language's mark, or the one given, between each group of three of a whole number's digits, sign left out.
std::string GroupThousands(std::string digits);
std::string GroupThousands(std::string digits, std::string_view mark);

// Fills "{0}", "{1:D2}", "{0:N0}", "{0:F1}", "{0:00}" and "{0:0.##}". For texts that are data, such as copy; a place
// without an argument stays as written. Texts written in code use fmt::format.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
  return FormatList(format, std::vector<FormatArgument>{FormatArgument(arguments)...});
}

// Formats as English writes its numbers, "1,234.5", whatever the language: for the amounts that read the same in
// every language.
std::string FormatListInEnglish(std::string_view format, std::span<const FormatArgument> arguments);
template <class... Args>
std::string FormatInEnglish(std::string_view format, const Args&... arguments) {
  return FormatListInEnglish(format, std::vector<FormatArgument>{FormatArgument(arguments)...});
}

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);  // Keeps empty pieces.
std::vector<std::string> Words(std::string_view text);                  // Splits at blanks and commas.
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);  // ASCII letters only, like ToUpper.
std::string ToUpper(std::string_view text);
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);
