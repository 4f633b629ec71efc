/*
 * Turns a label's words into a shaped block at a chosen font size, caches that as its setting, and
 * draws it glyph by glyph in up to three passes. GetText resolves copy keys and writers lazily and
 * drops the cached setting when the words may have changed, so CurrentSetting calls it before
 * trusting the cache. Arrange fills the same cache when the label takes its size from its text.
 * The copy source, language and revision are shared by all labels, and raising the revision makes
 * each one read its words again.
 */
#include "engine/ui/text.h"

#include "engine/content/bundle.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/graphics/draw_list.h"
#include "engine/ui/glyph_cache.h"

REGISTER_CLASS(Text, Graphic);

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.93f;
// The rest are in ems.
constexpr float kLeading = 0.2f;  // The blank above and below a line, which may stick out of the rectangle.
// Keeps rounding from making a text that just fits seem too wide, and keeps divisors above zero.
constexpr float kSlack = 0.01f;
constexpr float kBoldSwell = 0.02f;
constexpr float kItalicSlant = 0.2f;
constexpr Vec2 kShadowOffset(0, -0.07f);
constexpr float kCapitalHeight = 0.7f;
constexpr float kRuleThickness = 0.08f, kUnderlineHeight = -0.16f, kStrikeHeight = 0.28f;
constexpr Rect kSpriteBox{{0.05f, -0.225f}, {1.2f, 0.925f}};

std::function<std::string(const std::string&)> copySource;
std::string copyLanguage;
// Each label compares its own copyRevision_ with this. It starts at 0 and only rises, so -1 in a
// label marks it as outdated.
int copyRevision = 0;
const ResetHook kReset = ResetHook::For(copySource, copyLanguage);

Rect Placed(const Rect& box, Vec2 origin, float em) { return {origin + box.min * em, origin + box.max * em}; }

Ref<Sprite> InlineSprite(const std::string& name) {
  // A sprite with the prefixed name takes precedence over one with the plain name.
  const auto own = Content::Find<Sprite>("inline_" + name);
  return own ? own : Content::Find<Sprite>(name);
}

}  // namespace

void Text::SetCopySource(std::function<std::string(const std::string& key)> source) {
  copySource = std::move(source);
  ++copyRevision;
}

void Text::RefreshCopy(std::string language) {
  copyLanguage = std::move(language);
  ++copyRevision;
  DropGlyphsAhead();
}

const std::string& Text::GetText() const {
  const bool isKey = !literal && text.starts_with('@');
  // The exchange marks the label as up to date while testing whether it was. Any setting made from
  // the earlier words goes too, and without a copy source the key itself is shown.
  if (std::exchange(copyRevision_, copyRevision) != copyRevision) {
    setting_ = {};
    if (isKey) copy_ = copySource ? copySource(text.substr(1)) : text.substr(1);
    if (writer_) copy_ = writer_();
  }
  return isKey || writer_ ? copy_ : text;
}

template <class T>
void Text::Change(T& setting, T value) {
  if (setting == value) return;
  setting = std::move(value);
  // Makes the next GetText discard the cached setting, even where the words are the same and only
  // the font size or wrapping changed.
  copyRevision_ = -1;
  Invalidate();
}

void Text::SetText(std::string value) {
  // The writer has to go first, as GetText prefers its words to the text for as long as there is
  // one.
  DropWriter();
  Change(literal, true);
  Change(text, std::move(value));
}

void Text::Write(std::function<std::string()> writer) {
  // These words serve the comparison alone; when they differ, GetText calls the writer again.
  std::string written = writer();
  // A countdown writes every second: the same words need no new layout.
  const bool same = writer_ && copyRevision_ == copyRevision && written == copy_;
  writer_ = std::move(writer);
  Change(literal, true);
  Change(text, std::string());
  // The new writer is kept even so. The two changes above did nothing in this case, since an
  // earlier writer had already left the label literal and its text empty.
  if (same) return;
  copyRevision_ = -1;
  Invalidate();
}

