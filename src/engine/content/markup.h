// The XML of an asset, with its parameters, loops and conditions worked out and the templates that it uses put in
// place.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

class Bundle;

struct MarkupError : std::runtime_error {
  MarkupError(const std::string& where, const std::string& problem) : runtime_error(where + ": " + problem) {}
};

struct Markup {
  struct Attribute {
    std::string name;
    std::string value;
    std::string where;
  };

  std::string tag;
  std::string where;  // "content/shop/shop.xml:12"
  std::string defaultName;
  std::vector<Attribute> attributes;
  std::vector<Markup> children;

  // A template comes back as a "Template" element with its root as the one child. Throws MarkupError.
  static Markup Expand(Bundle& bundle, std::string_view assetName);

  const Attribute* Find(std::string_view name) const;
  std::string ValueOf(std::string_view name) const;
};
