#include "engine/ui/text_shaper.h"

#include <pango/pangocairo.h>

#include "engine/core/text.h"

namespace {

constexpr const char* kFontFamilies = "Quicksand, Noto Sans, Noto Sans Thai, Noto Sans CJK JP";
constexpr float kEm = 64 * PANGO_SCALE;
// Every script gets the same lines, so that a translation does not change a window's height. Capitals are centred.
constexpr float kLineHeight = 1.25f, kAscent = 0.975f;
constexpr float kSpriteAdvance = 1.25f;
constexpr size_t kRememberedBlocks = 4096;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;
using OwnedLayout = Owned<PangoLayout, g_object_unref>;

PangoContext* Context() {
  static PangoContext* const context = [] {
    PangoContext* created = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(created, options.get());
    pango_context_set_round_glyph_positions(created, false);

    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), kFontFamilies);
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font.get(), kEm);
    pango_context_set_font_description(created, font.get());
    return created;
  }();
  return context;
}

struct KnownFont {
  FontFace* face;
  bool isPicture;
};

KnownFont Describe(PangoFont* font) {
  static auto& known = *new std::map<PangoFont*, KnownFont>;  // Holds its fonts until the process ends.
  if (const auto found = known.find(font); found != known.end()) return found->second;
  g_object_ref(font);
  cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
  const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_describe(font));
  return known[font] = {reinterpret_cast<FontFace*>(cairo_font_face_reference(cairo_scaled_font_get_font_face(scaled))),
                        Contains(pango_font_description_get_family(description.get()), "Emoji")};
}

struct Character {
  gunichar code;
  int begin, end;
};

std::vector<Character> Characters(std::string_view text) {
  std::vector<Character> characters;
  const char* const start = text.data();
  const char* const end = start + text.size();
  for (const char* at = start; at < end;) {
    const gunichar character = g_utf8_get_char_validated(at, end - at);
    const bool valid = character < 0x80000000;
    const char* next = valid ? g_utf8_next_char(at) : at + 1;
    characters.push_back({valid ? character : 0, static_cast<int>(at - start), static_cast<int>(next - start)});
    at = next;
  }
  return characters;
}

bool IsHiragana(gunichar character) { return character >= 0x3041 && character <= 0x309F; }

// Katakana, with its long-vowel mark, and the half-width forms.
bool IsKatakana(gunichar character) {
  return (character >= 0x30A0 && character <= 0x30FF) || (character >= 0x31F0 && character <= 0x31FF) ||
         (character >= 0xFF66 && character <= 0xFF9F);
}

bool IsIdeograph(gunichar character) {
  return (character >= 0x3400 && character <= 0x4DBF) || (character >= 0x4E00 && character <= 0x9FFF) ||
         character == 0x3005;
}

bool IsDigit(gunichar character) {
  return (character >= '0' && character <= '9') || (character >= 0xFF10 && character <= 0xFF19);
}

// Kana and the ideographs: what a Japanese counter is written in.
bool IsJapanese(gunichar character) { return IsHiragana(character) || IsKatakana(character) || IsIdeograph(character); }

// The particles that close a phrase inside a run of hiragana: "ここは", "あなたの", "お店を".
bool IsParticle(gunichar character) {
  return std::u32string_view(U"はをがのにへとでも").find(static_cast<char32_t>(character)) != std::u32string_view::npos;
}

// Words that start with a particle's syllable, which a line must not cut after it: "です", "できる", "もう", "もらう".
bool StartsAWord(gunichar particle, gunichar next) {
  constexpr std::pair<char32_t, std::u32string_view> kWords[] = {{U'で', U"すしき"}, {U'も', U"うら"}};
  return std::ranges::any_of(kWords, [&](const auto& word) {
    return word.first == particle && word.second.find(static_cast<char32_t>(next)) != std::u32string_view::npos;
  });
}

bool IsClosingBracket(gunichar character) {
  return std::u32string_view(U"」』）】〉》］｝").find(static_cast<char32_t>(character)) != std::u32string_view::npos;
}

