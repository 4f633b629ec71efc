/*
 * Evaluates arithmetic by recursive descent, straight from the text and without building a tree.
 * Sum calls Product, Product calls Factor and Factor calls Atom, so what binds tighter is worked
 * out deeper down, while brackets and function arguments lead back to Sum. The methods share one
 * view of the text still to be read, which shrinks as symbols are taken from its front.
 */
#include "engine/content/expression.h"

#include <charconv>

#include "engine/core/text.h"

namespace {

struct Parser {
  static constexpr int kMaxDepth = 64;

  std::string_view rest;
  const std::function<double(std::string_view)>& variable;
  int depth = 0;

  // Skips blanks even when the symbol is not there, and Atom relies on that: std::from_chars
  // accepts no blank before a number.
  bool Take(char symbol) {
    rest = Trim(rest);
    if (!rest.starts_with(symbol)) return false;
    rest.remove_prefix(1);
    return true;
  }

  double Sum() {
    for (double value = Product();;) {
      if (Take('+'))
        value += Product();
      else if (Take('-'))
        value -= Product();
      else
        return value;
    }
  }

  double Product() {
    for (double value = Factor();;) {
      if (Take('*'))
        value *= Factor();
      else if (Take('/'))
        value /= Factor();
      else if (Take('%'))
        value = std::fmod(value, Factor());
      else
        return value;
    }
  }

  double Factor() {
    // Nested brackets, function calls and minus signs all recurse through here; without the bound
    // a long row of them would overflow the stack.
    if (++depth > kMaxDepth) throw std::invalid_argument("too many brackets");
    const double value = Take('-') ? -Factor() : Take('(') ? Arguments(1)[0] : Atom();
    --depth;
    return value;
  }

  double Atom() {
    if (Take('$') || (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest[0])))) {
      const auto end =
          std::ranges::find_if(rest, [](unsigned char letter) { return !std::isalnum(letter) && letter != '_'; });
      const std::string_view name(rest.begin(), end);
      rest.remove_prefix(name.size());
      return Take('(') ? Call(name) : variable(name);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc()) throw std::invalid_argument("a number is missing");
    rest.remove_prefix(end - rest.data());
    return value;
  }

  double Call(std::string_view function) {
    if (function == "sin") return std::sin(glm::radians(Arguments(1)[0]));
    if (function == "cos") return std::cos(glm::radians(Arguments(1)[0]));
    if (function == "floor") return std::floor(Arguments(1)[0]);
    if (function == "min") return std::ranges::min(Arguments(2));
    if (function == "max") return std::ranges::max(Arguments(2));
    throw std::invalid_argument(fmt::format("there is no function {}", function));
  }

  std::vector<double> Arguments(size_t count) {
    // Sum needs at least one value, so empty brackets throw, and so does "(1,2)", which is asked
    // for a single value.
    std::vector<double> values{Sum()};
    while (Take(',')) values.push_back(Sum());
    if (!Take(')') || values.size() != count) throw std::invalid_argument("the brackets hold the wrong things");
    return values;
  }
};

}  // namespace

double EvaluateExpression(std::string_view text, const std::function<double(std::string_view)>& variable) {
  Parser parser{text, variable};
  const double value = parser.Sum();
  // Sum stops at the first thing it cannot use: "2 3" gives 2 and leaves "3", which must not pass
  // for a result.
  if (!Trim(parser.rest).empty()) throw std::invalid_argument(fmt::format("\"{}\" is left over", parser.rest));
  return value;
}