void Text::DropWriter() {
  if (!writer_) return;
  writer_ = {};
  copyRevision_ = -1;
  Invalidate();
}

void Text::SetCopyKey(std::string key) {
  DropWriter();
  Change(literal, false);
  Change(text, "@" + key);
}

void Text::SetFontSize(float value) { Change(fontSize, value); }
// Alignment is read when the label is drawn and has no part in breaking lines, so the setting
// stays valid.
void Text::SetAlignment(Alignment value) { align = value; }
void Text::SetWrap(bool value) { Change(wrap, value); }
void Text::SetAutoSize(bool value) { Change(autoSize, value); }
void Text::SetRichText(bool value) { Change(richText, value); }

std::string Text::PlainText() const { return richText ? RichText::Parse(GetText(), fontSize).plain : GetText(); }

int Text::CharacterCount() const {
  // Counts every byte that does not continue a UTF-8 character, so a two-byte "é" counts once.
  return std::ranges::count_if(PlainText(), [](char byte) { return (byte & 0xC0) != 0x80; });
}

// A box that grows with its lines has room for one more, which Japanese takes rather than break inside a word.
std::shared_ptr<const TextBlock> Text::Shape(float widthInEms, bool breakWords, bool growsWithLines) const {
  return ShapeOf(GetText(), widthInEms, breakWords, growsWithLines);
}

std::shared_ptr<const TextBlock> Text::ShapeOf(const std::string& words, float widthInEms, bool breakWords,
                                               bool growsWithLines) const {
  const int spare = growsWithLines ? std::max(spareLines, 1) : spareLines;
  return ShapeText({words, richText, fontSize, widthInEms, breakWords, lineSpacing, copyLanguage, spare});
}

// Blocks are measured in ems: one that is 4 wide takes 120 units at a font size of 30.
Vec2 Text::Setting::Size() const { return block->size * fontSize; }

// Looks for the largest font size, from the full one down, at which the words fit the room, on
// unwrapped lines if they can and wrapped otherwise. Without autoSize the smallest size equals the
// full one, so the first try is also the last.
Text::Setting Text::SetIn(Vec2 room, const std::string& words) const {
  const auto unwrapped = ShapeOf(words, kUnlimited, true, false);
  const float smallest = !autoSize ? fontSize : std::min(minFontSize > 0 ? minFontSize : fontSize / 2, fontSize);
  // The slack and the leading may stick out of the room. A block of 5.01 by 1.2 ems in a room of
  // 100 by 50 allows 20 by its width and 50 by its height, so 20.
  const auto largestSizeFor = [&](const TextBlock& block) {
    return std::min(room.x / std::max(block.size.x - kSlack, kSlack),
                    room.y / std::max(block.size.y - kLeading, kSlack));
  };
  const float onOneLine = largestSizeFor(*unwrapped);
  // A font size of zero has to leave here too, as the loop divides by the size.
  if (!wrap || fontSize <= 0) return {unwrapped, std::clamp(onOneLine, std::min(smallest, fontSize), fontSize), room};

  // From 44 the sizes run 44, 40.92, 38.06 and so on. The smallest size bounds each step, so the
  // loop reaches it and ends there.
  for (float size = fontSize;; size = std::max(size * kShrinkStep, smallest)) {
    if (size <= onOneLine) return {unwrapped, size, room};
    const bool isLastResort = size <= smallest;
    // Words may be broken only at the smallest size, where the result is taken whether it fits or
    // not. An unlimited height counts as a box that grows with its lines.
    const auto wrapped = ShapeOf(words, room.x / size, isLastResort, !std::isfinite(room.y));
    if (isLastResort || size <= largestSizeFor(*wrapped)) return {wrapped, size, room};
  }
}

