// A label, on a canvas or in the world. It wraps, and either takes the size of its text or shrinks the text to fit.
// Tags: <color=#F00>, <size=80%>, <b>, <i>, <u>, <s>, <br>, <sprite name=coin> and <mspace=0.6em>.
#pragma once

#include "engine/ui/glyphs_ahead.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

struct TextBlock;
struct ShapedGlyph;
struct TextStyle;

// One drawn character, in the label's own space.
struct CharacterQuad {
  std::array<Vec2, 4> corners;  // Clockwise from bottom left.
  float baseline;
};

class Text : public Graphic, public LayoutDriver {
 public:
  Text() { raycastTarget = false; }

  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 0.09f;  // In font sizes.
  Color shadowColor{0, 0, 0, 0};
  // Multiply the colour at the top and at the bottom of each line.
  Color gradientTop, gradientBottom;
  int maxVisibleCharacters = std::numeric_limits<int>::max();
  // May move each character whenever the label is drawn.
  std::function<void(CharacterQuad&)> warp;

  const std::string& GetText() const;
  // Shown as it stands, also if it begins with "@".
  void SetText(std::string value);
  // Shows that copy text in whichever language is chosen, like text="@Key" in a template.
  void SetCopyKey(std::string key);
  // Shows what the writer writes from copy texts, such as a countdown in the language's units, and has it write again
  // as soon as the language changes. SetText or SetCopyKey drop the writer.
  void Write(std::function<std::string()> writer);
  // Without its tags.
  std::string PlainText() const;
  int CharacterCount() const;

  float FontSize() const { return fontSize; }
  // The size that the text is drawn at, after any shrinking to fit its room.
  float DrawnFontSize() const { return CurrentSetting().fontSize; }
  void SetFontSize(float value);
  Alignment GetAlignment() const { return align; }
  void SetAlignment(Alignment value);
  void SetWrap(bool value);
  void SetAutoSize(bool value);
  void SetRichText(bool value);

  // At the full font size: on unwrapped lines, and wrapped to the present width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  // Where the characters are, in the label's own space.
  Rect TextBounds() const;
  // How far from the left of those bounds the first so many bytes of a one-line plain text end.
  float OffsetOf(size_t bytes) const;
  // The lines as they are drawn, without their tags: where a reader sees the text broken.
  std::vector<std::string> DrawnLines() const;

  // The game supplies the copy texts, and says when the language has changed; a tag such as "ja" picks the glyph forms.
  // The pictures of glyphs made ahead are let go then, as the texts that they were made for are gone.
  static void SetCopySource(std::function<std::string(const std::string& key)> source);
  static void RefreshCopy(std::string language = {});

  // Makes, while the game rests, at most `most` of the glyph pictures that drawing the label as it is now set, all its
  // characters shown, at that many pixels to a unit would make, kept off the atlas for the frame that first draws them
  // (see MakeGlyphsAhead in glyph_cache.h). How many it made: none once all are made or drawn.
  int MakeGlyphsAhead(float pixelsPerUnit, int most, GlyphsAhead kind = GlyphsAhead::ForTheWalk) const;
  // The same for the label as it would read `later` in the room that it has now, as it is to read next: a countdown
  // its next seconds, a note the words of what comes after. It is not set to read it.
  int MakeGlyphsAheadAs(const std::string& later, float pixelsPerUnit, int most,
                        GlyphsAhead kind = GlyphsAhead::ForTheWalk) const;

  void Paint(DrawList& list) override;
  bool HasContent() const override { return !GetText().empty(); }
  void Arrange(const LayoutLimits& limits) override;

 protected:
  bool IsOutdated() const override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // The text, broken into lines at the font size that suits a room.
  struct Setting {
    Vec2 Size() const;

    std::shared_ptr<const TextBlock> block;
    float fontSize = 0;
    Vec2 room{0};
  };
  enum class Pass { Shadow, Outline, Face };

  template <class T>
  void Change(T& setting, T value);
  void DropWriter();
  std::shared_ptr<const TextBlock> Shape(float widthInEms, bool breakWords = true, bool growsWithLines = false) const;
  std::shared_ptr<const TextBlock> ShapeOf(const std::string& words, float widthInEms, bool breakWords,
                                           bool growsWithLines) const;
  Setting SetIn(Vec2 room) const { return SetIn(room, GetText()); }
  Setting SetIn(Vec2 room, const std::string& words) const;
  // The room that it is set in as it is drawn: its size, but where it fits its words.
  Vec2 RoomToDraw() const;
  const Setting& CurrentSetting() const;
  int MakeGlyphsAheadIn(const Setting& setting, float pixelsPerUnit, int most, GlyphsAhead kind) const;
  // The passes that drawing the label makes, in their order.
  std::vector<Pass> Passes() const;
  // How much a glyph of that style is thickened in that pass, in ems.
  float SwellOf(Pass pass, const TextStyle& style) const;
  void PaintPass(DrawList& list, Pass pass) const;
  void PaintGlyph(DrawList& list, Pass pass, const ShapedGlyph& glyph, Vec2 lineOrigin, float pixelsPerUnit) const;

  std::string text;
  bool literal = false;  // Set by code, so never a copy key.
  float fontSize = 44;
  float minFontSize = 0;  // Unless set, half the font size.
  bool autoSize = true;
  bool wrap = true;
  bool richText = true;
  bool italic = false;
  float lineSpacing = 1;
  float maxWidth = 0;  // Where a label that fits its width wraps or shrinks.
  // Lines beyond the fewest that a label may take to keep Japanese words whole; one at least where its box grows with
  // its lines.
  int spareLines = 0;
  Alignment align = Alignment::Center;
  Fit fit = Fit::Auto;

  mutable std::string copy_;
  std::function<std::string()> writer_;
  mutable int copyRevision_ = -1;
  mutable Setting setting_;
  int arrangedRevision_ = -1;
  Vec2 arrangedSize_{-1};
  FIELDS(text, literal, fontSize, minFontSize, autoSize, wrap, richText, italic, lineSpacing, maxWidth, spareLines,
         align, fit, outlineColor, outlineWidth, shadowColor, gradientTop, gradientBottom)
};
