// Where a lesson's speaker and her words stand on the screen, worked out over rectangles alone: the screen, the
// window in front's paper, her figure and her words where the template stands them, and what they keep clear of,
// each weighed by how much it matters. The dialog box reads those off the scene and moves its objects to the answer.
// The screen's y grows upwards, from its foot.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace LessonPlacement {

// What a lesson's speaker and her words keep clear of on the screen: what must stay in sight, each with its weight,
// then what had better stay in sight, then what may be spared first.
struct KeptClear {
  struct Must {
    Rect rect;
    int weight;
    bool operator==(const Must&) const = default;
  };
  std::vector<Must> must;
  std::vector<Rect> should;
  // What her figure may stand over sooner than over the rest, where the lobby leaves her no room at a size that reads
  // as her: the pins of the levels won, which stay in reach behind her.
  std::vector<Rect> spare;
  std::vector<Rect> controls;
  // What her words had better leave readable: the words of a window in front, or the map's marks that take a tap.
  std::vector<Rect> read;
  // The way ahead on the map, the pins of the levels to come and the gifts over them.
  std::vector<Rect> ahead;
  // The pictures of a window in front, as the stars of the level before it, which the hint to tap keeps off.
  std::vector<Rect> pictures;
  // The window in front's paper, within which her words stand.
  std::optional<Rect> window;
  // What the window in front shows the player, its texts and pictures, which her words and the hint never cover.
  std::vector<Rect> shown;
  bool operator==(const KeptClear&) const = default;
};

// How much each of what must stay in sight weighs, against the others.
constexpr int kTarget = 8, kSubject = 6, kPlay = 4, kFoot = 2, kControl = 2, kShown = 2, kChest = 1, kAhead = 1,
              kMark = 1, kTitle = 1;

// How much a rectangle on the screen covers: less of what must stay in sight is better, then fewer of the rest, and
// last fewer of what may be spared.
struct Covered {
  int must = 0, should = 0, spare = 0;
  auto operator<=>(const Covered&) const = default;
};

inline Covered operator+(const Covered& a, const Covered& b) {
  return {a.must + b.must, a.should + b.should, a.spare + b.spare};
}

// Where her words may stand: whole on the screen and, where the lesson is told over a window, either within its paper
// or clear of it on the screen around it, never across its edge, past which they once ran on the spa pass.
struct Room {
  Rect screen;
  std::optional<Rect> paper;
  bool operator==(const Room&) const = default;
};

struct WordsPlace {
  Vec2 by{0};  // on the screen, from where they stand beside her
  float scale = 1;
  int shape = 0;  // 0 as the template wraps them, else the narrower shape before it, one of the question's
  bool operator==(const WordsPlace&) const = default;
};

// Her words wrapped narrower, and so taller, each as it stands about their pivot and narrower than the one before. A
// layout of her text takes a good part of a frame, and most searches find their place as the template wraps them, so
// each shape may be laid out only as a search first asks for it, on the main thread. Copies share what is laid out.
class NarrowerShapes {
 public:
  NarrowerShapes() = default;
  NarrowerShapes(std::initializer_list<Rect> shapes);
  // So many shapes, each as `layOut` lays it out.
  NarrowerShapes(size_t count, std::function<Rect(size_t)> layOut);

  // The same shapes, laid out from a pivot, moved to stand about that pivot, sharing what is laid out.
  NarrowerShapes About(Vec2 pivot) const;

  size_t size() const;
  bool empty() const { return size() == 0; }
  // The shape, laid out where it is not yet.
  Rect operator[](size_t index) const;
  // Lays out, on the main thread, the shapes that workers will ask for.
  void LayOut(size_t index) const { (void)(*this)[index]; }
  void push_back(const Rect& shape);
  // Laid out, all of them.
  bool operator==(const NarrowerShapes& other) const;

 private:
  struct Laid;
  std::shared_ptr<Laid> laid_;
  std::optional<Vec2> pivot_;  // where they are taken about one
};

struct WordsQuestion {
  Rect words;
  Vec2 pivot;  // about which they are drawn smaller
  float leastScale;
  Room room;  // where they may stand
  KeptClear kept;
  std::optional<Rect> speaker;  // where she stands, whom they had better stay beside
  float tail = 0;               // how far their tail reaches out of them, turned towards her
  // The same words wrapped narrower: tried where the template's shape leaves nothing that they keep clear of in sight.
  NarrowerShapes narrower;
  bool operator==(const WordsQuestion&) const = default;
};

// Where her words stand beside her figure, found with it: how much they cover there, at what size, and where, also
// from what holds her figure, so that they stay with her while she sways.
struct WordsSpot {
  Covered covered;
  float scale = 1;
  int shape = 0;
  bool offLevel = false;  // above or below her, rather than level with her
  bool snug = false;      // nearer to her than a gap, which her swaying may close
  bool tight = false;     // nearer than a gap to something else that they keep clear of
  float distance = 0;     // from where they would stand had they stepped with her
  Rect rect;
  Vec2 fromHolder{0};
};

// Where her figure may stand: moved aside and up from the template's place, and drawn at a size about her feet; and
// where her words stand beside her there, and how much both cover.
struct FigurePlace {
  Covered covered;
  float scale, aside, lift;
  Rect rect;
  std::optional<WordsSpot> words;
  Covered total;  // by her figure and her words together
};

struct FigureQuestion {
  Rect drawn;   // where the template stands her, on the screen
  Rect holder;  // what holds her figure, whose foot's middle she is drawn smaller about
  bool framed;  // whether she may be drawn smaller
  Vec2 screen;
  KeptClear kept;
  std::optional<WordsQuestion> words;  // her words, which stand beside her wherever she stands
  bool operator==(const FigureQuestion&) const = default;
};

