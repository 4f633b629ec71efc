#include "engine/ui/text.h"

#include <fmt/format.h>

#include "engine/host/screenshot.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text_shaper.h"
#include "support/interface_test.h"

namespace {

// So many ideographs in a row from `from` on, each a glyph of its own, in UTF-8.
std::string Ideographs(char32_t from, int count) {
  std::string text;
  for (char32_t ideograph = from; ideograph < from + count; ++ideograph) {
    const char utf8[] = {static_cast<char>(0xE0 | (ideograph >> 12)),
                         static_cast<char>(0x80 | ((ideograph >> 6) & 0x3F)),
                         static_cast<char>(0x80 | (ideograph & 0x3F)), 0};
    text += utf8;
  }
  return text;
}

class TextTest : public InterfaceTest {
 protected:
  // A small label of that text, shown hidden, as a window's or a lesson's words wait while the game rests.
  Ref<Text> HiddenSmallLabel(const std::string& text) const {
    return Show(fmt::format(R"(<Text text="{}" fontSize="12" color="#000" size="2000 600" active="false"/>)", text))
        ->GetComponent<Text>();
  }
};

TEST(RichText, KnownTagsGoAndEverythingElseStays) {
  const std::pair<const char*, const char*> kCases[] = {
      {"<b>a</b><br><s>b</s>", "a\nb"}, {"<sprite name=\"gems\">5", "\uFFFC5"},
      {"1 < 2 > 0 <3", "1 < 2 > 0 <3"}, {"<color=nope>a<size=>", "<color=nope>a<size=>"},
      {"a</color><></>", "a<></>"},     {"<<b>x", "<x"}};
  for (const auto& [markup, plain] : kCases) EXPECT_EQ(RichText::Parse(markup, 40).plain, plain) << markup;
}

TEST(RichText, ClosingATagRestoresTheOuterOne) {
  const auto spans = RichText::Parse("<size=80%><color=#F00>a<size=20>b</size>c</color>d", 40).spans;
  ASSERT_EQ(spans.size(), 4);
  EXPECT_FLOAT_EQ(spans[1].style.scale, 0.5f);
  EXPECT_FLOAT_EQ(spans[2].style.scale, 0.8f);
  EXPECT_EQ(spans[2].style.color, (Color{1, 0, 0}));
  EXPECT_FALSE(spans[3].style.color);
}

TEST(TextShaper, EveryScriptFindsAFontAndBrokenBytesDoNoHarm) {
  for (const char* text : {"Détente", "Отдых", "温泉へようこそ", "스파", "ยินดีต้อนรับ", "💎", "a\xFF\xC3"}) {
    const auto block = ShapeText({text});
    ASSERT_EQ(block->lines.size(), 1) << text;
    for (const ShapedGlyph& glyph : block->lines[0].glyphs) EXPECT_TRUE(glyph.face) << text;
  }
}

// Japanese wraps between any two characters, except inside a word written in katakana and between a number and its
// counter, at any width that leaves room for the word.
TEST(TextShaper, AKatakanaWordOrACountedNumberIsNeverBrokenAcrossLines) {
  const std::pair<std::string, std::string> cases[] = {
      {"温泉のトリートメントです", "トリートメント"}, {"あと5つ集めると大きな報酬", "5つ"},
      {"この箱には12枚のカード入り", "12枚"},         {"ぜんぶで2,000個あります", "2,000個"},
      {"あと3ポイントでもらえる", "3ポイント"},
  };
  for (const auto& [text, word] : cases) {
    const size_t begin = text.find(word), end = begin + word.size();
    const float wordWidth = ShapeText({word})->size.x;
    for (const float extra : {0.1f, 0.3f, 0.5f}) {
      const auto block = ShapeText({.text = text, .width = wordWidth * (1 + extra)});
      ASSERT_GE(block->lines.size(), 2u) << word << " " << extra;
      for (const auto& line : block->lines) {
        if (line.glyphs.empty()) continue;
        const size_t first = line.glyphs.front().byte;
        EXPECT_FALSE(first > begin && first < end) << "a line starts inside " << word << " at " << extra;
      }
    }
  }
}

std::string LinesOf(const TextBlock& block) {
  std::string lines;
  for (const auto& line : block.lines) {
    if (!lines.empty()) lines += "|";
    if (line.glyphs.empty()) continue;
    const std::string& plain = block.text.plain;
    const size_t begin = line.glyphs.front().byte;
    size_t end = line.glyphs.back().byte + 1;
    while (end < plain.size() && (plain[end] & 0xC0) == 0x80) ++end;
    lines += plain.substr(begin, end - begin);
  }
  return lines;
}

// Japanese lines break where a reader pauses, between phrases, after a particle or a word in katakana, and before a
// word that the polite prefix opens, when the box has room for it in as
// many lines; never before a closing mark, a small kana or the long-vowel mark; and a paragraph does not end in one
// or two characters while the line above can give it more. Widths are in ems, a Japanese character's width.
TEST(TextShaper, JapaneseBreaksBetweenPhrasesAndLeavesNoShortTail) {
  const struct {
    std::string text;
    float width;
    std::string lines;
    bool breakWords = true;
  } cases[] = {
      {"ペタルパーラーへようこそ！今日からここはあなたのお店よ。", 13.2f,
       "ペタルパーラーへようこそ！|今日からここはあなたの|お店よ。"},
      {"アカウントとすべての進行状況を削除しますか？", 7.2f, "アカウントと|すべての|進行状況を|削除しますか？"},
      {"アカウントとすべての進行状況を削除しますか？", 10.2f, "アカウントとすべての|進行状況を|削除しますか？"},
      {"前のマップのカギをすべて集めましょう", 8.2f, "前のマップの|カギをすべて|集めましょう"},
      {"すべての施術時間が短くなります。", 6.2f, "すべての施術|時間が短くな|ります。"},
      {"あいうえおっかきくけこさしすせそ", 5.2f, "あいうえ|おっかき|くけこさ|しすせそ"},
      {"温泉のトリートメントです", 8.2f, "温泉の|トリートメント|です"},
      {"タリアは「トリートメント」が得意よ。", 9.2f, "タリアは|「トリートメント」|が得意よ。"},
      {"タリアは「トリートメント」が得意よ。", 12.2f, "タリアは|「トリートメント」が|得意よ。"},
      {"レベルで稼いだコインが\nすべてカウントされます。\n目標を達成してジェムを獲得しましょう！", 9.2f,
       "レベルで稼いだ|コインが|すべて|カウントされます。|目標を達成して|ジェムを|獲得しましょう！"},
      // A word that the polite prefix opens starts a phrase, and is kept whole.
      {"おもてなししたお客様がカウント", 9.2f, "おもてなしした|お客様がカウント"},
      // A word in katakana ends a line where the phrase it opens is too long for one, and the lone syllable of a
      // compound verb binds it.
      {"マイルストーンごとに賞品を受け取りましょう", 9.2f, "マイルストーン|ごとに賞品を|受け取りましょう"},
      {"賞品を受け取りました", 7.2f, "賞品を|受け取りました"},
      // A particle's syllable that opens a word may start a line after a particle.
      {"VIPのミッションを達成して招待状をもらいましょう。", 8.2f,
       "VIPの|ミッションを|達成して招待状を|もらいましょう。"},
      // A word joined by a hyphen ends where the Japanese begins, so that the phrase after it still breaks where a
      // label may not yet break words.
      {"Wi-Fiに接続して、もう一度お試しください。", 10.2f, "Wi-Fiに接続して、|もう|一度お試しください。", false},
      {"モバイルデータかWi-Fiをオンにしてください。", 8.2f, "モバイルデータか|Wi-Fiをオンに|してください。", false},
  };
  for (const auto& [text, width, lines, breakWords] : cases) {
    EXPECT_EQ(LinesOf(*ShapeText({.text = text, .width = width, .breakWords = breakWords, .language = "ja"})), lines)
        << text << " " << width;
  }
}

// A box that grows with its lines may give Japanese one line more than the fewest, and takes it only where the phrases
// do not fit in the fewest: the notice that the game cannot save just now once broke inside "進行" and "再試行" in the
// narrow column beside a window.
TEST(TextShaper, ASpareLineKeepsJapanesePhrasesWholeOnlyWhereTheFewestCannot) {
  const std::string notice =
      "現在この端末に進行状況を保存できません。これまでに保存したデータはそのまま残り、自動で保存を再試行します。";
  const struct {
    std::string text;
    float width;
    int spareLines;
    std::string lines;
  } cases[] = {
      // Without the spare line the phrases cannot be kept whole, but the words in ideographs are.
      {notice, 8.2f, 0,
       "現在この端末に|進行状況を保存で|きません。これま|でに保存した|データはそのまま|残り、自動で保存|"
       "を再試行します。"},
      {notice, 8.2f, 1,
       "現在この端末に|進行状況を|保存できません。|これまでに|保存したデータは|そのまま残り、|自動で保存を|"
       "再試行します。"},
      {"アカウントとすべての進行状況を削除しますか？", 10.2f, 1, "アカウントとすべての|進行状況を|削除しますか？"},
      // A phrase longer than a line parts between its words, never inside "確認" or between "お" and "試し", which
      // the notices once broke in the narrow column beside a window.
      {"クラウドセーブを確認できませんでした。\nあとでもう一度お試しください。", 9.2f, 1,
       "クラウドセーブを|確認できませんで|した。|あとでもう一度|お試しください。"},
      {"今は見られる動画がありません。\nあとでもう一度お試しください。", 9.2f, 1,
       "今は見られる動画が|ありません。|あとでもう一度|お試しください。"},
      // Nor does a line open with a sentence's last syllable alone before its mark, which the notice that the device
      // kept its data once left as "い。" under "お試しくださ" in the narrow column beside the settings.
      {"端末のデータを削除できず、何も変えていません。後でお試しください。", 7.2f, 1,
       "端末のデータを|削除できず、|何も変えていま|せん。後で|お試しくだ|さい。"},
  };
  for (const auto& [text, width, spareLines, lines] : cases) {
    EXPECT_EQ(LinesOf(*ShapeText({.text = text, .width = width, .language = "ja", .spareLines = spareLines})), lines)
        << width << " ems with " << spareLines << " spare lines";
  }
}

// The lines a text may spare change how many lines each step of breaking may take, not the layout that the step makes:
// each is built once, however many lines are tried. A phrase too long for a line fits no step that keeps phrases
// whole at any count of lines, so every spare line is tried, and the layouts built are those of no spare line.
TEST(TextShaper, TryingSpareLinesBuildsEachLayoutOnce) {
  const std::pair<std::string, float> cases[] = {
      {"クラウドセーブを確認できませんでした。", 6.2f},
      {"今は見られる動画がありません。\nあとでもう一度お試しください。", 5.2f},
  };
  for (const auto& [text, width] : cases) {
    const auto shaped = [&](int spareLines) {
      const int64_t before = TextLayoutsBuilt();
      const auto block = ShapeText({.text = text, .width = width, .language = "ja", .spareLines = spareLines});
      return std::pair{LinesOf(*block), TextLayoutsBuilt() - before};
    };
    const auto [fewest, builtForFewest] = shaped(0);
    const auto [spared, builtForSpared] = shaped(3);
    ASSERT_EQ(spared, fewest) << text;
    EXPECT_GT(builtForFewest, 1) << text;
    EXPECT_EQ(builtForSpared, builtForFewest) << text << ": " << spared;
  }
}

// A new game sets its texts anew, as a player's game does as it starts, rather than take the layouts that an earlier
// game in the same process set: the benchmark times game after game in one process, and a line's first frame that took
// them over counted none of the layouts that a player's pays for.
TEST(TextShaper, ANewGameLaysOutItsTextsAnew) {
  const ShapeRequest request{.text = "Tap the towel to fold it, then tap the basket.", .width = 7.5f, .language = "en"};
  ShapeText(request);
  const int64_t before = TextLayoutsBuilt();
  ShapeText(request);
  EXPECT_EQ(TextLayoutsBuilt(), before) << "laid out again within one game";
  Frame::Shutdown();
  ShapeText(request);
  EXPECT_GT(TextLayoutsBuilt(), before) << "taken over from the game before";
}

// Every shaped glyph, its line's width and baseline, and the block's size, to the bit.
std::vector<float> EverythingOf(const TextBlock& block) {
  std::vector<float> all{block.size.x, block.size.y};
  for (const TextBlock::Line& line : block.lines) {
    all.insert(all.end(), {line.width, line.baseline, -1});
    for (const ShapedGlyph& glyph : line.glyphs) {
      all.insert(all.end(), {static_cast<float>(glyph.id), glyph.origin.x, glyph.origin.y, glyph.advance,
                             static_cast<float>(glyph.byte), static_cast<float>(glyph.character),
                             static_cast<float>(reinterpret_cast<uintptr_t>(glyph.face) % 65521)});
    }
  }
  return all;
}

// A text set for one width answers the narrower widths at which it comes out the same, rather than be laid out again:
// her words are asked for at five narrower widths in a line's first frame. Each answer is the very setting that laying
// the text out afresh at that width gives, in English, French and Japanese, with tags, a hyphenated word, a sprite, a
// paragraph break, with and without breaking inside words and with spare lines, from a broad box down to a few words.
TEST(TextShaper, ATextSetForOneWidthAnswersTheNarrowerWidthsAtWhichItComesOutTheSame) {
  const std::pair<const char*, const char*> kTexts[] = {
      {"en", "Upgrades make treatments faster and pay more. Let us upgrade the massage bed!"},
      {"en", "The little one is bothering a guest. A balloon will keep them happy."},
      {"en", "Tap the <b>towel</b> to fold it, then tap the basket.<br>Guests love a <size=80%>tidy</size> spa!"},
      {"en", "Your player id is c8e0feb5-1735-e6ea; keep it <sprite name=gems> safe."},
      {"fr", "Les améliorations accélèrent les soins et rapportent plus. Améliorons la table de massage !"},
      {"fr", "Ce qui a été sauvegardé reste intact, et le jeu réessaie de lui-même."},
      {"fr", "Le petit dérange un client. Un ballon le rendra heureux."},
      {"ja", "アップグレードで施\u2060術が速く、稼ぎも増えるわ。マッサージベッドをアップグレードしよう！"},
      {"ja", "子どもがお客様のじゃまをしているわ。風船であやしてね。"},
      {"ja", "ペタルパーラーへようこそ！今日からここはあなたのお店よ。"},
      {"ja", "レベルで稼いだコインが\nすべてカウントされます。\n目標を達成してジェムを獲得しましょう！"},
      {"ja", "VIPのミッションを達成して招待状をもらいましょう。あと5つ集めると大きな報酬！"},
      {"ja", "Wi-Fiに接続して、もう一度お試しください。"},
      {"ja", "タリアは「トリートメント」が得意よ。<color=#F00>12枚</color>のカードをもらえるわ。"},
      {"ja", "クラウドセーブを確認できませんでした。今は見られる動画がありません。あとでもう一度お試しください。"},
      // Here the freest breaking takes a line more at some narrower widths, where another step is taken.
      {"ja", "このスパには手伝ってくれるマネージャーがいるの。おもてなしが速くなるわ！"},
      {"ja", "カードの宝箱を開けて新しいカードを見つけましょう。\nコレクションを完成させると報酬がもらえます！"},
  };
  constexpr float kWidest = 26, kNarrowest = 2.5f, kStep = 0.23f;
  int answered = 0, asked = 0;
  for (const auto& [language, text] : kTexts) {
    for (const auto& [breakWords, spareLines] : {std::pair{false, 1}, {true, 0}, {true, 3}}) {
      const ShapeRequest request{
          .text = text, .breakWords = breakWords, .language = language, .spareLines = spareLines};
      // In one game, from the narrowest width up, as a label that shrinks its text asks for wider and wider ones, and
      // then between those widths from the broadest down, as her words are asked for.
      Frame::Shutdown();
      std::vector<float> widths;
      for (float width = kNarrowest; width <= kWidest; width += kStep) widths.push_back(width);
      for (float width = kWidest - kStep / 2; width >= kNarrowest; width -= kStep) widths.push_back(width);
      std::vector<std::pair<float, std::shared_ptr<const TextBlock>>> set;
      for (const float width : widths) {
        ShapeRequest at = request;
        at.width = width;
        const int64_t before = TextLayoutsBuilt();
        set.emplace_back(width, ShapeText(at));
        answered += TextLayoutsBuilt() == before;
        ++asked;
      }
      for (const auto& [width, block] : set) {
        Frame::Shutdown();
        ShapeRequest at = request;
        at.width = width;
        EXPECT_EQ(EverythingOf(*block), EverythingOf(*ShapeText(at)))
            << text << " at " << width << " breaking words " << breakWords << ": " << LinesOf(*block) << " where "
            << LinesOf(*ShapeText(at));
      }
    }
  }
  // Most widths of a long text break it differently; enough come out the same to count.
  EXPECT_GT(answered, asked / 5) << answered << " of " << asked;
}

// A text set at its width after the same text was set at another comes out in the lines it takes set afresh: what one
// setting leaves in the shaper's memory never changes another.
void ExpectSetAsAfreshAfter(const ShapeRequest& request, float earlierWidth) {
  Frame::Shutdown();
  const std::string fresh = LinesOf(*ShapeText(request));
  Frame::Shutdown();
  ShapeRequest earlier = request;
  earlier.width = earlierWidth;
  ShapeText(earlier);
  EXPECT_EQ(LinesOf(*ShapeText(request)), fresh) << "at " << request.width << " ems, after " << earlierWidth;
}

// Whether a line runs over is told within a hair of the width asked for, so an id a hair too long for one width fits
// the next width up, which pango rounds to the same: set for the narrower, the text is not taken for the wider, where
// the id stands whole on its one line.
TEST(TextShaper, ATextSetForOneWidthIsNotTakenForAWiderOneThatRoundsToTheSame) {
  const char* const id = "c8e0feb5-1735-e6ea";
  const float idWidth = ShapeText({id})->size.x;
  const auto setAt = [&](float width) { return ShapeText({.text = id, .width = width, .language = "en"}); };
  const auto pangoWidth = [](float width) { return std::ceil(double(width) * 64 * 1024); };
  std::optional<std::pair<float, float>> widths;
  for (float wider = idWidth - 2e-3f; !widths && wider < idWidth; wider = std::nextafter(wider, idWidth)) {
    const float narrower = std::nextafter(wider, 0.0f);
    if (pangoWidth(narrower) != pangoWidth(wider)) continue;
    Frame::Shutdown();
    const size_t narrowerLines = setAt(narrower)->lines.size();
    Frame::Shutdown();
    if (narrowerLines == 2 && setAt(wider)->lines.size() == 1) widths = {narrower, wider};
  }
  ASSERT_TRUE(widths) << "no width at which the id begins to fit";
  const auto [narrower, wider] = *widths;
  ExpectSetAsAfreshAfter({.text = id, .width = wider, .language = "en"}, narrower);
}

// Whole phrases that run over a width by a hair, which `Fits` lets pass, are not yet as few lines as the freest
// breaking takes there, though it took as many at a wider width: set a hair under the width of a phrase of full-width
// letters, after the width itself, each text is set as it is afresh, where it kept that phrase whole on one line over
// the width.
TEST(TextShaper, JapaneseAHairNarrowerThanAPhraseIsSetAsAfreshAfterAWiderWidth) {
  const std::pair<const char*, float> kCases[] = {
      {"このオファーを閉じますか？", 6}, {"広告なし（永久）", 4}, {"スポンサーからのお知らせのあと、", 8}};
  for (const auto& [text, phraseWidth] : kCases) {
    const float aHairUnder = phraseWidth - 1.0f / (64 * 1024);
    ExpectSetAsAfreshAfter({.text = text, .width = aHairUnder, .language = "ja"}, phraseWidth);
  }
}

// A word joined by a hyphen keeps its halves on one line at any width that leaves room for the whole word, and breaks
// at its hyphen, rather than running over, only where the word alone is wider than a line.
TEST(TextShaper, AHyphenatedWordBreaksAtItsHyphenOnlyWhereItCannotHaveALineOfItsOwn) {
  const std::pair<std::string, std::string> cases[] = {
      {"Ce qui a été sauvegardé reste intact, et le jeu réessaie de lui-même.", "lui-même."},
      {"Libérez de la place et la sauvegarde reprendra d'elle-même.", "d'elle-même."},
      {"Voici ce que ton spa a gagné. Dépense-le en améliorations !", "Dépense-le"},
  };
  for (const auto& [text, word] : cases) {
    const size_t afterHyphen = text.find('-', text.find(word)) + 1;
    const float wordWidth = ShapeText({word})->size.x, textWidth = ShapeText({text})->size.x;
    const auto startsAfterTheHyphen = [&](const TextBlock& block) {
      return std::ranges::any_of(block.lines, [&](const TextBlock::Line& line) {
        return !line.glyphs.empty() && line.glyphs.front().byte == afterHyphen;
      });
    };
    for (float width = wordWidth * 1.02f; width < textWidth; width += 0.25f) {
      EXPECT_FALSE(startsAfterTheHyphen(*ShapeText({.text = text, .width = width, .language = "fr"})))
          << word << " is broken at its hyphen at a width of " << width << " ems";
    }
    // Room for either half, but not for both.
    const size_t wordBegin = text.find(word), wordEnd = wordBegin + word.size();
    const float narrow = 1.05f * std::max(ShapeText({text.substr(wordBegin, afterHyphen - wordBegin)})->size.x,
                                          ShapeText({text.substr(afterHyphen, wordEnd - afterHyphen)})->size.x);
    ASSERT_LT(narrow, wordWidth) << word;
    const auto block = ShapeText({.text = text, .width = narrow, .language = "fr"});
    EXPECT_TRUE(startsAfterTheHyphen(*block)) << word << " is not broken where it cannot have a line of its own";
    EXPECT_LE(block->size.x, narrow + 1e-3f) << word << " runs over its line";
  }
}

TEST(TextShaper, MonospacedDigitsKeepATimerStill) {
  EXPECT_EQ(ShapeText({"<mspace=0.6em>11:11"})->size, ShapeText({"<mspace=0.6em>08:40"})->size);
}

TEST_F(TextTest, ALongTextShrinksIntoItsRectangle) {
  const auto label =
      Show(R"(<Text size="300 100" text="Unbeschreiblich entspannende Massage heute"/>)")->GetComponent<Text>();
  EXPECT_GT(label->PreferredHeight(), 120);
  EXPECT_LE(label->TextBounds().Width(), 301);
  EXPECT_LE(label->TextBounds().Height(), 110);
}

// A player's id is one token that they read out or copy, joined by hyphens and colons: a label whose box grows with
// its lines shrinks it onto one line rather than break it at a hyphen, as far as its smallest size allows, and only
// there breaks it, still inside its box.
TEST_F(TextTest, AnIdJoinedByHyphensShrinksOntoOneLineBeforeItBreaks) {
  constexpr float kFontSize = 34;
  const std::string id = "c8e0feb5-1735-e6ea-1167-0fc2afca7135:onlineConfig-3321c224:v2.5.0.6.0";
  const struct {
    std::string line, language;
  } lines[] = {{"Player ID: " + id, "en"}, {"ID du joueur : " + id, "fr"}, {"プレイヤーID：" + id, "ja"}};
  const float idWidth = ShapeText({id})->size.x * kFontSize;
  for (const auto& [line, language] : lines) {
    Text::RefreshCopy(language);
    // The id alone is as wide as the box, somewhat wider, and so wide that only a font half as large would hold it.
    for (const float share : {1.0f, 0.97f, 0.9f, 0.75f, 0.55f}) {
      const float width = std::round(idWidth * share);
      const auto label = Show(fmt::format(R"(<Text size="{} 0" fontSize="{}" text="{}"/>)", width, kFontSize, line))
                             ->GetComponent<Text>();
      const std::vector<std::string> drawn = label->DrawnLines();
      EXPECT_TRUE(std::ranges::any_of(drawn, [&](const std::string& shown) { return Contains(shown, id); }))
          << language << " at " << share << " of the id's width: " << fmt::format("{}", fmt::join(drawn, " | "));
      EXPECT_LE(label->TextBounds().Width(), width + 1) << language << " at " << share;
      Destroy(label->Owner());
    }
    // Too wide for the label's smallest size: the id breaks, but does not run out of its box.
    const float narrow = std::round(idWidth * 0.4f);
    const auto label = Show(fmt::format(R"(<Text size="{} 0" fontSize="{}" text="{}"/>)", narrow, kFontSize, line))
                           ->GetComponent<Text>();
    EXPECT_GE(label->DrawnLines().size(), 3u) << language;
    EXPECT_LE(label->TextBounds().Width(), narrow + 1) << language;
    Destroy(label->Owner());
  }
  Text::RefreshCopy();
}

// Japanese in a box that grows with its lines takes a line more rather than break inside a word, where the fewest
// lines leave no place between phrases: "もらえま" and "す" on two lines read as a stray syllable. A box of a fixed
// height keeps the fewest lines, and breaks the word before its last syllable rather than leave that syllable to open
// the line alone.
TEST_F(TextTest, JapaneseInABoxThatGrowsTakesALineMoreToKeepItsWordsWhole) {
  const std::string text = "これからクリアするレベルごとにスターがもらえます。あと10★で、自分だけのおうちを飾れます！";
  Text::RefreshCopy("ja");
  const auto grows = Show(fmt::format(R"(<Text size="1080 0" fontSize="44" text="{}"/>)", text))->GetComponent<Text>();
  const auto fixed =
      Show(fmt::format(R"(<Text size="1080 120" fontSize="44" text="{}"/>)", text))->GetComponent<Text>();
  Text::RefreshCopy();
  EXPECT_EQ(fmt::format("{}", fmt::join(grows->DrawnLines(), "|")),
            "これからクリアするレベルごとに|スターがもらえます。あと10★で、|自分だけのおうちを飾れます！");
  EXPECT_EQ(fmt::format("{}", fmt::join(fixed->DrawnLines(), "|")),
            "これからクリアするレベルごとにスターがもらえ|ます。あと10★で、自分だけのおうちを飾れます！");
}

// A hyphenated word inside a Japanese phrase is a word of its own: the phrase breaks as any other and keeps its size,
// where it once ran over as one unbreakable word and shrank the label to its smallest.
TEST_F(TextTest, AHyphenInsideAJapanesePhraseLeavesTheLabelItsSize) {
  constexpr float kFontSize = 40;
  Text::RefreshCopy("ja");
  for (const std::string text :
       {"Wi-Fiに接続して、もう一度お試しください。", "モバイルデータかWi-Fiをオンにしてください。"}) {
    const auto label =
        Show(fmt::format(R"(<Text size="{} 0" fontSize="{}" text="{}"/>)", 9 * kFontSize, kFontSize, text))
            ->GetComponent<Text>();
    EXPECT_FLOAT_EQ(label->DrawnFontSize(), kFontSize) << fmt::format("{}", fmt::join(label->DrawnLines(), "|"));
    EXPECT_TRUE(std::ranges::any_of(label->DrawnLines(), [](const std::string& line) {
      return Contains(line, "Wi-Fi");
    })) << text;
    Destroy(label->Owner());
  }
  Text::RefreshCopy();
}

// Glyphs made while the game rests are taken by the frame that first draws their label, which then makes none of them
// and draws as the frames after it do, outline and bold alike; made at another scale, they spare it nothing. A change
// of language lets go of those that no frame took, and no more than a few hundred are kept.
TEST_F(TextTest, GlyphsMadeAheadAreTakenByTheFrameThatFirstDrawsThem) {
  Show(R"(<Image anchor="fill" color="#fff"/>)");
  const auto hidden = [&](const std::string& text, float fontSize = 120) {
    return Show(fmt::format(R"(<Text text="{}" fontSize="{}" color="#000" outlineColor="#0F0" size="2000 600"
                                     active="false"/>)",
                            text, fontSize))
        ->GetComponent<Text>();
  };
  const auto perUnit = [](const Ref<Text>& label) {
    return ScreenSpace::RectOf(label->Owner()).Height() / label->Owner()->Size().y;
  };
  const auto madeAhead = [](const Ref<Text>& label, float pixelsPerUnit) {
    int made = 0;
    for (int last; (last = label->MakeGlyphsAhead(pixelsPerUnit, 4)) > 0; made += last) EXPECT_LE(last, 4);
    return made;
  };
  // The glyphs that showing the label makes, and whether that frame drew as the next one does.
  const auto glyphsMadeShowing = [](const Ref<Text>& label) {
    label->Owner()->SetActive(true);
    StepFrames();
    const int64_t before = GlyphsRasterised();
    const Bitmap first = TakeScreenshot();
    const int64_t made = GlyphsRasterised() - before;
    EXPECT_EQ(TakeScreenshot().pixels, first.pixels) << "the first frame drew otherwise than the next";
    return made;
  };
  TakeScreenshot();

  const Ref<Text> label = hidden("<b>温泉</b>へようこそ, Spa!");
  EXPECT_GT(madeAhead(label, perUnit(label)), 20) << "the outline's and the face's of each glyph";
  EXPECT_EQ(label->MakeGlyphsAhead(perUnit(label), 4), 0) << "made twice";
  EXPECT_EQ(glyphsMadeShowing(label), 0);
  EXPECT_EQ(label->MakeGlyphsAhead(perUnit(label), 4), 0) << "made though drawn already";

  const Ref<Text> elsewhere = hidden("マッサージ");
  EXPECT_GT(madeAhead(elsewhere, perUnit(elsewhere) * 1.6f), 0);
  EXPECT_GT(glyphsMadeShowing(elsewhere), 0) << "made at another scale, yet taken";

  const Ref<Text> renamed = hidden("お客様");
  EXPECT_GT(madeAhead(renamed, perUnit(renamed)), 0);
  Text::RefreshCopy("ja");
  EXPECT_GT(glyphsMadeShowing(renamed), 0) << "kept past a change of language";

  const Ref<Text> crowded = hidden(Ideographs(U'一', 500), 12);
  EXPECT_LE(madeAhead(crowded, perUnit(crowded)), 400) << "kept past a few hundred";
}

// A walk over what is to come asks for the soonest first, and what the glyph cache keeps ahead is full before the walk
// has asked for all: those that only an earlier walk asked for give way to the present walk's, which keeps its own,
// and those that it never asked for are let go once it ends.
TEST_F(TextTest, GlyphsMadeAheadForAnEarlierWalkGiveWayToThoseOfTheLatest) {
  const auto madeAhead = [](const Ref<Text>& label) {
    int made = 0;
    for (int last; (last = label->MakeGlyphsAhead(1, 24)) > 0;) made += last;
    return made;
  };
  TakeScreenshot();
  BeginGlyphsAheadWalk();
  const Ref<Text> soonest = HiddenSmallLabel(Ideographs(U'一', 100)),
                  later = HiddenSmallLabel(Ideographs(U'一' + 100, 400));
  const int kept = madeAhead(soonest) + madeAhead(later);
  EXPECT_EQ(GlyphsKeptAhead(), kept);
  const Ref<Text> last = HiddenSmallLabel(Ideographs(U'一' + 500, 50));
  EXPECT_EQ(madeAhead(last), 0) << "the present walk let go of its own";

  BeginGlyphsAheadWalk();
  EXPECT_EQ(madeAhead(soonest), 0) << "made again, where they were kept";
  EXPECT_EQ(madeAhead(last), 50) << "kept for an earlier walk rather than for this one";
  LetGoOfGlyphsAheadOfEarlierWalks();
  EXPECT_EQ(GlyphsKeptAhead(), 150) << "kept once the walk that never asked for them ended";
  DropGlyphsAhead();
}

// A window's words made meanwhile have room of their own beside the lines of a walk: a walk that fills its room takes
// none of theirs, nor they any of its, and they are kept past its end until they are let go themselves.
TEST_F(TextTest, GlyphsMadeMeanwhileKeepRoomOfTheirOwnBesideAWalksAndOutlastIt) {
  const auto madeAhead = [](const Ref<Text>& label, GlyphsAhead kind) {
    int made = 0;
    for (int last; (last = label->MakeGlyphsAhead(1, 24, kind)) > 0;) made += last;
    return made;
  };
  TakeScreenshot();
  BeginGlyphsAheadWalk();
  const Ref<Text> window = HiddenSmallLabel(Ideographs(U'一', 60)),
                  lines = HiddenSmallLabel(Ideographs(U'一' + 60, 500));
  EXPECT_EQ(madeAhead(window, GlyphsAhead::Meanwhile), 60);
  EXPECT_EQ(madeAhead(lines, GlyphsAhead::ForTheWalk), 400) << "the window's took room from the walk's";
  const Ref<Text> more = HiddenSmallLabel(Ideographs(U'一' + 560, 200));
  EXPECT_EQ(madeAhead(more, GlyphsAhead::Meanwhile), 100) << "made meanwhile past their own room, or into the walk's";
  LetGoOfGlyphsAheadOfEarlierWalks();
  BeginGlyphsAheadWalk();
  LetGoOfGlyphsAheadOfEarlierWalks();
  EXPECT_EQ(GlyphsKeptAhead(), 160) << "those made meanwhile went with a walk's end";
  LetGoOfGlyphsAheadMeanwhile();
  EXPECT_EQ(GlyphsKeptAhead(), 0);
}

// Two makers make ahead meanwhile, each for windows of its own: one that lets go of what it made, as its windows show
// otherwise, lets go of nothing that the other made, and of nothing that they both made, which stays for the other;
// and one whose room is full leaves the other its own.
TEST_F(TextTest, AMakerThatLetsGoOfWhatItMadeMeanwhileLeavesTheOthersAndWhatTheyShare) {
  const auto madeAhead = [](const Ref<Text>& label, GlyphsAhead kind) {
    int made = 0;
    for (int last; (last = label->MakeGlyphsAhead(1, 24, kind)) > 0;) made += last;
    return made;
  };
  constexpr GlyphsAhead kOne = GlyphsAhead::MeanwhileFor(0), kOther = GlyphsAhead::MeanwhileFor(1);
  TakeScreenshot();
  const Ref<Text> ones = HiddenSmallLabel(Ideographs(U'一', 40)), shared = HiddenSmallLabel(Ideographs(U'一' + 40, 20)),
                  others = HiddenSmallLabel(Ideographs(U'一' + 60, 30));
  EXPECT_EQ(madeAhead(ones, kOne) + madeAhead(shared, kOne), 60);
  EXPECT_EQ(madeAhead(shared, kOther), 0) << "made again for the other, where they were kept";
  EXPECT_EQ(madeAhead(others, kOther), 30);
  LetGoOfGlyphsAheadMeanwhile(kOne);
  EXPECT_EQ(GlyphsKeptAhead(), 50) << "the other's and those they share are kept";
  EXPECT_EQ(madeAhead(ones, kOne), 40) << "let go of, and so made again";
  LetGoOfGlyphsAheadMeanwhile(kOther);
  EXPECT_EQ(GlyphsKeptAhead(), 40) << "those of the first, made again, are kept";
  const Ref<Text> many = HiddenSmallLabel(Ideographs(U'一' + 100, 200));
  EXPECT_EQ(madeAhead(many, kOne), 120) << "made past the first's room";
  EXPECT_EQ(madeAhead(others, kOther), 30) << "the first's full room took the other's";
  LetGoOfGlyphsAheadMeanwhile();
  EXPECT_EQ(GlyphsKeptAhead(), 0);
}

TEST_F(TextTest, CopyKeysFollowTheLanguageButTextSetByCodeDoesNot) {
  std::string greeting = "Hi";
  Text::SetCopySource([&](const std::string& key) { return greeting + key; });
  const auto label = Show(R"(<Text text="@!"/>)")->GetComponent<Text>();
  const float width = label->Owner()->Size().x;
  greeting = "Bonjour";
  Text::RefreshCopy("fr");
  StepFrames();
  EXPECT_EQ(label->GetText(), "Bonjour!");
  EXPECT_GT(label->Owner()->Size().x, width);

  label->SetText("@player");
  EXPECT_EQ(Clone(label, canvas)->GetText(), "@player");
}

}  // namespace