// The marks that close a sentence or a clause, which never open a line.
bool IsClosingMark(gunichar character) {
  return std::u32string_view(U"。、！？…").find(static_cast<char32_t>(character)) != std::u32string_view::npos;
}

// How freely a Japanese text may be broken into lines. Each step allows more, and a layout takes the first that
// fits its box in no more lines than the freest: between phrases, where a reader pauses; then after the particles
// inside a run of hiragana and at the end of a word in katakana as well; then, for a phrase longer than a line, inside
// it but not inside a word; then between any two characters, as the usual rules allow.
enum class Breaking { Phrases, Particles, Words, Anywhere };

bool IsSmallKana(gunichar character) {
  return std::u32string_view(U"ぁぃぅぇぉっゃゅょゎゕゖ").find(static_cast<char32_t>(character)) !=
         std::u32string_view::npos;
}

// The polite prefix belongs to the word it honours, written in ideographs: "お店", "お客様", "ご褒美".
bool IsPolitePrefix(gunichar prefix, const Character* next) {
  return (prefix == U'お' || prefix == U'ご') && next && IsIdeograph(next->code);
}

// The characters about a step between two of them.
struct Step {
  const Character* beforeBefore;
  const Character& before;
  const Character& after;
  const Character* afterAfter;
};

// Inside a phrase too long for a line, a line may break between its words, though not inside one: never between two
// ideographs ("確認"), after the one ideograph of a stem before its kana ("試し", "集め"), where a word in ideographs
// follows a compound ("確認" and "できません" may part), after a polite prefix, before a particle that closes a word in
// katakana, or inside a compound verb's lone syllable.
bool MayBreakInsideAPhrase(const Step& at) {
  const gunichar before = at.before.code, after = at.after.code;
  const bool afterAnIdeograph = at.beforeBefore && IsIdeograph(at.beforeBefore->code);
  if (IsIdeograph(before) && IsIdeograph(after)) return false;
  if (IsIdeograph(before) && IsHiragana(after)) return afterAnIdeograph;
  if (IsKatakana(before) && IsHiragana(after)) {
    const bool opensAWord = at.afterAfter && StartsAWord(after, at.afterAfter->code);
    return (!IsParticle(after) || opensAWord) && !IsSmallKana(after);
  }
  if (IsHiragana(before) && IsIdeograph(after))
    return !IsPolitePrefix(before, &at.after) && !(afterAnIdeograph && !IsParticle(before));
  return true;
}

// Whether a line may break between two Japanese characters at the given step. Punctuation, digits and Latin letters
// are left to the usual rules, which never start a line with a closing mark or a small kana.
bool MayBreak(const Step& at, Breaking breaking) {
  if (breaking == Breaking::Anywhere) return true;
  const gunichar before = at.before.code, after = at.after.code;
  const bool lone = at.beforeBefore && IsIdeograph(at.beforeBefore->code);
  if (breaking == Breaking::Words) return MayBreakInsideAPhrase(at);
  if (IsHiragana(before) && !IsHiragana(after)) {
    if (IsPolitePrefix(before, &at.after)) return false;
    // A lone syllable between ideographs that is not a particle binds a compound word: "受け取る", "引き出し".
    return !(lone && IsIdeograph(after) && !IsParticle(before));
  }
  // A word that the polite prefix opens starts a phrase of its own: "おもてなしした" and "お客様が".
  if (IsHiragana(before) && IsPolitePrefix(after, at.afterAfter)) return true;
  if (breaking != Breaking::Particles) return false;
  // A word in katakana may end its line before the hiragana that follows it, but for a particle or a small kana,
  // which never open a line: "マイルストーン" and "ごとに".
  if (IsKatakana(before) && before != U'ー' && IsHiragana(after)) return !IsParticle(after) && !IsSmallKana(after);
  // A lone particle between two words; two together ("では", "はも") are more likely the start of a word, but for a
  // particle's syllable that opens one: "招待状を" and "もらいましょう".
  const bool opensAWord = at.afterAfter && StartsAWord(after, at.afterAfter->code);
  return IsParticle(before) && IsHiragana(after) && (!IsParticle(after) || opensAWord) && !StartsAWord(before, after) &&
         at.beforeBefore && IsJapanese(at.beforeBefore->code) && !IsParticle(at.beforeBefore->code);
}

