// The XML of an asset, with its parameters, loops and conditions worked out and the templates that it uses put in
// place.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class Bundle;

struct MarkupError : std::runtime_error {
  MarkupError(const std::string& where, const std::string& problem) : runtime_error(where + ": " + problem) {}
};

// Where an element was written: "content/shop/shop.xml:12". Every attribute and every copy of a template carries it,
// and a template used sixty times on a page is copied sixty times, so the text is shared rather than copied.
class SourcePlace {
 public:
  SourcePlace() = default;
  SourcePlace(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
  operator const std::string&() const { return text_ ? *text_ : kNowhere; }
  bool empty() const { return !text_ || text_->empty(); }

 private:
  static inline const std::string kNowhere;
  std::shared_ptr<const std::string> text_;
};

struct Markup {
  struct Attribute {
    std::string name;
    std::string value;
    SourcePlace where;
  };

  std::string tag;
  SourcePlace where;
  std::string defaultName;
  std::vector<Attribute> attributes;
  std::vector<Markup> children;

  // A template comes back as a "Template" element with its root as the one child. Throws MarkupError. The asset's
  // text, when the caller has it in hand, is not read from the bundle again.
  static Markup Expand(Bundle& bundle, std::string_view assetName, const std::string* text = nullptr);

  const Attribute* Find(std::string_view name) const;
  // The empty text when there is no such attribute.
  const std::string& ValueOf(std::string_view name) const;
};
