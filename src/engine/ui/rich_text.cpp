/*
 * Splits marked-up text into plain text and styled spans in one pass. The parser cuts the markup
 * into tags and runs of text; opening tags go on a stack, and each run is appended with the style
 * that the stack gives at that moment. Anything in angle brackets that is not understood is
 * appended as ordinary text.
 */
#include "engine/ui/rich_text.h"

#include "engine/core/text.h"

namespace {

constexpr std::string_view kObjectCharacter = "\uFFFC";
// Texts written by other players may hold tags too.
constexpr float kMinEms = 0.1f, kMaxEms = 8;

// Gives a size in ems. At font size 24, "36" is 1.5, "150%" is 1.5 and "2em" is 2, while a signed
// value counts from 1: "+20%" is 1.2 and "-50%" is 0.5.
std::optional<float> ParseEms(std::string_view value, float fontSize) {
  const bool relative = value.starts_with('+') || value.starts_with('-');
  const size_t unit = std::min(value.find_first_of("%ep"), value.size());
  const auto number = ParseNumber(value.substr(0, unit).substr(value.starts_with('+')));
  if (!number || !std::isfinite(*number)) return std::nullopt;
  const float perEm = value.ends_with('%') ? 100 : value.ends_with("em") ? 1 : fontSize;
  return std::clamp(static_cast<float>(*number) / perEm + relative, kMinEms, kMaxEms);
}

std::optional<Color> ParseColor(std::string_view value) {
  if (value == "red") return Color{1, 0, 0};
  if (value == "yellow") return Color{1, 0.92f, 0};
  return Color::Parse(value);
}

std::string_view Unquoted(std::string_view value) {
  return value.size() >= 2 && value.front() == '"' ? value.substr(1, value.size() - 2) : value;
}

class Parser {
 public:
  explicit Parser(float fontSize) : fontSize_(fontSize) {}

  RichText Parse(std::string_view markup) {
    while (!markup.empty()) {
      const size_t close = markup.front() == '<' ? markup.find('>') : markup.npos;
      // A refused tag falls through to the code for text, so its brackets are kept.
      if (close != markup.npos && TakeTag(markup.substr(1, close - 1))) {
        markup.remove_prefix(close + 1);
        continue;
      }
      // The search starts at 1 so that a '<' which opens no tag is taken as text and the loop
      // always advances: "1 < 2" becomes "1 " and "< 2".
      const std::string_view run = markup.substr(0, markup.find('<', 1));
      Append(run, Style());
      markup.remove_prefix(run.size());
    }
    return std::move(text_);
  }

 private:
  // The value is a view into the markup, which must outlive the parse.
  struct Tag {
    std::string name;
    std::string_view value;
  };

  bool TakeTag(std::string_view written) {
    const bool closes = written.starts_with('/');
    const size_t equals = written.find('=');
    const Tag tag{ToLower(Trim(written.substr(0, equals).substr(closes))),
                  equals == written.npos ? "" : Unquoted(Trim(written.substr(equals + 1)))};
    TextStyle style = Style();
    if (closes) return Close(tag.name);
    if (tag.name == "br" || tag.name == "br/") {
      Append("\n", style);
    } else if (tag.name == "sprite name") {
      style.sprite = tag.value;
      Append(kObjectCharacter, style);
    } else if (Apply(tag, style)) {
      open_.push_back(tag);
    } else {
      return false;
    }
    return true;
  }

  bool Close(const std::string& name) {
    // Closes the innermost open tag of that name, even when others were opened after it, and those
    // stay open.
    const auto tag = std::find_if(open_.rbegin(), open_.rend(), [&](const Tag& open) { return open.name == name; });
    if (tag != open_.rend()) open_.erase(std::next(tag).base());
    // A known closing tag is swallowed even if nothing was open; an unknown one stays as text.
    return name == "b" || name == "i" || name == "u" || name == "s" || name == "color" || name == "size" ||
           name == "mspace";
  }

  // Used both to test a new tag and to replay the open ones; false means that the tag or its value
  // is not understood.
  bool Apply(const Tag& tag, TextStyle& style) const {
    if (tag.name == "b") return style.bold = true;
    if (tag.name == "i") return style.italic = true;
    if (tag.name == "u") return style.underline = true;
    if (tag.name == "s") return style.strikethrough = true;
    if (tag.name == "color") return (style.color = ParseColor(tag.value)).has_value();
    if (tag.name != "size" && tag.name != "mspace") return false;
    const auto ems = ParseEms(tag.value, fontSize_);
    // Sizes do not multiply: 50% inside 200% gives 0.5, not 1.
    if (ems) (tag.name == "size" ? style.scale : style.monospace) = *ems;
    return ems.has_value();
  }

  // Replayed from the outermost tag inwards, so the inner one wins and closing it brings the outer
  // value back.
  TextStyle Style() const {
    TextStyle style;
    for (const Tag& tag : open_) Apply(tag, style);
    return style;
  }

  void Append(std::string_view run, TextStyle style) {
    text_.spans.push_back({text_.plain.size(), text_.plain.size() + run.size(), std::move(style)});
    text_.plain += run;
  }

  const float fontSize_;
  RichText text_;
  std::vector<Tag> open_;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float fontSize) { return Parser(fontSize).Parse(markup); }

// Even an empty text gets one span here, whereas Parse gives none for empty markup.
RichText RichText::Plain(std::string_view text) { return {std::string(text), {{0, text.size(), {}}}}; }
