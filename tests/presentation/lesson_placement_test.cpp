// Where a lesson's speaker and her words stand, worked out over small fixtures of rectangles: a screen 1000 wide and
// 600 tall, her figure 160 wide at its middle, her words 200 x 100 to her right, as the template stands them.
#include "presentation/dialog/lesson_placement.h"

#include <gtest/gtest.h>

#include <functional>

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

// All of the screen but one room must stay in sight: the screen to its left and to its right, and below and above it.
KeptClear AllButOneRoomMustStayInSight(const Rect& room) {
  KeptClear kept;
  for (const Rect& around :
       {Rect{{0, 0}, {room.min.x, kScreen.y}}, Rect{{room.max.x, 0}, kScreen},
        Rect{{room.min.x, 0}, {room.max.x, room.min.y}}, Rect{{room.min.x, room.max.y}, {room.max.x, kScreen.y}}})
    kept.must.push_back({around, kTarget});
  return kept;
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

// Where all of a window's paper but one room must stay in sight, or all of it, they find their place within that room
// or clear of the paper, above it or below it.
TEST(LessonPlacementTest, OverAWindowWordsFindTheirPlaceWithinItsPaperAboveItOrBelowIt) {
  struct Row {
    const char* what;
    Rect paper;
    KeptClear kept;
  };
  const Rect above{{0, 0}, {1000, 450}}, below{{0, 150}, {1000, 600}};
  const Row rows[] = {
      {"within", {{0, 0}, kScreen}, AllButOneRoomMustStayInSight({{600, 300}, {900, 450}})},
      {"above", above, KeptClear{{{above, kTarget}}}},
      {"below", below, KeptClear{{{below, kTarget}}}},
  };
  for (const Row& row : rows) {
    const WordsQuestion question = Words(row.kept, row.paper);
    const Rect there = Answer(question);
    EXPECT_EQ(CoveredBy(there, question.kept), Covered{}) << row.what << ": at " << Text(there);
    EXPECT_TRUE(Fits(there, question.room)) << row.what << ": at " << Text(there);
  }
}

// A hint standing across the paper's edge takes the nearest place that leaves it within the paper or clear of it, also
// where the columns nearer across than the best found so far meet just what a farther one does, which found nothing
// nearer: straight down off the edge, not aside.
TEST(LessonPlacementTest, AcrossThePapersEdgeWordsTakeTheNearestPlaceOffIt) {
  struct Row {
    const char* what;
    Rect words;
    KeptClear kept;
    Vec2 by;
  };
  KeptClear pictures;
  pictures.should = {{{680, 32}, {776, 40}}, {{280, 128}, {320, 184}}, {{0, 248}, {80, 296}}};
  const Row rows[] = {
      {"a narrow hint beside a target",
       {{312, 56}, {328, 112}},
       KeptClear{{{{{240, 352}, {272, 392}}, kSubject}}},
       {0, -44}},
      {"a wide hint beside pictures", {{160, 120}, {256, 136}}, pictures, {0, -56}},
  };
  const Rect paper{{200, 90}, {800, 540}};
  for (const Row& row : rows) {
    const WordsQuestion question{row.words, row.words.min, 0.7f, Room{{{0, 0}, kScreen}, paper}, row.kept};
    EXPECT_EQ(SearchForWords(question), (WordsPlace{row.by, 1, 0})) << row.what << ": at " << Text(Answer(question));
  }
}

// A hint across the paper's foot, as the upgrades' hint stood at 2436 x 1125, steps straight down off it rather than
// aside too: going up the column straight below, the lowest heights stand further than the best found aside, and the
// nearer ones above them are still looked at.
TEST(LessonPlacementTest, AcrossThePapersFootWordsStepStraightDownPastHeightsFurtherThanTheBestFound) {
  constexpr Vec2 screen{2436, 1125};
  const Rect words{{986, 26}, {1450, 93}};
  KeptClear kept;
  kept.should = {{{1458, 516}, {1545, 602}}, {{966, 109}, {1470, 244}}};
  const WordsQuestion question{words, words.min, 0.7f, Room{{{0, 0}, screen}, Rect{{470, 88}, {1967, 995}}}, kept};
  EXPECT_EQ(SearchForWords(question), (WordsPlace{{0, -8}, 1, 0})) << "at " << Text(Answer(question));
}

// What weighs less than nothing is better covered than left in sight: her words off the screen's edge step onto it
// from afar rather than onto the nearest place that covers nothing.
TEST(LessonPlacementTest, WordsStepOntoWhatWeighsLessThanNothingRatherThanTheNearestPlace) {
  constexpr Vec2 screen{2436, 1125};
  const Rect welcome{{2072, 400}, {2104, 448}};
  KeptClear kept;
  kept.must.push_back({welcome, -3});
  kept.should = {{{2024, 416}, {2120, 456}}, {{1968, 1000}, {1976, 1032}}};
  const Rect words{{2408, 272}, {2504, 280}};
  const WordsQuestion question{words, words.min, 0.7f, Room{{{0, 0}, screen}}, kept};
  const Rect there = Answer(question);
  EXPECT_TRUE(Meet(there, welcome)) << "at " << Text(there);
  EXPECT_LT(CoveredBy(there, kept).must, 0) << "at " << Text(there);
}

// Where nothing leaves them room at their own size, they are drawn smaller, but never below the least size asked: the
// one gap left, 150 x 90 to her right, takes them at six tenths of their size, which a least of eight tenths forbids.
TEST(LessonPlacementTest, WordsAreDrawnSmallerOnlyAsFarAsTheLeastSize) {
  const Rect gap{{700, 255}, {850, 345}};
  const KeptClear kept = AllButOneRoomMustStayInSight(gap);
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

// All of the screen but one room and her figure tiled with small pictures that must stay in sight, hundreds of them as
// in a window's list of upgrades: her words find the room, beside her or away from her, and cover none of them.
TEST(LessonPlacementTest, AmongHundredsOfPicturesHerWordsFindTheOneRoomLeft) {
  for (const Rect& room : {Rect{{604, 280}, {840, 400}}, Rect{{40, 140}, {300, 260}}}) {
    KeptClear kept;
    constexpr float kTile = 40, kMargin = 4;
    for (float x = 0; x < kScreen.x; x += kTile) {
      for (float y = 0; y < kScreen.y; y += kTile) {
        const Rect tile{{x + kMargin, y + kMargin}, {x + kTile - kMargin, y + kTile - kMargin}};
        if (!Overlap(tile, room) && !Overlap(tile, kHer)) kept.must.push_back({tile, kTarget});
      }
    }
    const WordsQuestion question = Words(kept, std::nullopt, 1);
    const Rect there = Answer(question);
    EXPECT_EQ(CoveredBy(there, question.kept), Covered{}) << "at " << Text(there) << " for " << Text(room);
    EXPECT_TRUE(WholeOnTheScreen(there)) << "at " << Text(there);
  }
}

// All of the screen but a few rooms must stay in sight, cut along the rooms' edges into blocks that touch.
KeptClear AllButRoomsMustStayInSight(std::initializer_list<Rect> rooms) {
  std::vector<float> xs{0, kScreen.x}, ys{0, kScreen.y};
  for (const Rect& room : rooms) {
    xs.insert(xs.end(), {room.min.x, room.max.x});
    ys.insert(ys.end(), {room.min.y, room.max.y});
  }
  std::ranges::sort(xs);
  std::ranges::sort(ys);
  KeptClear kept;
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      const Rect block{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
      if (block.Width() > 0 && block.Height() > 0 &&
          std::ranges::none_of(rooms, [&](const Rect& room) { return Overlap(block, room); }))
        kept.must.push_back({block, kTarget});
    }
  }
  return kept;
}

// A room that all else around must stay in sight of, and whether her words find their place in it.
struct RoomRow {
  const char* what;
  Rect room;
  bool wordsFit;
};

// Words that stand less than a pixel short of what must stay in sight, as a rounding of where either is drawn lays one
// over the other, cover it; a pixel and a half short, they leave it clear. Of two rooms, the one nearer the template's
// place leaves them only that much on either side, or on one side and a pixel and a half on the other, across, a least
// gap past her, or upwards, a least gap above the other room's top; the other, further off, leaves them clear.
TEST(LessonPlacementTest, WordsLessThanAPixelShortOfWhatMustStayInSightCoverIt) {
  constexpr Rect kClear{{100, 230}, {330, 370}};
  const RoomRow rows[] = {
      {"half a pixel across", {{591.5f, 230}, {792.5f, 370}}, false},
      {"half a pixel upwards", {{600, 381.5f}, {830, 482.5f}}, false},
      {"a pixel and a half across", {{590.5f, 230}, {793.5f, 370}}, true},
      {"a pixel and a half upwards", {{600, 380.5f}, {830, 483.5f}}, true},
      {"a pixel and a half at her side, half a pixel at the other", {{590.5f, 230}, {792.5f, 370}}, false},
      {"a pixel and a half below, half a pixel above", {{600, 380.5f}, {830, 482.5f}}, false},
  };
  for (const RoomRow& row : rows) {
    const WordsQuestion question = Words(AllButRoomsMustStayInSight({kClear, row.room}), std::nullopt, 1);
    const Rect there = Answer(question);
    const Rect& room = row.wordsFit ? row.room : kClear;
    EXPECT_TRUE(there.min.x >= room.min.x && there.max.x <= room.max.x && there.min.y >= room.min.y &&
                there.max.y <= room.max.y)
        << row.what << ": at " << Text(there);
    EXPECT_EQ(CoveredBy(there, question.kept), Covered{}) << row.what << ": at " << Text(there);
  }
}

// Some hundred marks a screen to the right of it and a screen above it, beside none of the places of anything on it.
void AddFarOffTheScreen(KeptClear& kept) {
  for (int index = 0; index < 100; ++index) {
    const float x = kScreen.x * 2 + static_cast<float>(index % 10) * 20;
    const float y = kScreen.y * 2 + static_cast<float>(index / 10) * 25;
    kept.should.push_back({{x, y}, {x + 10, y + 10}});
  }
}

// What is kept clear far off the screen changes nothing of where her words stand, however much of it there is: with
// so much to look at their sizes are weighed a few at once, and the place found is still the one that weighing them
// one by one finds, as little smaller as does best and, where every size covers alike, the largest.
TEST(LessonPlacementTest, WhatStandsFarOffTheScreenChangesNoneOfHerWordsPlaces) {
  const Rect gap{{700, 255}, {850, 345}};
  const struct Row {
    const char* what;
    KeptClear kept;
    std::optional<Rect> paper;
    float leastScale;
  } rows[] = {
      {"drawn smaller into a gap", AllButOneRoomMustStayInSight(gap), std::nullopt, 0.5f},
      {"no size leaves a gap clear", AllButOneRoomMustStayInSight(gap), std::nullopt, 0.8f},
      {"within a window's paper", AllButOneRoomMustStayInSight({{600, 300}, {900, 450}}), Rect{{0, 0}, kScreen}, 0.5f},
      {"half a pixel short", AllButRoomsMustStayInSight({{{100, 230}, {330, 370}}, {{591.5f, 230}, {792.5f, 370}}}),
       std::nullopt, 0.5f},
  };
  for (const Row& row : rows) {
    WordsQuestion question = Words(row.kept, row.paper, row.leastScale);
    const WordsPlace near = SearchForWords(question);
    AddFarOffTheScreen(question.kept);
    const WordsPlace crowded = SearchForWords(question);
    EXPECT_EQ(crowded, near) << row.what << ": at " << Text(Placed(question, crowded)) << " at " << crowded.scale
                             << " of their size, alone at " << Text(Placed(question, near)) << " at " << near.scale;
  }
}

FigureQuestion Figure(const KeptClear& kept) {
  const WordsQuestion words = Words(KeptClearByWords(kept, std::nullopt));
  return {kHer, kHer, true, kScreen, kept, words};
}

// Of her own places that leave all in sight, with no words to say, she takes the largest, then the nearest to the
// template's across, then the lowest: over what stands at her feet she rises rather than stepping aside, and under
// what stands over her head she steps aside rather than being drawn smaller. Of two places that mirror each other,
// stepped as far to either side, she takes the one to the right, whichever of them her search comes to first.
TEST(LessonPlacementTest, SheTakesHerLargestThenNearestThenLowestPlace) {
  struct Row {
    const char* what;
    Rect must;
    float scale, aside, lift;
  };
  const Row rows[] = {
      {"at her feet", {{400, 0}, {600, 150}}, 1, 0, 74},
      {"over her head", {{400, 420}, {600, 600}}, 1, 204, 0},
      {"over her middle, the screen's height", {{440, 0}, {560, 600}}, 1, 164, 0},
  };
  for (const Row& row : rows) {
    KeptClear kept;
    kept.must.push_back({row.must, kSubject});
    const std::optional<FigurePlace> place = SearchForFigure({kHer, kHer, true, kScreen, kept, std::nullopt});
    ASSERT_TRUE(place) << row.what;
    EXPECT_EQ(place->covered, Covered{}) << row.what << ": at " << Text(place->rect);
    EXPECT_FLOAT_EQ(place->scale, row.scale) << row.what;
    EXPECT_FLOAT_EQ(place->aside, row.aside) << row.what;
    EXPECT_FLOAT_EQ(place->lift, row.lift) << row.what;
  }
}

// What is kept clear far off the screen, beside none of her places, changes none of them, however much of it there is:
// her search, which reads what stands beside each of her places from sets of it made once where it is not too much,
// finds what it finds by looking at each of it where it is.
TEST(LessonPlacementTest, WhatStandsFarOffTheScreenChangesNoneOfHerPlaces) {
  const auto same = [](const std::optional<FigurePlace>& a, const std::optional<FigurePlace>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return a->covered == b->covered && a->scale == b->scale && a->aside == b->aside && a->lift == b->lift &&
           a->rect == b->rect && a->words.has_value() == b->words.has_value() &&
           (!a->words || a->words->rect == b->words->rect);
  };
  // Over a window, its texts and pictures strewn about it, as many and as unlike in size as a list of upgrades'.
  const auto strewn = [](uint32_t seed) {
    KeptClear kept;
    kept.window = Rect{{0, 0}, kScreen};
    const auto next = [&](float from, float to) {
      seed = seed * 1664525u + 1013904223u;
      return from + (to - from) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int index = 0; index < 40; ++index) {
      const Vec2 at{next(0, kScreen.x), next(0, kScreen.y)};
      kept.shown.push_back({at, at + Vec2{next(20, 120), next(10, 80)}});
    }
    return KeptClearByFigure(kept);
  };
  for (const KeptClear& kept : {KeptClear{{{{{450, 200}, {550, 300}}, kSubject}}},
                                KeptClear{{{{{300, 0}, {600, 200}}, kSubject}, {{{0, 0}, {580, 300}}, kPlay}}},
                                strewn(1), strewn(2), strewn(3)}) {
    for (const bool words : {false, true}) {
      FigureQuestion question = Figure(kept);
      if (!words) question.words.reset();
      const std::optional<FigurePlace> near = SearchForFigure(question);
      // Some thousands of marks, a screen to the right.
      for (int index = 0; index < 2100; ++index) {
        const float x = kScreen.x * 2 + static_cast<float>(index % 100) * 20;
        const float y = static_cast<float>(index / 100) * 25;
        question.kept.should.push_back({{x, y}, {x + 10, y + 10}});
      }
      EXPECT_TRUE(same(SearchForFigure(question), near))
          << (words ? "with" : "without") << " her words, alone at " << (near ? Text(near->rect) : "none");
    }
  }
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

// Where all else must stay in sight but the room she stands in and a room beside her barely larger than her words at
// their own size, a fifth of a pixel more than the touch at which they would meet on each side across or upwards, her
// words stand there beside her, whether they may be wrapped narrower or not; where the room leaves them half a pixel
// on each side, they would touch what must stay in sight, and find no place beside her.
TEST(LessonPlacementTest, HerWordsFindARoomBesideHerBarelyLargerThanThem) {
  constexpr Rect kHers{{380, 60}, {600, 540}};
  const RoomRow rows[] = {
      {"a pixel and a fifth across", {{602.8f, 220}, {805.2f, 380}}, true},
      {"a pixel and a fifth upwards", {{602, 248.8f}, {830, 351.2f}}, true},
      {"half a pixel across", {{603.5f, 220}, {804.5f, 380}}, false},
      {"half a pixel upwards", {{602, 249.5f}, {830, 350.5f}}, false},
  };
  for (const RoomRow& row : rows) {
    for (const bool narrower : {false, true}) {
      const KeptClear kept = AllButRoomsMustStayInSight({kHers, row.room});
      FigureQuestion question = Figure(kept);
      question.words->leastScale = 1;
      if (narrower) question.words->narrower.push_back({{610, 200}, {760, 400}});
      const std::optional<FigurePlace> place = SearchForFigure(question);
      ASSERT_TRUE(place) << row.what;
      EXPECT_EQ(place->words.has_value(), row.wordsFit) << row.what << ", narrower " << narrower;
      if (place->words)
        EXPECT_EQ(CoveredBy(place->words->rect, question.words->kept), Covered{})
            << "her words at " << Text(place->words->rect) << ", " << row.what << ", narrower " << narrower;
    }
  }
}

// Where the one room left beside her lies as far to her left or to her right as her words' tail reaches, a pixel and a
// fifth beyond where they would meet what must stay in sight, and only their narrower shape fits it, her words stand
// there in that shape: the search for spots that cover nothing passes over no stretch beside her where one may stand.
TEST(LessonPlacementTest, HerWordsFindTheOneRoomLeftAtTheFarReachOfTheirTail) {
  constexpr Rect kHers{{380, 60}, {600, 540}}, kNarrower{{610, 200}, {760, 400}};
  constexpr float kReach = 0.75f * (kHer.max.x - kHer.min.x), kWidth = kNarrower.max.x - kNarrower.min.x;
  constexpr float kBeyondATouch = 1.2f, kNear = 110;
  const struct {
    const char* what;
    Rect room;
  } rows[] = {
      {"to her left", {{kHer.min.x - kReach - kWidth - kBeyondATouch, 180}, {kHer.min.x - kNear + kBeyondATouch, 420}}},
      {"to her right",
       {{kHer.max.x + kNear - kBeyondATouch, 180}, {kHer.max.x + kReach + kWidth + kBeyondATouch, 420}}},
  };
  for (const auto& row : rows) {
    const KeptClear kept = AllButRoomsMustStayInSight({kHers, row.room});
    FigureQuestion question = Figure(kept);
    question.words->leastScale = 1;
    question.words->narrower.push_back(kNarrower);
    const std::optional<FigurePlace> place = SearchForFigure(question);
    ASSERT_TRUE(place) << row.what;
    ASSERT_TRUE(place->words) << row.what;
    EXPECT_EQ(place->words->shape, 1) << row.what;
    EXPECT_EQ(CoveredBy(place->words->rect, question.words->kept), Covered{})
        << "her words at " << Text(place->words->rect) << ", " << row.what;
    EXPECT_TRUE(StandBeside(place->words->rect, place->rect)) << Text(place->words->rect) << ", " << row.what;
  }
}

// Over a window whose paper her words must keep within or clear of, her places nearest to the template's leave their
// words beside her room only smaller or in a narrow shape: her search goes on past them at her size, to a place further
// aside where they stand level with her at their own size in a wider shape, and ends only once one of hers leaves them
// level with her at their largest in the template's shape.
TEST(LessonPlacementTest, HerSearchGoesOnWhileHerWordsBesideTheBestStandSmallerOrNarrower) {
  constexpr Vec2 kWide{1218, 562};
  constexpr Rect kPaper{{210, 48}, {1008, 487}}, kTitle{{483, 59}, {735, 126}};
  KeptClear kept;
  kept.window = kPaper;
  kept.should = {{{964, 444}, {990, 470}}, kTitle};
  WordsQuestion words{{{266, 57}, {953, 198}}, {934, 65}, 0.55f, Room{{{0, 0}, kWide}, kPaper}};
  words.kept.should = {{{746, 330}, {809, 393}}, {{727, 253}, {788, 314}}, kTitle};
  words.tail = 21;
  for (const float left : {331, 396, 461, 526, 591})
    words.narrower.push_back({{left, 57}, {953, left < 500 ? 228.0f : 228.0f + (left - 461) / 65 * 30}});
  const FigureQuestion question{{{928, -110}, {1179, 341}}, {{950, 0}, {1188, 340}}, true, kWide, kept, words};
  const std::optional<FigurePlace> place = SearchForFigure(question);
  ASSERT_TRUE(place && place->words);
  EXPECT_EQ(place->words->covered, Covered{}) << "her words at " << Text(place->words->rect);
  EXPECT_FALSE(place->words->offLevel) << "her words at " << Text(place->words->rect);
  EXPECT_EQ(place->words->scale, 1) << "her words at " << Text(place->words->rect);
  EXPECT_EQ(place->words->shape, 4) << "her words at " << Text(place->words->rect);
}

// Over a window's rows of texts beside her, where her words find room clear of all of them only above her head, drawn
// smaller and wrapped narrower, she stays where the template stands her, at her own size, with her words over her:
// the search for spots that cover nothing passes over no stretch above her where one may stand.
TEST(LessonPlacementTest, HerWordsFindTheOneRoomLeftAboveHerHead) {
  constexpr Vec2 kWide{1218, 562};
  constexpr Rect kPaper{{316, 12}, {902, 545}};
  KeptClear kept;
  kept.window = kPaper;
  WordsQuestion words{{{265, 57}, {952, 198}}, {284, 65}, 0.546f, Room{{{0, 0}, kWide}, kPaper}};
  words.kept.should = {{{349, 36}, {869, 71}}, {{381, 391}, {423, 433}}, {{618, 379}, {855, 441}}};
  for (const float foot : {82, 154, 220, 287}) {
    const float top = foot + (foot == 82 ? 47 : 55);
    for (const float left : {366, 616}) {
      words.kept.should.push_back({{left, foot}, {left + 236, top}});
      if (foot == 220) kept.should.push_back({{left, foot}, {left + 236, top}});
    }
  }
  words.tail = 21;
  for (const float right : {887, 822, 757, 692, 627})
    words.narrower.push_back({{265, 57}, {right, right > 700 ? 198.0f : 228.0f}});
  const FigureQuestion question{{{42, -110}, {263, 330}}, {{30, 0}, {268, 340}}, true, kWide, kept, words};
  const std::optional<FigurePlace> place = SearchForFigure(question);
  ASSERT_TRUE(place && place->words);
  EXPECT_EQ(place->scale, 1);
  EXPECT_EQ(place->aside, 0);
  EXPECT_EQ(place->words->covered, Covered{}) << "her words at " << Text(place->words->rect);
  EXPECT_TRUE(place->words->offLevel) << "her words at " << Text(place->words->rect);
  EXPECT_GT(place->words->rect.min.y, place->rect.max.y) << "her words at " << Text(place->words->rect);
}

// Her words beside her keep a gap from what must stay in sight where they can, even where it stands only half a pixel
// nearer than a gap and a touch: over the template's place, 23.5 px above their top, they rather stand lower.
TEST(LessonPlacementTest, HerWordsBesideHerKeepAGapFromWhatMustStayInSight) {
  constexpr Rect kOver{{610, 373.5f}, {810, 400}};
  KeptClear kept;
  kept.must.push_back({kOver, kTarget});
  FigureQuestion question = Figure(kept);
  question.words->narrower.push_back({{660, 200}, {760, 400}});
  const std::optional<FigurePlace> place = SearchForFigure(question);
  ASSERT_TRUE(place && place->words);
  const Rect& words = place->words->rect;
  constexpr float kGapShortOfATouch = 23;
  EXPECT_FALSE(Meet({words.min - Vec2(kGapShortOfATouch), words.max + Vec2(kGapShortOfATouch)}, kOver))
      << "her words at " << Text(words);
}

// Her place is found for her as she stands, and kept wherever her whole sway there, her arms swung out 20 px to the
// right and her feet dipped 3 px, covers no more of what must stay in sight; else it is found for her whole sway, which
// then covers nothing either: at the first map's end her arm once swung onto its last chest at the height of each
// breath. Her sway stays whole on the screen too: where it dips her feet past its foot she rises, where in the event
// spa's lobby at 2436 x 1125 her feet once dipped 1.7 px below it.
TEST(LessonPlacementTest, HerPlaceLeavesAllInSightThroughHerWholeSway) {
  struct Row {
    const char* what;
    float foot;  // of her figure as the template stands her
    std::vector<KeptClear::Must> must;
    bool asShe;  // she stands where her place for where she stands is, unmoved
  };
  const Row rows[] = {
      {"nothing near", 100, {}, true},
      {"a chest clear of her, under her swinging arm", 100, {{{{590, 250}, {700, 350}}, kChest}}, false},
      {"a chest clear of her swinging arm", 100, {{{{602, 250}, {700, 350}}, kChest}}, true},
      {"her feet at the screen's foot, which her sway dips past", 0, {}, false},
  };
  for (const Row& row : rows) {
    const Rect stands{{420, row.foot}, {580, row.foot + 400}};
    const Rect swaying{{420, row.foot - 3}, {600, row.foot + 400}};
    KeptClear kept;
    kept.must = row.must;
    const FigureQuestion question{stands, stands, true, kScreen, kept, std::nullopt};
    SwayingMemo memo;
    const std::optional<FigurePlace> place = PlaceSwayingFigure(question, swaying, memo);
    ASSERT_TRUE(place) << row.what;
    const std::optional<FigurePlace> still = SearchForFigure(question);
    EXPECT_EQ(place->aside == still->aside && place->lift == still->lift && place->scale == still->scale, row.asShe)
        << row.what << ": she stands at " << Text(place->rect) << ", swaying not at " << Text(still->rect);
    const Rect swayed = FigureAt(question, swaying, *place);
    EXPECT_EQ(CoveredBy(swayed, kept).must, 0) << row.what << ": her sway at " << Text(swayed);
    EXPECT_GT(swayed.min.y, -1) << row.what << ": her sway at " << Text(swayed) << " dips past the screen's foot";
  }
}

TEST(LessonPlacementTest, WordsStandLevelWithHerAboveHerBelowHerOrAwayFromHer) {
  constexpr Rect her{{400, 100}, {560, 400}};
  const struct {
    Rect words;
    Side side;
  } rows[] = {
      {{{600, 200}, {800, 300}}, Side::Right},
      {{{180, 300}, {380, 390}}, Side::Left},
      {{{420, 420}, {620, 500}}, Side::Above},
      {{{300, 20}, {500, 90}}, Side::Below},
      {{{700, 200}, {900, 300}}, Side::Away},  // further from her than her tail reaches
      {{{200, 200}, {390, 300}}, Side::Left},
      {{{561, 420}, {760, 500}}, Side::Away},  // above, but clear of her middle
      {{{420, 600}, {620, 700}}, Side::Away},  // above, further than her width
      {{{600, 450}, {800, 550}}, Side::Away},  // beside her, above her head
  };
  for (const auto& row : rows) EXPECT_EQ(SideOf(row.words, her), row.side) << Text(row.words);
}

// Over a window her words never cover what it shows, its texts and pictures, where they once covered "Free" and the
// timer of the spa pass.
TEST(LessonPlacementTest, HerWordsKeepOffWhatTheWindowShows) {
  KeptClear kept;
  kept.window = Rect{{300, 50}, {950, 550}};
  kept.shown = {{{640, 240}, {700, 290}}, {{720, 300}, {760, 340}}};
  const WordsQuestion question = Words(kept, kept.window);
  const Rect there = Answer(question);
  for (const Rect& shown : kept.shown) EXPECT_FALSE(Overlap(there, shown)) << Text(there) << " over " << Text(shown);
  EXPECT_TRUE(StandBeside(there, kHer)) << Text(there);
}

// In the lobby, where she never steps out of their way, her words leave her in sight as firmly as the way ahead:
// small words that could stand over her middle, touching nothing else, rather stand where they cover only what had
// better stay readable, marks set close together all over the map but where she stands.
TEST(LessonPlacementTest, InTheLobbyHerWordsLeaveHerInSight) {
  constexpr float kTile = 40, kStep = 50;
  KeptClear kept;
  for (float x = 0; x < kScreen.x; x += kStep) {
    for (float y = 0; y < kScreen.y; y += kStep) {
      const Rect mark{{x, y}, {x + kTile, y + kTile}};
      if (!Overlap(mark, kHer)) kept.read.push_back(mark);
    }
  }
  const Rect words{{440, 260}, {560, 340}};
  const WordsQuestion question{words, words.min, 1, Room{{{0, 0}, kScreen}, std::nullopt}, KeptClearByWords(kept, kHer),
                               kHer};
  const Rect there = Answer(question);
  EXPECT_FALSE(Overlap(there, kHer)) << "her words at " << Text(there) << " cover her at " << Text(kHer);
}

// In the lobby, where she never steps out of their way, her words stand over her only where every other place covers
// more of what must stay in sight: where a place beside her covers as much, the corner of one picture over a pin, they
// stand there, where before level 24 on the wide screens they stood over her legs with their tail turned from her.
TEST(LessonPlacementTest, InTheLobbyHerWordsStandOverHerLast) {
  KeptClear kept = AllButOneRoomMustStayInSight({{400, 100}, {830, 360}});
  const Rect picture{{640, 180}, {820, 260}};
  kept.read.push_back(picture);
  kept.must.push_back({picture, kMark});
  const WordsQuestion question = Words(kept, std::nullopt, 1);
  const Rect there = Answer(question);
  EXPECT_EQ(CoveredBy(there, question.kept).must, kMark) << Text(there);
  EXPECT_FALSE(Overlap(there, kHer)) << "her words at " << Text(there) << " cover her at " << Text(kHer);
  EXPECT_TRUE(StandBeside(there, kHer)) << Text(there);
}

// Nor do they take the nearest place over her that covers nothing, once found, for the best: the places further off
// that leave her in sight are still looked at, and the one above her head is theirs.
TEST(LessonPlacementTest, InTheLobbyHerWordsStepOffHerPastNearerPlacesOverHer) {
  const Rect her{{0, 0}, {300, 500}};
  const Rect words{{50, 200}, {250, 240}};
  KeptClear kept;
  kept.must.push_back({{{60, 210}, {240, 230}}, kSubject});
  const WordsQuestion question{words, words.min, 0.7f, Room{{{0, 0}, kScreen}}, kept, her};
  const Rect there = Answer(question);
  EXPECT_FALSE(Meet(there, her)) << "her words at " << Text(there) << " over her at " << Text(her);
  EXPECT_EQ(CoveredBy(there, kept), Covered{}) << Text(there);
}

// Over a window her words keep off its pictures where they can, as the stars and gifts that the window before a level
// draws on its panels, which are not whole pictures of their own: alone, and beside her wherever she stands.
TEST(LessonPlacementTest, OverAWindowHerWordsKeepOffItsPictures) {
  KeptClear kept;
  kept.window = Rect{{0, 0}, kScreen};
  kept.pictures = {{{620, 240}, {700, 320}}, {{720, 280}, {800, 360}}};
  const Rect alone = Answer(Words(kept, kept.window));
  const WordsQuestion words{kWords, kWords.min, 0.5f, WordsRoom(kept, kScreen), KeptClearByWords(kept, std::nullopt)};
  const std::optional<FigurePlace> place = SearchForFigure({kHer, kHer, true, kScreen, KeptClearByFigure(kept), words});
  ASSERT_TRUE(place && place->words);
  for (const auto& [who, there] : {std::pair{"alone", alone}, std::pair{"beside her", place->words->rect}}) {
    for (const Rect& picture : kept.pictures)
      EXPECT_FALSE(Overlap(there, picture))
          << "her words " << who << " at " << Text(there) << " over " << Text(picture);
  }
}

// Over a window her figure keeps off its texts and pictures too, as her words do, where she once stood over the first
// star before level 12; where her every place covers one, she covers as little as she can alone, and her words, which
// she then steps out of the way of, look for their place by themselves.
TEST(LessonPlacementTest, OverAWindowHerFigureKeepsOffWhatItShows) {
  for (const bool room : {true, false}) {
    KeptClear kept;
    kept.window = Rect{{0, 0}, kScreen};
    // A star over her middle; and, without room, a row of them along the screen's every height.
    kept.shown.push_back({{470, 280}, {530, 340}});
    for (float x = 0; !room && x < kScreen.x; x += 100) kept.shown.push_back({{x, 0}, {x + 60, kScreen.y}});
    FigureQuestion question = Figure(kept);
    question.kept = KeptClearByFigure(kept);
    const std::optional<FigurePlace> place = SearchForFigure(question);
    ASSERT_TRUE(place);
    if (!room) {
      EXPECT_GT(place->covered.must, 0);
      EXPECT_FALSE(place->words) << "her words stand beside her at " << Text(place->words->rect);
      continue;
    }
    for (const Rect& shown : kept.shown) EXPECT_FALSE(Overlap(place->rect, shown)) << Text(place->rect);
    EXPECT_GE(place->scale, 0.7f);
    ASSERT_TRUE(place->words);
    EXPECT_EQ(place->words->covered, Covered{}) << "her words at " << Text(place->words->rect);
  }
}

// Where nothing level with her is clear, her words stand above her head, their tail reaching down to her, rather than
// over what they keep clear of; and level with her wherever that is clear.
TEST(LessonPlacementTest, WhereNothingLevelWithHerIsClearHerWordsStandAboveHer) {
  constexpr Rect her{{420, 20}, {580, 360}};
  for (const bool rightClear : {false, true}) {
    KeptClear kept;
    kept.window = Rect{{0, 0}, kScreen};
    kept.shown.push_back({{0, 0}, {400, 380}});
    if (!rightClear) kept.shown.push_back({{600, 0}, {1000, 380}});
    WordsQuestion words{kWords, kWords.min, 1, Room{{{0, 0}, kScreen}, kept.window}, KeptClearByWords(kept, {}), {}};
    words.tail = 20;
    const FigureQuestion question{her, her, false, kScreen, kept, words};
    const std::optional<FigurePlace> place = SearchForFigure(question);
    ASSERT_TRUE(place && place->words);
    const Rect& there = place->words->rect;
    for (const Rect& shown : kept.shown) EXPECT_FALSE(Overlap(there, shown)) << Text(there) << " over " << Text(shown);
    if (rightClear) {
      EXPECT_TRUE(StandBeside(there, place->rect) && there.min.x > place->rect.max.x) << Text(there);
    } else {
      // Over the middle of her, their tail's room and a gap above her head, and no further from her than her width.
      const Rect& her = place->rect;
      EXPECT_TRUE(there.min.x < her.Center().x && her.Center().x < there.max.x) << Text(there);
      EXPECT_GE(there.min.y, her.max.y + words.tail + 12) << Text(there);
      EXPECT_LE(there.min.y, her.max.y + her.Width()) << Text(there);
    }
  }
}

// Her words stand level with her at a smaller size of hers rather than above or below her at her own, where at her own
// size every place that covers nothing leaves them room only over her head: over a window before a level, on the
// smallest wide screen, with her words' five narrower shapes.
TEST(LessonPlacementTest, HerWordsStandLevelWithHerAtASmallerSizeRatherThanAboveHerAtHerOwn) {
  constexpr Vec2 screen{1218, 562};
  KeptClear kept;
  kept.must.push_back({{{433.4f, 218.7f}, {784.6f, 269.6f}}, kSubject});
  const Rect words{{264.9f, 56.9f}, {952.1f, 197.8f}};
  WordsQuestion question{
      words, {283.7f, 64.9f}, 0.55f, Room{{{0, 0}, screen}, Rect{{320.2f, 13.4f}, {897.8f, 544.0f}}}};
  question.kept.must.push_back({{{488.9f, 279.7f}, {729.1f, 464.5f}}, kShown});
  question.kept.should = {{{466.7f, 229.8f}, {751.3f, 267.7f}},
                          {{481.9f, 115.0f}, {551.2f, 184.3f}},
                          {{666.8f, 115.0f}, {736.1f, 184.3f}},
                          {{498.1f, 40.2f}, {719.9f, 95.6f}}};
  question.tail = 21;
  for (const float right : {887.1f, 822.2f, 757.2f}) question.narrower.push_back({words.min, {right, words.max.y}});
  for (const float right : {692.3f, 627.3f}) question.narrower.push_back({words.min, {right, 227.8f}});
  const FigureQuestion figure{
      {{42.3f, -109.9f}, {261.8f, 332.1f}}, {{30.0f, 0}, {267.8f, 339.7f}}, true, screen, kept, question};
  const std::optional<FigurePlace> place = SearchForFigure(figure);
  ASSERT_TRUE(place && place->words);
  EXPECT_LT(place->scale, 1);
  EXPECT_FALSE(place->words->offLevel) << "her words at " << Text(place->words->rect) << ", her at "
                                       << Text(place->rect);
  EXPECT_EQ(place->total, Covered{});
}

// Her figure, as her words, had better cover what weighs less than nothing than cover nothing: drawn smaller, she
// stands over it though a place at her own size covers nothing.
TEST(LessonPlacementTest, SheStandsOverWhatWeighsLessThanNothingAtASmallerSize) {
  constexpr Vec2 screen{2436, 1125};
  const Rect welcome{{212, 740}, {224, 744}};
  KeptClear kept;
  kept.must = {{{{224, 764}, {236, 772}}, kSubject}, {welcome, -3}};
  const Rect her{{1016, 744}, {1112, 776}};
  WordsQuestion words{{{392, 916}, {432, 936}}, {392, 916}, 0.7f, Room{{{0, 0}, screen}}};
  words.kept.must.push_back({{{60, 956}, {64, 988}}, kSubject});
  words.tail = 20;
  const std::optional<FigurePlace> place =
      SearchForFigure({her, {her.min, {her.max.x, her.min.y + 10}}, true, screen, kept, words});
  ASSERT_TRUE(place);
  EXPECT_LT(place->scale, 1);
  EXPECT_TRUE(Meet(place->rect, welcome)) << "at " << Text(place->rect);
}

// Where no place at their own shape is clear, her words are wrapped narrower, and stand where only that shape fits:
// here a column of the screen 160 wide.
TEST(LessonPlacementTest, WhereTheirOwnShapeFindsNoClearPlaceHerWordsAreWrappedNarrower) {
  KeptClear kept;
  kept.window = Rect{{0, 0}, kScreen};
  kept.shown = {{{0, 0}, {810, 600}}, {{990, 0}, {1000, 600}}};
  WordsQuestion question{kWords, kWords.min, 1, Room{{{0, 0}, kScreen}, kept.window}, KeptClearByWords(kept, {}), {}};
  const Rect narrow{{kWords.min.x, kWords.min.y - 80}, {kWords.min.x + 150, kWords.max.y}};
  question.narrower = {{{kWords.min.x, kWords.min.y - 40}, {kWords.min.x + 180, kWords.max.y}}, narrow};
  const WordsPlace place = SearchForWords(question);
  EXPECT_EQ(place.shape, 2);
  const Rect there = Placed(question, place);
  EXPECT_EQ(there.Size(), narrow.Size());
  for (const Rect& shown : kept.shown) EXPECT_FALSE(Overlap(there, shown)) << Text(there) << " over " << Text(shown);
  EXPECT_TRUE(WholeOnTheScreen(there)) << Text(there);
}

// Her words' narrower shapes are laid out only as a search asks for them, and it asks for none where their own shape
// finds a place that leaves all in sight: alone beside what they stood over, and beside her over a bare window, where
// a line's first frame once laid out their text at five more widths. Where only the narrowest fits, it asks for each
// on the way.
TEST(LessonPlacementTest, HerWordsNarrowerShapesAreLaidOutOnlyAsTheSearchAsksForThem) {
  const Rect window{{0, 0}, kScreen};
  const auto narrower = [](std::vector<size_t>& asked) {
    const std::vector<Rect> shapes{{{kWords.min.x, kWords.min.y - 40}, {kWords.min.x + 180, kWords.max.y}},
                                   {{kWords.min.x, kWords.min.y - 80}, {kWords.min.x + 150, kWords.max.y}}};
    return NarrowerShapes(shapes.size(), [&asked, shapes](size_t shape) {
      asked.push_back(shape);
      return shapes[shape];
    });
  };
  struct Row {
    const char* what;
    KeptClear kept;
    bool withHer;
    std::vector<size_t> asked;
    int shape;
  };
  KeptClear overThem;
  overThem.window = window;
  overThem.must.push_back({kWords, kTarget});
  KeptClear bare;
  bare.window = window;
  KeptClear roomForTheNarrowest;
  roomForTheNarrowest.window = window;
  roomForTheNarrowest.shown = {{{0, 0}, {810, 600}}, {{990, 0}, {1000, 600}}};
  const Row rows[] = {
      {"alone, beside what they stood over", overThem, false, {}, 0},
      {"beside her, over a bare window", bare, true, {}, 0},
      {"alone, where only the narrowest fits", roomForTheNarrowest, false, {0, 1}, 2},
  };
  for (const Row& row : rows) {
    std::vector<size_t> asked;
    if (row.withHer) {
      FigureQuestion question = Figure(row.kept);
      question.words->room.paper = row.kept.window;
      question.words->narrower = narrower(asked);
      const std::optional<FigurePlace> place = SearchForFigure(question);
      ASSERT_TRUE(place && place->words) << row.what;
      EXPECT_EQ(place->words->shape, row.shape) << row.what;
    } else {
      WordsQuestion question{
          kWords, kWords.min, 1, Room{{{0, 0}, kScreen}, row.kept.window}, KeptClearByWords(row.kept, {}), {}};
      question.narrower = narrower(asked);
      EXPECT_EQ(SearchForWords(question).shape, row.shape) << row.what;
    }
    EXPECT_EQ(asked, row.asked) << row.what;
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

// A place kept from the frame before still has to fit where they may stand. All but a room 222 x 122 to her right must
// stay in sight, and the paper's corner stands 12 px within that room, so her words fit there only flush against the
// paper's edges; as their own question drifts by 2 px from frame to frame, the place kept would stand across the
// paper's edge, so they look anew, both where all else stays as it was and where what else they keep clear of changes
// too, so that only the kept place's covering nothing would keep it.
TEST(LessonPlacementTest, AKeptWordsPlaceIsSoughtAnewWhereItWouldNoLongerFit) {
  const Rect paper{{620, 100}, {980, 560}};
  const KeptClear kept = AllButOneRoomMustStayInSight({{608, 88}, {830, 210}});
  for (const bool elseMoves : {false, true})
    for (const Vec2& drift : {Vec2{-2, 0}, Vec2{0, -2}, Vec2{-2, -2}}) {
      WordsMemo memo;
      const WordsPlace first = PlaceWords(Words(kept, paper), memo);
      const Rect was = Placed(Words(kept, paper), first);
      ASSERT_TRUE(Fits(was, {{{0, 0}, kScreen}, paper})) << Text(was);
      ASSERT_EQ(CoveredBy(was, Words(kept, paper).kept), Covered{}) << Text(was);
      WordsQuestion drifted = Words(kept, paper);
      drifted.words = Shifted(drifted.words, drift);
      drifted.pivot += drift;
      if (elseMoves) drifted.kept.should.push_back({{0, 0}, {1, 1}});
      const Rect there = Placed(drifted, PlaceWords(drifted, memo));
      EXPECT_TRUE(Fits(there, drifted.room))
          << "at " << Text(there) << ", kept from " << Text(was) << ", drifted " << drift.x << "," << drift.y
          << (elseMoves ? " as what else it keeps clear of changes" : "");
    }
}

// An answer found while the game rested is taken by a search with no memo only for its very question, to the bit: a
// question asked on another screen, in another language (her words' shape), over another window (its paper, or what
// it shows a pixel's hundredth aside), for another line (her words narrower) or with her elsewhere is looked for
// afresh. The answers kept here are none that a search would find, so a search that took one for a question it does
// not answer shows. The searches that the game counts are those that ran: none for an answer taken or a place kept.
TEST(LessonPlacementTest, AnAnswerKeptAheadIsTakenOnlyForItsVeryQuestion) {
  Ahead::Forget();
  KeptClear kept;
  kept.must.push_back({{{100, 400}, {300, 500}}, kTarget});
  kept.window = Rect{{50, 50}, {950, 550}};
  kept.shown = {{{120, 120}, {200, 160}}};
  FigureQuestion figure = Figure(kept);
  figure.words->room.paper = kept.window;
  figure.words->narrower = {{{610, 230}, {790, 350}}, {{610, 210}, {770, 350}}};
  const FigurePlace found{{}, 0.7f, -333, 77, {{1, 2}, {3, 4}}, std::nullopt, {}};
  Ahead::Keep(figure, found);
  const WordsQuestion words = *figure.words;
  const WordsPlace foundWords{{-321, 12}, 0.6f, 1};
  Ahead::Keep(words, foundWords);

  struct Row {
    const char* what;
    std::function<void(FigureQuestion&)> change;
    bool figureTaken, wordsTaken;
  };
  const auto wordsToo = [](const std::function<void(WordsQuestion&)>& change) {
    return [change](FigureQuestion& question) { change(*question.words); };
  };
  const Row rows[] = {
      {"the very question", [](FigureQuestion&) {}, true, true},
      {"another screen",
       [](FigureQuestion& question) {
         question.screen = {1001, 600};
         question.words->room.screen.max = question.screen;
       },
       false, false},
      {"her elsewhere", [](FigureQuestion& question) { question.drawn = Shifted(question.drawn, {0.01f, 0}); }, false,
       true},
      {"another language", wordsToo([](WordsQuestion& question) { question.words.max.x += 0.01f; }), false, false},
      {"another window", wordsToo([](WordsQuestion& question) { question.room.paper->min.y -= 1; }), false, false},
      {"what the window shows aside",
       wordsToo([](WordsQuestion& question) { question.kept.must.back().rect.max.x += 0.01f; }), false, false},
      {"another line", wordsToo([](WordsQuestion& question) { question.narrower = {{{610, 230}, {790, 351}}}; }), false,
       false},
  };
  for (const Row& row : rows) {
    FigureQuestion question = figure;
    row.change(question);
    const uint64_t takenBefore = Ahead::Taken();
    const Searches searchedBefore = SearchesMade();
    FigureMemo figureMemo;
    const std::optional<FigurePlace> place = PlaceFigure(question, figureMemo);
    ASSERT_TRUE(place) << row.what;
    EXPECT_EQ(place->aside == found.aside && place->lift == found.lift, row.figureTaken) << row.what;
    WordsMemo wordsMemo;
    EXPECT_EQ(PlaceWords(*question.words, wordsMemo) == foundWords, row.wordsTaken) << row.what;
    EXPECT_EQ(Ahead::Taken() - takenBefore, uint64_t{row.figureTaken} + row.wordsTaken) << row.what;
    // Asked again, each is kept by its memo.
    PlaceFigure(question, figureMemo);
    PlaceWords(*question.words, wordsMemo);
    const Searches searched = SearchesMade();
    EXPECT_EQ((Searches{searched.figure - searchedBefore.figure, searched.words - searchedBefore.words}),
              (Searches{!row.figureTaken, !row.wordsTaken}))
        << row.what;
  }
  // Once forgotten, the very question is looked for afresh too.
  Ahead::Forget();
  FigureMemo figureMemo;
  EXPECT_NE(PlaceFigure(figure, figureMemo)->aside, found.aside);
}

}  // namespace