// Japanese may break between any two characters, but some runs read as one word and are kept on one line: a word
// written in katakana, such as a borrowed word ("トリート" and "メント" on two lines read as two), and a number with
// the counter that follows it ("5" and "つ", "12" and "枚" on two lines read as a number and a stray syllable).
// Beyond those, the step of breaking keeps phrases whole. The byte ranges inside which no line breaks.
std::vector<std::pair<int, int>> UnbreakableRuns(std::string_view text, Breaking breaking) {
  const std::vector<Character> characters = Characters(text);
  const auto is = [&](size_t index, auto test) { return index < characters.size() && test(characters[index].code); };
  const auto isSeparator = [](gunichar character) { return character == ',' || character == '.'; };

  std::vector<std::pair<int, int>> runs;
  for (size_t first = 0; first < characters.size();) {
    size_t last = first;
    if (is(first, IsKatakana)) {
      while (is(last, IsKatakana)) ++last;
      if (last - first >= 2) runs.emplace_back(characters[first].begin, characters[last - 1].end);
    } else if (is(first, IsDigit)) {
      while (is(last, IsDigit) || (is(last, isSeparator) && is(last + 1, IsDigit))) ++last;
      if (is(last, IsJapanese)) {
        // The counter, or the whole katakana word that the number counts.
        const bool katakana = is(last, IsKatakana);
        ++last;
        while (katakana && is(last, IsKatakana)) ++last;
        runs.emplace_back(characters[first].begin, characters[last - 1].end);
      }
    }
    first = std::max(last, first + 1);
  }
  // A range from the character before a kept boundary to the one after it keeps that boundary whole.
  for (size_t index = 1; index < characters.size(); ++index) {
    const Character &before = characters[index - 1], &after = characters[index];
    // A quoted word keeps the particle after it: "「トリートメント」が".
    const bool quoted = IsClosingBracket(before.code) && IsHiragana(after.code) && breaking != Breaking::Anywhere;
    if (!quoted && (!IsJapanese(before.code) || !IsJapanese(after.code))) continue;
    const Step step{index >= 2 ? &characters[index - 2] : nullptr, before, after,
                    index + 1 < characters.size() ? &characters[index + 1] : nullptr};
    // Nor does a line open with the one syllable that ends a sentence before its mark, which would read alone as
    // "い。" under "お試しくださ": only the last resort leaves it so.
    const bool endsASentence = breaking != Breaking::Anywhere && IsHiragana(after.code) && step.afterAfter &&
                               IsClosingMark(step.afterAfter->code);
    if (!quoted && !endsASentence && MayBreak(step, breaking)) continue;
    // Kept boundaries side by side make one range: pango takes one of two overlapping ranges.
    if (!runs.empty() && runs.back().second == after.begin && runs.back().first < before.begin) {
      runs.back().second = after.end;
    } else {
      runs.emplace_back(before.begin, after.end);
    }
  }
  return runs;
}

// Words joined by a hyphen, as "lui-même" or "d'elle-même", and the ids that a player reads out or copies, as
// "c8e0feb5-1735-e6ea": lines may break at the hyphen, but a reader stumbles on the half of a word that starts the
// next line, and half an id is no id. The byte ranges of such words. Japanese has no spaces to end a word, so a word
// joined by a hyphen ends where its kana or ideographs begin: "Wi-Fi" in "Wi-Fiに接続して" is the word, not the phrase.
std::vector<std::pair<int, int>> HyphenatedWords(std::string_view text) {
  const std::vector<Character> characters = Characters(text);
  const auto isLetterOrDigit = [&](size_t index) {
    return index < characters.size() && g_unichar_isalnum(characters[index].code) &&
           !IsJapanese(characters[index].code);
  };
  const auto isHyphen = [&](size_t index) {
    return index < characters.size() && (characters[index].code == '-' || characters[index].code == 0x2010);
  };
  std::vector<std::pair<int, int>> words;
  for (size_t first = 0; first < characters.size();) {
    size_t last = first;
    bool joined = false;
    while (isLetterOrDigit(last)) {
      while (isLetterOrDigit(last)) ++last;
      if (!isHyphen(last) || !isLetterOrDigit(last + 1)) break;
      joined = true;
      ++last;
    }
    if (joined) words.emplace_back(characters[first].begin, characters[last - 1].end);
    first = std::max(last, first + 1);
  }
  return words;
}

