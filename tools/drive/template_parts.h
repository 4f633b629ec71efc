// Tells the templates that load on their own from the parts, which other templates use as elements.
// A part may bind to the fields of its user, so it loads only through that user.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class TemplateParts {
 public:
  // Reads what one template names: the tags of its elements, and the words of its other attributes.
  void Collect(std::string_view text);
  // Used as an element somewhere, and never named as something to load.
  bool IsPart(std::string_view name) const { return tags_.contains(name) && !words_.contains(name); }

 private:
  std::set<std::string, std::less<>> tags_, words_;
};

// The window templates of the game's content that load on their own and of which opened says no, by name.
std::vector<std::string> WindowTemplatesNot(const std::function<bool(const std::string&)>& opened);
