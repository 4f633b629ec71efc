// Takes the tags out of a label's text and turns them into styles. What is not a known tag stays as it was written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct TextStyle {
  std::optional<Color> color;
  float scale = 1;
  float monospace = 0;  // In ems; 0 leaves each character its own width.
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  std::string sprite;  // Drawn in place of the span's one character.
};

struct RichText {
  struct Span {
    size_t begin, end;  // Bytes of the plain text.
    TextStyle style;
  };

  // Sizes in units are turned into ems by the font size.
  static RichText Parse(std::string_view markup, float fontSize);
  static RichText Plain(std::string_view text);

  std::string plain;
  std::vector<Span> spans;  // In order, and without gaps.
};