bool HasJapanese(std::string_view text) {
  return std::ranges::any_of(Characters(text), [](const Character& character) { return IsJapanese(character.code); });
}

int64_t layoutsBuilt = 0;

// The width that a layout breaks its lines at, in pango's units.
int PangoWidth(float width) { return std::max(CeilToInt(width * kEm), 1); }

// Only the last resort may break between any two characters where nothing else fits; any other layout shows what
// does not fit by running over its width.
OwnedLayout MakeLayout(const RichText& text, const ShapeRequest& request, float width, Breaking breaking,
                       bool keepHyphenatedWords, bool lastResort = false) {
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  const auto add = [&](PangoAttribute* attribute, const RichText::Span& span) {
    attribute->start_index = span.begin;
    attribute->end_index = span.end;
    pango_attr_list_insert(attributes.get(), attribute);
  };
  for (const auto& span : text.spans) {
    if (span.style.scale != 1) add(pango_attr_scale_new(span.style.scale), span);
    if (!span.style.sprite.empty()) {
      const PangoRectangle box{0, 0, RoundToInt(kSpriteAdvance * span.style.scale * kEm), 0};
      add(pango_attr_shape_new(&box, &box), span);
    }
  }
  std::vector<std::pair<int, int>> unbreakable = UnbreakableRuns(text.plain, breaking);
  if (keepHyphenatedWords) std::ranges::copy(HyphenatedWords(text.plain), std::back_inserter(unbreakable));
  for (const auto& [begin, end] : unbreakable) {
    PangoAttribute* whole = pango_attr_allow_breaks_new(false);
    whole->start_index = begin;
    whole->end_index = end;
    pango_attr_list_insert(attributes.get(), whole);
  }
  pango_context_set_language(Context(),
                             pango_language_from_string(request.language.empty() ? "en" : request.language.c_str()));
  OwnedLayout layout(pango_layout_new(Context()));
  ++layoutsBuilt;
  pango_layout_set_text(layout.get(), text.plain.data(), text.plain.size());
  pango_layout_set_attributes(layout.get(), attributes.get());
  pango_layout_set_wrap(layout.get(), request.breakWords && lastResort ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
  if (std::isfinite(width)) pango_layout_set_width(layout.get(), PangoWidth(width));
  return layout;
}

std::vector<PangoLayoutLine*> LinesOf(PangoLayout* layout) {
  std::vector<PangoLayoutLine*> lines;
  for (GSList* node = pango_layout_get_lines_readonly(layout); node; node = node->next) {
    lines.push_back(static_cast<PangoLayoutLine*>(node->data));
  }
  return lines;
}

// In ems.
float WidthOf(PangoLayoutLine* line) {
  PangoRectangle logical;
  pango_layout_line_get_extents(line, nullptr, &logical);
  return logical.width / kEm;
}

// In pango's units. Pango breaks each line at the last break before the width where the next would run over it, so a
// layout comes out line for line the same at any narrower width down to its widest line: every line still fits, and
// what runs over the wider width runs over the narrower one too.
int WidestLine(PangoLayout* layout) {
  int widest = 0;
  for (PangoLayoutLine* line : LinesOf(layout)) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    widest = std::max(widest, logical.x + logical.width);
  }
  return widest;
}

bool Fits(PangoLayout* layout, float width) {
  constexpr float kTolerance = 1e-3f;
  return std::ranges::all_of(LinesOf(layout),
                             [&](PangoLayoutLine* line) { return WidthOf(line) <= width + kTolerance; });
}