// A search's last question and its answer, kept from frame to frame.
using WordsMemo = std::optional<std::pair<WordsQuestion, WordsPlace>>;
using FigureMemo = std::optional<std::pair<FigureQuestion, std::optional<FigurePlace>>>;

// Rectangles that touch meet too: a rounding of where either is drawn lays one over the other's edge.
bool Meet(const Rect& a, const Rect& b);

inline Rect Shifted(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

Covered CoveredBy(const Rect& rect, const KeptClear& kept);

// What her words keep clear of: all that her figure does, and the lobby's controls as firmly as its foot's, the pins of
// the levels won that her figure may stand over, and her figure where she stands, firmly in the lobby and where they
// can over a window, where she steps out of their way rather.
KeptClear KeptClearByWords(const KeptClear& kept, const std::optional<Rect>& figure);

// What her figure keeps clear of: all that is kept, and, as her words do, every text and picture of the window in
// front.
KeptClear KeptClearByFigure(const KeptClear& kept);

inline Room WordsRoom(const KeptClear& kept, Vec2 screen) { return {{{0, 0}, screen}, kept.window}; }

bool Fits(const Rect& rect, const Room& room);

// Where words stand from her, for their tail to point at her: level with her on either side of her, no further from
// her than three quarters of her width; above her head or below her feet, across the middle of her, no further from
// her than her width; or away from her, where their tail would point at whatever lies between.
enum class Side { Left, Right, Above, Below, Away };
Side SideOf(const Rect& words, const Rect& her);

// Whether words there stand away from her.
bool FarFrom(const Rect& words, const std::optional<Rect>& speaker);

// Where the words stand, in a place's shape, drawn at its size about their pivot and moved by its step.
Rect Placed(const WordsQuestion& question, const WordsPlace& place);

// Where her words stand best, alone: the place found, by how much they step from where the question has them
// and at what size; none at all where they may stay.
WordsPlace SearchForWords(const WordsQuestion& question);

// Her figure's place, and her words' beside her where they have words to say. Of her own places, those that
// cover least come first, and then the larger, the nearer to the template's, the lower and, of two that mirror each
// other, the one to the right; her words beside each are looked for in that order, and the place where both together
// cover least is hers, the larger of her sizes and then of her words' first. Where her words find no place beside her
// that leaves what must be in sight, as wherever the place that covers least by itself hides some of it, her figure's
// place is that one, and her words look for theirs anywhere; whether she then steps out of the way is the dialog's to
// say.
std::optional<FigurePlace> SearchForFigure(const FigureQuestion& question);

// The search is long, and her figure sways, the hand bobs over the pin to play and the map drifts from frame to
// frame: she stays where she was placed, and her words beside her, while all of that stands within a sway of
// where it stood when her place was found, her own place too, and that place covers no more than it did then.
// Through pulses, it stays there also while what is kept clear only pulses in place, a badge or a chest grown by a
// tenth.
std::optional<FigurePlace> PlaceFigure(const FigureQuestion& question, FigureMemo& memo, bool throughPulses = false);

// How many searches for her figure's place and for her words' have run since the game began, beside those that a memo
// or an answer kept ahead spared: a frame over a window or the lobby at rest runs none.
struct Searches {
  uint64_t figure = 0, words = 0;
  bool operator==(const Searches&) const = default;
};
Searches SearchesMade();

// Where her figure stands in a place found for the question, as the template draws her there.
Rect FigureAt(const FigureQuestion& question, const Rect& drawn, const FigurePlace& place);

// Her figure's places found for her at rest and for her whole sway, each with its question, kept from frame to frame.
struct SwayingMemo {
  FigureMemo atRest, throughHerSway;
};

// Her figure's place as she sways: `question` asks it of her as the template draws her where she stands, and `swaying`
// is where it draws her at any moment of her move about that. Her place for where she stands is hers wherever her whole
// sway there covers no more of what must stay in sight than she does; else her place is found for her whole sway, where
// that covers less; either is kept through pulses. Asked so, her place does not change from one breath or pulse to the
// next: asked of her as each frame drew her, it was found elsewhere at the height of a breath, and at the first map's
// end her arm swung onto its last chest. Where she does not sway, her place is as `PlaceFigure` finds it.
std::optional<FigurePlace> PlaceSwayingFigure(const FigureQuestion& question, const Rect& swaying, SwayingMemo& memo);

// Her words stand beside her where the template puts them unless they would cover what they keep clear of, or
// her steps aside took her away from them. Then they take the place that covers least, anywhere on the screen
// and whole on it: beside her where one is left, where their tail reaches her, even drawn smaller; at their own
// size where one is left, else as little smaller as leaves one, never so small that a letter is drawn below the
// least height of a text; a gap clear of all the rest where they can; and of those the nearest to where they
// stood. The search is long, and what it looks at stays the same from frame to frame while nothing moves, so
// its last answer is kept with its question.
WordsPlace PlaceWords(WordsQuestion question, WordsMemo& memo);

// Places found while the game rests, for the questions that a line's first frame is likeliest to ask: a search that its
// memo does not spare looks among them for its very question, to the bit, and takes that answer, which is the one it
// would find, as a search is a function of its question alone. The last few are kept, the oldest making way.
namespace Ahead {
void Keep(const FigureQuestion& question, const std::optional<FigurePlace>& place);
void Keep(const WordsQuestion& question, const WordsPlace& place);
void Forget();
// How many searches have taken an answer kept ahead.
uint64_t Taken();
}  // namespace Ahead

}  // namespace LessonPlacement