const Text::Setting& Text::CurrentSetting() const {
  // Called for its side effect: it empties the setting when the words are outdated.
  GetText();
  const Vec2 size = Owner()->Size();
  if (!setting_.block || setting_.room != size) {
    setting_ = SetIn(RoomToDraw());
    // SetIn recorded the room it was given, which may be unlimited on an axis. The real size
    // replaces it, or the comparison above would fail on every call.
    setting_.room = size;
  }
  return setting_;
}

Vec2 Text::RoomToDraw() const {
  const Vec2 size = Owner()->Size();
  const Fit fitted = Layout::Resolve(fit, *Owner());
  return {Layout::Fits(fitted, 0) ? kUnlimited : size.x, Layout::Fits(fitted, 1) ? kUnlimited : size.y};
}

void Text::Arrange(const LayoutLimits& limits) {
  SceneObject& owner = *Owner();
  fit = Layout::Resolve(fit, owner);
  Vec2 size = limits.SizeOr(owner.Size());
  // The axes whose size the text decides: those that it fits and for which the limits give no
  // size.
  const glm::bvec2 open(Layout::Fits(fit, 0) && !limits.size[0], Layout::Fits(fit, 1) && !limits.size[1]);
  // A label with a size of its own is not shaped until it is drawn.
  if (fit != Fit::None) {
    const Vec2 widest(std::min(limits.maxWidth, maxWidth > 0 ? maxWidth : kUnlimited), kUnlimited);
    // With a bool vector glm::mix selects a component instead of blending, so the unlimited values
    // do not turn into NaN.
    setting_ = SetIn(glm::mix(size, widest, open));
    size = glm::mix(size, setting_.Size(), open);
  }
  Layout::Resize(owner, size);
  arrangedSize_ = owner.Size();
  // Lets CurrentSetting keep this setting while the size stays. Otherwise it would set the text
  // again in RoomToDraw, which takes no account of maxWidth.
  if (fit != Fit::None) setting_.room = arrangedSize_;
  arrangedRevision_ = copyRevision;
  dirty_ = false;
}

bool Text::IsOutdated() const { return arrangedRevision_ != copyRevision || arrangedSize_ != Owner()->Size(); }

void Text::OnEnabled() {
  // Resolved before the test, since fit starts as Auto, which differs from None whatever it
  // resolves to.
  fit = Layout::Resolve(fit, *Owner());
  if (fit != Fit::None) Layout::Register(this);
}

void Text::OnDisabled() {
  if (fit != Fit::None) Layout::Unregister(this);
}

float Text::PreferredWidth() const { return Shape(kUnlimited)->size.x * fontSize; }

float Text::PreferredHeight() const {
  const float width = Owner()->Size().x;
  // The slack keeps a width taken from PreferredWidth from wrapping through rounding. A label that
  // has no width yet is measured unwrapped.
  return Shape(wrap && width > 0 ? width / fontSize + kSlack : kUnlimited, true, true)->size.y * fontSize;
}

Rect Text::TextBounds() const {
  const Rect rect = Owner()->LocalRect();
  const Vec2 size = CurrentSetting().Size();
  // The room left over is shared out by the alignment: with 200 for a text of 120, a fraction of
  // 0.5 leaves 40 on the left.
  const Vec2 corner = rect.min + (rect.Size() - size) * FractionOf(align);
  return {corner, corner + size};
}

float Text::OffsetOf(size_t bytes) const {
  const Setting& setting = CurrentSetting();
  float offset = 0;
  if (setting.block->lines.empty()) return offset;
  for (const ShapedGlyph& glyph : setting.block->lines.front().glyphs) {
    // Compares bytes instead of stopping at the first one past the end, so the glyphs need not be
    // in text order. A character that begins before the end counts in full.
    if (glyph.byte < bytes) offset += glyph.advance;
  }
  return offset * setting.fontSize;
}