// A paragraph's last line of one or two characters, such as "よ。" under a full line: the line above it.
std::optional<float> WidthAboveAShortTail(const RichText& text, PangoLayout* layout) {
  constexpr int kShortTail = 2;
  const std::vector<PangoLayoutLine*> lines = LinesOf(layout);
  for (size_t index = 1; index < lines.size(); ++index) {
    PangoLayoutLine* line = lines[index];
    if (line->is_paragraph_start) continue;
    const bool endsParagraph = index + 1 == lines.size() || lines[index + 1]->is_paragraph_start;
    std::string_view shown = std::string_view(text.plain).substr(line->start_index, line->length);
    while (!shown.empty() && (shown.back() == '\n' || shown.back() == ' ')) shown.remove_suffix(1);
    if (endsParagraph && g_utf8_strlen(shown.data(), std::ssize(shown)) <= kShortTail) return WidthOf(lines[index - 1]);
  }
  return std::nullopt;
}

// A text broken into lines, the narrowest width, in pango's units, down to which it breaks the same, and the lines of
// the freest Japanese breaking, where those are known.
struct Broken {
  OwnedLayout layout;
  std::optional<int> narrowest;
  int freestLines = 0;
};

// Breaks a text into lines for its width. Japanese is broken where a reader pauses, when the box allows, and a
// paragraph does not end in a line of one or two characters while a narrower setting can pull more down to it.
//
// The lines come out the same at a narrower width wherever each layout that the width decided comes out the same and
// every choice between them goes the same way. The layout that is taken stays as it is down to its widest line. Where
// it is the freest, nothing else was asked of the width but whether a hyphenated word fits, and one that runs over
// the width runs over any narrower one. Where Japanese takes the first step it tries, keeping phrases whole in the
// fewest lines, the freest layout can take no more lines than that step at the narrower width, since it may break
// wherever the step may, and no fewer than it took at the wider one: the same count, so the same step is taken first
// again. The narrowings that follow are laid out at widths of their own, and one that was taken still fits. Anything
// else is laid out again: where a later step or a spare line was taken, the freest layout may take a line more at a
// narrower width, and another step comes first.
//
// For the same reasons, the freest Japanese breaking takes no fewer lines than it took at any wider width, and no
// more than keeping phrases whole takes where no line of that runs over the width, not even by the hair that `Fits`
// lets pass, which the freest would break: where the two meet, that is its count, and it is not laid out.
Broken BreakIntoLines(const RichText& text, const ShapeRequest& request, int freestLinesWider) {
  if (!std::isfinite(request.width)) return {MakeLayout(text, request, request.width, Breaking::Anywhere, false, true)};
  const bool hyphenated = !HyphenatedWords(text.plain).empty(), japanese = HasJapanese(text.plain);
  bool keepHyphenatedWords = false;
  struct Tried {
    OwnedLayout layout;
    int lines = 0;
    bool fits = false;
  };
  std::map<Breaking, Tried> tried;
  const auto layoutFor = [&](Breaking step) -> Tried& {
    Tried& built = tried[step];
    if (!built.layout) {
      built.layout = MakeLayout(text, request, request.width, step, keepHyphenatedWords);
      built.lines = pango_layout_get_line_count(built.layout.get());
      built.fits = Fits(built.layout.get(), request.width);
    }
    return built;
  };
  int lineCount = 0;
  if (japanese && !hyphenated && freestLinesWider >= 2) {
    const Tried& phrases = layoutFor(Breaking::Phrases);
    if (phrases.fits && phrases.lines == freestLinesWider &&
        WidestLine(phrases.layout.get()) <= PangoWidth(request.width))
      lineCount = freestLinesWider;
  }

  OwnedLayout freest;
  if (lineCount == 0) {
    freest = MakeLayout(text, request, request.width, Breaking::Anywhere, false, true);
    // A hyphenated word is one word: where words may not be broken it runs over as any other, so that its label
    // shrinks to keep it whole, and where they may, it breaks at its hyphen only where it is too long for a line of
    // its own.
    if (hyphenated) {
      OwnedLayout whole = MakeLayout(text, request, request.width, Breaking::Anywhere, true, true);
      if (!request.breakWords || Fits(whole.get(), request.width)) {
        keepHyphenatedWords = true;
        freest = std::move(whole);
      }
    }
    if (!japanese || (lineCount = pango_layout_get_line_count(freest.get())) < 2) {
      const int widest = WidestLine(freest.get());
      return {std::move(freest), widest};
    }
  }

  // The fewest lines at which a step of breaking fits, each step tried in as few lines as it can, and a spare line
  // taken only where no step fits without it; a phrase is broken inside only where no spare line keeps it whole.
  // A step's layout is the same at every count of lines tried, so each is built once, when first asked for.
  int chosenLines = lineCount;
  Breaking breaking = Breaking::Anywhere;
  OwnedLayout chosen = std::move(freest);
  const std::initializer_list<Breaking> kWholePhrases{Breaking::Phrases, Breaking::Particles},
      kWholeWords{Breaking::Words};
  for (const auto& steps : {kWholePhrases, kWholeWords}) {
    for (int lines = lineCount; lines <= lineCount + std::max(request.spareLines, 0) && breaking == Breaking::Anywhere;
         ++lines) {
      for (const Breaking step : steps) {
        Tried& layout = layoutFor(step);
        if (layout.lines == lines && layout.fits) {
          breaking = step;
          chosen = std::move(layout.layout);
          chosenLines = lines;
          break;
        }
      }
    }
  }
  const bool tookTheFirstStep = breaking == Breaking::Phrases && chosenLines == lineCount;
  int narrowest = WidestLine(chosen.get());
  const auto sameHeight = [&](PangoLayout* layout) {
    return pango_layout_get_line_count(layout) == chosenLines && Fits(layout, request.width);
  };

  constexpr int kMostNarrowings = 6;
  constexpr float kNarrowing = 0.05f;  // Of an em: less than any character, so that one at a time moves down.
  for (int attempt = 0; attempt < kMostNarrowings; ++attempt) {
    const std::optional<float> above = WidthAboveAShortTail(text, chosen.get());
    if (!above) break;
    OwnedLayout narrower = MakeLayout(text, request, *above - kNarrowing, breaking, keepHyphenatedWords);
    if (!sameHeight(narrower.get())) break;
    chosen = std::move(narrower);
    narrowest = std::max(narrowest, WidestLine(chosen.get()));
  }
  return {std::move(chosen), tookTheFirstStep ? std::optional(narrowest) : std::nullopt, hyphenated ? 0 : lineCount};
}

