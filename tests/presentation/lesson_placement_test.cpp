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
    EXPECT_FALSE(Meet(there, row.must)) << row.what << ": at " << Text(there);
    EXPECT_TRUE(Fits(there, {{{0, 0}, kScreen}, std::nullopt})) << row.what << ": at " << Text(there);
    EXPECT_FALSE(FarFrom(there, kHer)) << row.what << ": at " << Text(there);
    EXPECT_FALSE(Meet(there, kHer)) << row.what << ": at " << Text(there);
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
  EXPECT_FALSE(Meet(there, kept.must[0].rect)) << Text(there);
  EXPECT_FALSE(Meet(there, kept.must[2].rect)) << Text(there);
}

// Over a window they stand within its paper or clear of it, never across its edge.
TEST(LessonPlacementTest, OverAWindowWordsStandWithinItsPaperOrClearOfIt) {
  for (const Rect& paper : {Rect{{300, 50}, {700, 550}}, Rect{{650, 50}, {950, 550}}, Rect{{0, 280}, {1000, 320}}}) {
    const WordsQuestion question = Words({}, paper);
    const Rect there = Answer(question);
    const bool within = there.min.x >= paper.min.x && there.max.x <= paper.max.x && there.min.y >= paper.min.y &&
                        there.max.y <= paper.max.y;
    EXPECT_TRUE(within || !Meet(there, paper)) << "at " << Text(there) << " over paper " << Text(paper);
  }
}

// Where nothing leaves them room at their own size, they are drawn smaller, but never below the least size asked.
TEST(LessonPlacementTest, WordsAreDrawnSmallerOnlyAsFarAsTheLeastSize) {
  KeptClear kept;
  kept.must.push_back({{{0, 0}, {400, 600}}, kTarget});
  kept.must.push_back({{{600, 0}, {1000, 600}}, kTarget});
  kept.must.push_back({{{400, 0}, {600, 80}}, kTarget});
  kept.must.push_back({{{400, 520}, {600, 600}}, kTarget});
  for (const float least : {0.5f, 0.8f}) {
    const WordsPlace place = SearchForWords(Words(kept, std::nullopt, least));
    EXPECT_GE(place.scale, least - 1e-4f);
    EXPECT_LE(place.scale, 1.0f);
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
    EXPECT_FALSE(Meet(place->rect, must)) << "she stands at " << Text(place->rect) << " over " << Text(must);
    EXPECT_TRUE(place->rect.min.x >= 0 && place->rect.min.y >= 0 && place->rect.max.x <= kScreen.x &&
                place->rect.max.y <= kScreen.y)
        << Text(place->rect);
    EXPECT_GE(place->scale, 0.7f);
    ASSERT_TRUE(place->words) << Text(must);
    EXPECT_EQ(place->words->covered, Covered{}) << "her words at " << Text(place->words->rect);
    EXPECT_FALSE(Meet(place->words->rect, place->rect)) << Text(place->words->rect);
    EXPECT_FALSE(FarFrom(place->words->rect, place->rect)) << Text(place->words->rect);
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
  EXPECT_FALSE(Meet(Placed(Words(kept), again), there)) << Text(Placed(Words(kept), again));
}

}  // namespace