std::vector<std::string> Text::DrawnLines() const {
  const TextBlock& block = *CurrentSetting().block;
  const std::string& plain = block.text.plain;
  // A line runs from its first character to the next line's, less the blanks and the break between them.
  std::vector<size_t> starts;
  for (const TextBlock::Line& line : block.lines) {
    // The lowest byte, not the first glyph's, as the order of the glyphs need not be that of the
    // text.
    const auto first = std::ranges::min_element(line.glyphs, {}, &ShapedGlyph::byte);
    starts.push_back(first == line.glyphs.end() ? (starts.empty() ? 0 : starts.back()) : first->byte);
  }
  std::vector<std::string> lines;
  for (size_t index = 0; index < starts.size(); ++index) {
    const size_t end = index + 1 < starts.size() ? starts[index + 1] : plain.size();
    std::string_view line = std::string_view(plain).substr(starts[index], end - starts[index]);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.remove_suffix(1);
    lines.emplace_back(block.lines[index].glyphs.empty() ? std::string_view() : line);
  }
  return lines;
}

std::vector<Text::Pass> Text::Passes() const {
  // What is drawn later covers what came before, so the face comes last. It is the one pass that
  // is made whatever the colours.
  std::vector<Pass> passes;
  if (shadowColor.a > 0) passes.push_back(Pass::Shadow);
  if (outlineColor.a > 0) passes.push_back(Pass::Outline);
  passes.push_back(Pass::Face);
  return passes;
}

float Text::SwellOf(Pass pass, const TextStyle& style) const {
  // The shadow swells with the outline, so that it matches the outlined shape: bold with an
  // outline of 0.09 gives 0.11 in both passes, and 0.02 for the face.
  return (style.bold ? kBoldSwell : 0) + (pass != Pass::Face && outlineColor.a > 0 ? outlineWidth : 0);
}

void Text::Paint(DrawList& list) {
  if (!HasContent()) return;
  // Its glyphs are made ahead from the label itself (MakeGlyphsAhead); the pictures among them are noted as drawn.
  if (list.rehearsal) list.rehearsal->labels.push_back({Ref<Text>(this), list.PixelsPerUnit()});
  for (const Pass pass : Passes()) PaintPass(list, pass);
}

int Text::MakeGlyphsAhead(float pixelsPerUnit, int most, GlyphsAhead kind) const {
  if (!HasContent()) return 0;
  return MakeGlyphsAheadIn(CurrentSetting(), pixelsPerUnit, most, kind);
}

int Text::MakeGlyphsAheadAs(const std::string& later, float pixelsPerUnit, int most, GlyphsAhead kind) const {
  if (later.empty()) return 0;
  // The later words are taken as they stand, not as a copy key, and the label's own setting is
  // left alone.
  return MakeGlyphsAheadIn(SetIn(RoomToDraw(), later), pixelsPerUnit, most, kind);
}

int Text::MakeGlyphsAheadIn(const Setting& setting, float pixelsPerUnit, int most, GlyphsAhead kind) const {
  std::vector<GlyphDrawn> glyphs;
  for (const Pass pass : Passes()) {
    for (const TextBlock::Line& line : setting.block->lines) {
      for (const ShapedGlyph& glyph : line.glyphs) {
        const TextStyle& style = *glyph.style;
        // Skips what PaintGlyph draws without a glyph picture. The size and swell below must also
        // match what it passes to PictureOf, or the pictures made would not be those that are
        // drawn.
        if (!glyph.face || !style.sprite.empty() || (glyph.isPicture && pass != Pass::Face)) continue;
        glyphs.push_back({glyph, setting.fontSize * style.scale * pixelsPerUnit, SwellOf(pass, style)});
      }
    }
  }
  return ::MakeGlyphsAhead(glyphs, most, kind);
}

