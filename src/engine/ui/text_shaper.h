// Shapes a text and breaks it into lines, falling back to other fonts for other scripts. All lengths are in ems, so
// one result serves every font size.
#pragma once

#include <memory>

#include "engine/ui/rich_text.h"

// Lives as long as the process.
struct FontFace;

struct ShapedGlyph {
  FontFace* face = nullptr;  // Null for a blank or a sprite.
  uint32_t id = 0;
  const TextStyle* style = nullptr;
  Vec2 origin{0};  // From the start of its line's baseline.
  float advance = 0;
  size_t byte = 0;
  int character = 0;
  bool isPicture = false;  // An emoji, which keeps its own colours.
};

struct TextBlock {
  struct Line {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
    float baseline = 0;  // Below the top of the block.
  };

  RichText text;
  std::vector<Line> lines;
  Vec2 size{0};
};

struct ShapeRequest {
  std::string text;
  bool richText = true;
  float fontSize = 0;  // Only for tags that give sizes in units.
  float width = std::numeric_limits<float>::infinity();
  bool breakWords = true;  // Otherwise a word too long for the width sticks out.
  float lineSpacing = 1;
  std::string language;
  // Lines that Japanese may take beyond the fewest, where its box grows with them, so that it breaks between phrases.
  int spareLines = 0;

  auto operator<=>(const ShapeRequest&) const = default;
};

// Recent results are remembered.
std::shared_ptr<const TextBlock> ShapeText(const ShapeRequest& request);
// Forgets the texts set so far, as a new game does: the next ones are set anew. It does so by itself when it holds
// as many as it remembers.
void ForgetTextSettings();
// How many times it has forgotten them since the process began: what was set ahead before is gone since.
int64_t TextSettingsForgotten();
// How many layouts breaking texts into lines has built since the process began: what a text costs to set.
int64_t TextLayoutsBuilt();