void AppendRun(const PangoGlyphItem& run, const RichText& text, TextBlock::Line& line) {
  const KnownFont font = run.item->analysis.font ? Describe(run.item->analysis.font) : KnownFont();
  for (int index = 0; index < run.glyphs->num_glyphs; ++index) {
    const PangoGlyphInfo& info = run.glyphs->glyphs[index];
    ShapedGlyph glyph{.id = info.glyph, .isPicture = font.isPicture};
    glyph.byte = run.item->offset + run.glyphs->log_clusters[index];
    glyph.character = g_utf8_strlen(text.plain.data(), glyph.byte);
    glyph.style = &std::ranges::upper_bound(text.spans, glyph.byte, {}, &RichText::Span::end)->style;
    const bool isBlank = info.glyph == PANGO_GLYPH_EMPTY || (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG);
    if (!isBlank && glyph.style->sprite.empty()) glyph.face = font.face;

    const float width = info.geometry.width / kEm;
    glyph.advance = glyph.style->monospace > 0 && width > 0 ? glyph.style->monospace : width;
    glyph.origin = {line.width + (glyph.advance - width) / 2 + info.geometry.x_offset / kEm,
                    -info.geometry.y_offset / kEm};
    line.width += glyph.advance;
    line.glyphs.push_back(glyph);
  }
}

// A text set for a width, and what its breaking found out about narrower widths.
struct Shaped {
  std::shared_ptr<const TextBlock> block;
  std::optional<int> narrowest;
  int freestLines = 0;
};

