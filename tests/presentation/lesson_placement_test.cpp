// Where a lesson's speaker and her words stand, worked out over small fixtures of rectangles: a screen 1000 wide and
// 600 tall, her figure 160 wide at its middle, her words 200 x 100 to her right, as the template stands them.
#include "presentation/dialog/lesson_placement.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

using namespace LessonPlacement;

constexpr Vec2 kScreen{1000, 600};
constexpr Rect kHer{{420, 100}, {580, 500}};
constexpr Rect kWords{{610, 250}, {810, 350}};

std::string Text(const Rect& rect) {
  return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

// Whether two rectangles lie over each other, by more than where their edges touch.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool WholeOnTheScreen(const Rect& rect) {
  return rect.min.x >= 0 && rect.min.y >= 0 && rect.max.x <= kScreen.x && rect.max.y <= kScreen.y;
}

// Whether words there stand beside her, where their tail reaches her: to either side of her, no further from her than
// three quarters of her width, and their middle within her height.
bool StandBeside(const Rect& words, const Rect& her) {
  const float gap = std::max(her.min.x - words.max.x, words.min.x - her.max.x);
  const float middle = (words.min.y + words.max.y) / 2;
  return gap <= 0.75f * her.Width() && middle >= her.min.y && middle <= her.max.y;
}

// Her words alone, keeping clear of her too, as they do once her place is found.
WordsQuestion Words(const KeptClear& kept, std::optional<Rect> paper = std::nullopt, float leastScale = 0.5f) {
  return {kWords, kWords.min, leastScale, Room{{{0, 0}, kScreen}, paper}, KeptClearByWords(kept, kHer), kHer};
}

Rect Answer(const WordsQuestion& question) { return Placed(question, SearchForWords(question)); }

TEST(LessonPlacementTest, WordsThatCoverNothingBesideHerStayWhereTheTemplatePutsThem) {
  // What is kept clear stands off them, on her other side and above the screen's middle.
  KeptClear kept;
  kept.must.push_back({{{100, 400}, {300, 500}}, kTarget});
  kept.should.push_back({{820, 250}, {900, 350}});
  EXPECT_EQ(SearchForWords(Words(kept)), WordsPlace{});
}

// Whatever they would cover, her words step off what must stay in sight first, whole on the screen and beside her.
TEST(LessonPlacementTest, WordsStepOffWhatMustStayInSightAndStayBesideHer) {
  struct Row {
    const char* what;
    Rect must;
  };
  const Row rows[] = {
      {"the words' own place", kWords},
      {"a tall column through them", {{650, 0}, {700, 600}}},
      {"all the screen to her right", {{590, 0}, {1000, 600}}},
  };
  for (const Row& row : rows) {
    KeptClear kept;
    kept.must.push_back({row.must, kTarget});
    const Rect there = Answer(Words(kept));
    EXPECT_FALSE(Overlap(there, row.must)) << row.what << ": at " << Text(there);
    EXPECT_TRUE(WholeOnTheScreen(there)) << row.what << ": at " << Text(there);
    EXPECT_TRUE(StandBeside(there, kHer)) << row.what << ": at " << Text(there);
    EXPECT_FALSE(Overlap(there, kHer)) << row.what << ": at " << Text(there);
  }
}

// What weighs more stays in sight where the screen leaves room for only one of two.
TEST(LessonPlacementTest, WhereOnlyOneCanStayInSightTheHeavierDoes) {
  KeptClear kept;
  // Her left side full, her right side halved between two: the words fit beside her only over one of them, and the
  // lighter lies further from where they stand.
  kept.must.push_back({{{0, 0}, {400, 600}}, kTarget});
  kept.must.push_back({{{600, 0}, {1000, 290}}, kTitle});
  kept.must.push_back({{{600, 300}, {1000, 600}}, kSubject});
  const Rect there = Answer(Words(kept, std::nullopt, 1));
  EXPECT_FALSE(Overlap(there, kept.must[0].rect)) << Text(there);
  EXPECT_FALSE(Overlap(there, kept.must[2].rect)) << Text(there);
}