void Text::PaintPass(DrawList& list, Pass pass) const {
  // Has to come first: it brings setting_ up to date, which this method and PaintGlyph then read
  // directly.
  const Rect bounds = TextBounds();
  const float em = setting_.fontSize;
  const float pixelsPerUnit = list.PixelsPerUnit();
  for (const TextBlock::Line& line : setting_.block->lines) {
    Vec2 origin(bounds.min.x + (bounds.Width() - line.width * em) * FractionOf(align).x,
                bounds.max.y - line.baseline * em);
    if (pass == Pass::Shadow) origin += kShadowOffset * em;
    for (const ShapedGlyph& glyph : line.glyphs) {
      // Characters beyond the limit are skipped only here, so those shown keep their places while
      // a text is revealed.
      if (glyph.character < maxVisibleCharacters) PaintGlyph(list, pass, glyph, origin, pixelsPerUnit);
    }
  }
}

void Text::PaintGlyph(DrawList& list, Pass pass, const ShapedGlyph& glyph, Vec2 lineOrigin, float pixelsPerUnit) const {
  const TextStyle& style = *glyph.style;
  const bool isPicture = glyph.isPicture || !style.sprite.empty();
  if (isPicture && pass != Pass::Face) return;
  // The place in the line scales with the label's font size, and a size tag's scale applies only
  // to the glyph itself.
  const Vec2 origin = lineOrigin + glyph.origin * setting_.fontSize;
  const float em = setting_.fontSize * style.scale;

  Color ink = pass == Pass::Shadow    ? shadowColor
              : pass == Pass::Outline ? outlineColor
              : isPicture             ? Color()
                                      : style.color.value_or(color.WithAlpha(1));
  // The label's alpha fades every pass. The face colour above is made opaque for that reason, or
  // an alpha of 0.5 would count twice and give 0.25.
  ink.a *= color.a;
  if (!style.sprite.empty()) {
    if (const auto sprite = InlineSprite(style.sprite))
      return list.AddSprite(*sprite, Placed(kSpriteBox, origin, em), ink);
    return Log::Error("{} shows the missing sprite \"{}\"", Owner()->Path(), style.sprite);
  }

  const float swell = SwellOf(pass, style);
  // A rehearsal makes no glyph pictures here, as MakeGlyphsAhead makes them from the label that
  // Paint noted.
  if (glyph.face && !list.rehearsal) {
    const GlyphPicture& picture = PictureOf(glyph, em * pixelsPerUnit, swell);
    const bool hasGradient = pass == Pass::Face && !isPicture && !style.color;
    const float slant = italic || style.italic ? kItalicSlant : 0;
    constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    CharacterQuad quad{.baseline = origin.y};
    std::array<DrawVertex, 4> vertices;
    for (size_t index = 0; index < kCorners.size(); ++index) {
      const Vec2 point = picture.box.min + picture.box.Size() * kCorners[index];
      // Slanting shifts a point in proportion to its height above the baseline: 0.7 ems up moves
      // 0.14 to the right, and the baseline stays put.
      quad.corners[index] = origin + Vec2(point.x + point.y * slant, point.y) * em;
      vertices[index].uv = picture.region.UvAt(kCorners[index]);
      // The bottom colour applies at the baseline and the top colour at the height of a capital.
      vertices[index].color = hasGradient ? ink * Lerp(gradientBottom, gradientTop, point.y / kCapitalHeight) : ink;
    }
    // Runs after the slant and before the corners become vertices, once for each pass, so a warp
    // has to give the same result each time for outline and face to stay together.
    if (warp && picture.region) warp(quad);
    for (size_t index = 0; index < kCorners.size(); ++index) vertices[index].position = Vec3(quad.corners[index], 0);
    if (picture.region) list.AddQuad(picture.region.texture, vertices);
  }

  const auto paintRule = [&](float height) {
    // The advance is in ems of the label's font size, but Placed multiplies by the scaled em. At a
    // scale of 0.8 an advance of 0.6 becomes 0.75 here and 0.6 again once placed.
    const Rect rule{{0, height - swell}, {glyph.advance / style.scale, height + kRuleThickness + swell}};
    list.AddRect(Placed(rule, origin, em), {}, ink);
  };
  if (style.underline) paintRule(kUnderlineHeight);
  if (style.strikethrough) paintRule(kStrikeHeight);
}