Shaped Shape(const ShapeRequest& request, int freestLinesWider) {
  const Owned<char, g_free> valid(g_utf8_make_valid(request.text.data(), request.text.size()));
  const auto block = std::make_shared<TextBlock>();
  block->text = request.richText ? RichText::Parse(valid.get(), request.fontSize) : RichText::Plain(valid.get());
  if (block->text.plain.empty()) return {block};

  const Broken broken = BreakIntoLines(block->text, request, freestLinesWider);
  float top = 0;
  for (GSList* node = pango_layout_get_lines_readonly(broken.layout.get()); node; node = node->next) {
    TextBlock::Line& line = block->lines.emplace_back();
    for (GSList* run = static_cast<PangoLayoutLine*>(node->data)->runs; run; run = run->next) {
      AppendRun(*static_cast<PangoGlyphItem*>(run->data), block->text, line);
    }
    float scale = line.glyphs.empty() ? 1 : 0;
    for (const ShapedGlyph& glyph : line.glyphs) scale = std::max(scale, glyph.style->scale);
    line.baseline = top + kAscent * scale;
    block->size = {std::max(block->size.x, line.width), top + kLineHeight * scale};
    top += kLineHeight * scale * request.lineSpacing;
  }
  return {block, broken.narrowest, broken.freestLines};
}

// What setting a text at some widths found out about the others: the narrower widths that each setting answers, and
// how many lines the freest Japanese breaking took at each width.
struct Widths {
  // A text set for one width, which answers the narrower widths down to that at which it is set the same. Not a wider
  // one that pango's units round to the same: whether a line runs over is told within a tolerance of the width asked
  // for, so a hyphenated word that runs over the one may fit the other.
  struct Reach {
    int narrowest;  // In pango's units.
    float widest;
    std::shared_ptr<const TextBlock> block;
  };
  std::vector<Reach> reaches;
  std::vector<std::pair<int, int>> freestLines;  // At a width in pango's units.

  std::shared_ptr<const TextBlock> Answer(float width) const {
    const auto reach = std::ranges::find_if(
        reaches, [&](const Reach& reach) { return reach.narrowest <= PangoWidth(width) && width <= reach.widest; });
    return reach == reaches.end() ? nullptr : reach->block;
  }
  // The most lines that it took at a width no narrower in pango's units, where the freest breaking is the same.
  int FreestLinesWider(int width) const {
    int most = 0;
    for (const auto& [at, lines] : freestLines) most = at >= width ? std::max(most, lines) : most;
    return most;
  }
};

// Recent layouts, for the game that set them: a new game, as a player's starts, sets its texts anew, though an
// earlier game in the same process set the same ones, as the benchmark's games and a test's boots do one after another.
// What was found out about a text's widths is kept under its request at no width.
std::map<ShapeRequest, std::shared_ptr<const TextBlock>> remembered;
std::map<ShapeRequest, Widths> widths;
int64_t forgotten = 0;
const ResetHook kForgetLayouts(ForgetTextSettings);

ShapeRequest AtNoWidth(ShapeRequest request) {
  request.width = 0;
  return request;
}

}  // namespace

std::shared_ptr<const TextBlock> ShapeText(const ShapeRequest& request) {
  if (const auto found = remembered.find(request); found != remembered.end()) return found->second;
  if (remembered.size() >= kRememberedBlocks) ForgetTextSettings();
  if (!std::isfinite(request.width)) return remembered[request] = Shape(request, 0).block;
  Widths& known = widths[AtNoWidth(request)];
  const int width = PangoWidth(request.width);
  if (auto block = known.Answer(request.width)) return remembered[request] = std::move(block);
  const Shaped shaped = Shape(request, known.FreestLinesWider(width));
  if (shaped.narrowest && *shaped.narrowest <= width)
    known.reaches.push_back({*shaped.narrowest, request.width, shaped.block});
  if (shaped.freestLines > 0) known.freestLines.emplace_back(width, shaped.freestLines);
  return remembered[request] = shaped.block;
}

void ForgetTextSettings() {
  remembered.clear();
  widths.clear();
  ++forgotten;
}

int64_t TextSettingsForgotten() { return forgotten; }

int64_t TextLayoutsBuilt() { return layoutsBuilt; }