// Over a window they stand within its paper or clear of it, never across its edge.
TEST(LessonPlacementTest, OverAWindowWordsStandWithinItsPaperOrClearOfIt) {
  for (const Rect& paper : {Rect{{300, 50}, {700, 550}}, Rect{{650, 50}, {950, 550}}, Rect{{0, 280}, {1000, 320}}}) {
    const WordsQuestion question = Words({}, paper);
    const Rect there = Answer(question);
    const bool within = there.min.x >= paper.min.x && there.max.x <= paper.max.x && there.min.y >= paper.min.y &&
                        there.max.y <= paper.max.y;
    EXPECT_TRUE(within || !Overlap(there, paper)) << "at " << Text(there) << " over paper " << Text(paper);
  }
}

// Where nothing leaves them room at their own size, they are drawn smaller, but never below the least size asked: the
// one gap left, 150 x 90 to her right, takes them at six tenths of their size, which a least of eight tenths forbids.
TEST(LessonPlacementTest, WordsAreDrawnSmallerOnlyAsFarAsTheLeastSize) {
  const Rect gap{{700, 255}, {850, 345}};
  KeptClear kept;
  for (const Rect& around : {Rect{{0, 0}, {700, 600}}, Rect{{850, 0}, {1000, 600}}, Rect{{700, 0}, {850, 255}},
                             Rect{{700, 345}, {850, 600}}})
    kept.must.push_back({around, kTarget});
  struct Row {
    float least;
    bool inTheGap;
  };
  for (const Row row : {Row{0.5f, true}, Row{0.8f, false}}) {
    const WordsQuestion question = Words(kept, std::nullopt, row.least);
    const WordsPlace place = SearchForWords(question);
    const Rect there = Placed(question, place);
    EXPECT_GE(place.scale, row.least - 1e-4f) << row.least << ": at " << Text(there);
    EXPECT_LE(place.scale, 1.0f) << row.least;
    const bool inTheGap =
        there.min.x >= gap.min.x && there.max.x <= gap.max.x && there.min.y >= gap.min.y && there.max.y <= gap.max.y;
    EXPECT_EQ(inTheGap, row.inTheGap) << row.least << ": at " << Text(there);
  }
}

FigureQuestion Figure(const KeptClear& kept) {
  const WordsQuestion words = Words(KeptClearByWords(kept, std::nullopt));
  return {kHer, kHer, true, kScreen, kept, words};
}

// Her figure steps off what she must leave in sight, whole on the screen, no smaller than seven tenths of her size,
// and her words stand beside her there, covering nothing.
TEST(LessonPlacementTest, SheStepsOffWhatSheMustLeaveInSightWithHerWordsBesideHer) {
  for (const Rect& must : {Rect{{450, 200}, {550, 300}}, Rect{{300, 0}, {600, 200}}, Rect{{0, 0}, {580, 300}}}) {
    KeptClear kept;
    kept.must.push_back({must, kSubject});
    const std::optional<FigurePlace> place = SearchForFigure(Figure(kept));
    ASSERT_TRUE(place) << Text(must);
    EXPECT_FALSE(Overlap(place->rect, must)) << "she stands at " << Text(place->rect) << " over " << Text(must);
    EXPECT_TRUE(WholeOnTheScreen(place->rect)) << Text(place->rect);
    EXPECT_GE(place->scale, 0.7f);
    ASSERT_TRUE(place->words) << Text(must);
    EXPECT_EQ(place->words->covered, Covered{}) << "her words at " << Text(place->words->rect);
    EXPECT_FALSE(Overlap(place->words->rect, place->rect)) << Text(place->words->rect);
    EXPECT_TRUE(StandBeside(place->words->rect, place->rect)) << Text(place->words->rect);
  }
}

// A place found is kept while nothing moves, and sought anew once what it covers moves onto it.
TEST(LessonPlacementTest, AWordsPlaceIsKeptUntilWhatItKeepsClearOfMovesOntoIt) {
  KeptClear kept;
  kept.must.push_back({kWords, kTarget});
  WordsMemo memo;
  const WordsPlace first = PlaceWords(Words(kept), memo);
  ASSERT_NE(first, WordsPlace{});
  EXPECT_EQ(PlaceWords(Words(kept), memo), first);
  const Rect there = Placed(Words(kept), first);
  kept.must.push_back({there, kTarget});
  const WordsPlace again = PlaceWords(Words(kept), memo);
  EXPECT_FALSE(Overlap(Placed(Words(kept), again), there)) << Text(Placed(Words(kept), again));
}

}  // namespace
