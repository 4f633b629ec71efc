#include "presentation/dialog/lesson_placement.h"

#include "engine/core/frame.h"
#include "engine/core/worker_pool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <numeric>
#include <span>
#include <tuple>
#include <unordered_map>

namespace LessonPlacement {

namespace {

constexpr float kGap = 24;  // between a lesson's speaker or her words and what they keep clear of, in screen pixels
// The least of that gap, where the room is too short for a whole one.
constexpr float kLeastGap = 12;

// How far, in screen pixels, her words may drift with her swaying figure before their place is sought anew.
constexpr float kDrift = 2;

// The sizes that a speaker's figure may be drawn at where her own would cover what she keeps clear of: no smaller than
// reads as her, rather than as a doll standing on the window.
constexpr float kFigureScales[] = {1, 0.85f, 0.7f};

}  // namespace

KeptClear KeptClearByWords(const KeptClear& kept, const std::optional<Rect>& figure) {
  KeptClear byWords{kept.must, kept.read};
  std::ranges::copy(kept.pictures, std::back_inserter(byWords.should));
  for (const Rect& control : kept.controls) byWords.must.push_back({control, kControl});
  for (const Rect& shown : kept.shown) byWords.must.push_back({shown, kShown});
  // The pins of the levels won, which her figure may stand over, stay in reach beside her words; and in the lobby,
  // where she steps out of the way only of what she would hide herself, never of her words, she stays in sight beside
  // them as firmly as the pins ahead.
  for (const Rect& won : kept.spare) byWords.must.push_back({won, kMark});
  if (figure && !kept.window) byWords.must.push_back({*figure, kMark});
  if (figure && kept.window) byWords.should.push_back(*figure);
  return byWords;
}

KeptClear KeptClearByFigure(const KeptClear& kept) {
  KeptClear byFigure = kept;
  for (const Rect& shown : kept.shown) byFigure.must.push_back({shown, kShown});
  return byFigure;
}

namespace {

constexpr float kTouch = 1;  // as far as two rectangles meet

}  // namespace

bool Meet(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x + kTouch && b.min.x < a.max.x + kTouch && a.min.y < b.max.y + kTouch &&
         b.min.y < a.max.y + kTouch;
}

namespace {

bool MeetsAny(const Rect& rect, const KeptClear& kept) {
  const auto meets = [&](const Rect& other) { return Meet(rect, other); };
  return std::ranges::any_of(kept.must, [&](const KeptClear::Must& must) { return Meet(rect, must.rect); }) ||
         std::ranges::any_of(kept.should, meets) || std::ranges::any_of(kept.spare, meets);
}

}  // namespace

Covered CoveredBy(const Rect& rect, const KeptClear& kept) {
  Covered covered;
  for (const auto& must : kept.must) covered.must += Meet(rect, must.rect) ? must.weight : 0;
  const auto count = [&](const std::vector<Rect>& rects) {
    return static_cast<int>(std::ranges::count_if(rects, [&](const Rect& other) { return Meet(rect, other); }));
  };
  covered.should = count(kept.should);
  covered.spare = count(kept.spare);
  return covered;
}

namespace {

// The steps across that would take a rectangle a gap past each of the others, to either side of each: none at all,
// and each that moves it that way, and one onto the screen where it reaches past its left edge.
std::vector<float> StepsAcrossPast(const Rect& rect, const KeptClear& kept) {
  std::vector<float> steps{0};
  // By a little more, as her figure sways.
  constexpr float kOntoTheScreen = 4;
  if (rect.min.x < 0) steps.push_back(kOntoTheScreen - rect.min.x);
  const auto past = [&](const Rect& other) {
    const float step = other.max.x + kGap - rect.min.x;
    if (step > 0) steps.push_back(step);
    // A speaker who stands at the right steps leftwards past what she would cover.
    const float back = other.min.x - kGap - rect.max.x;
    if (back < 0) steps.push_back(back);
  };
  for (const auto& must : kept.must) past(must.rect);
  std::ranges::for_each(kept.should, past);
  std::ranges::for_each(kept.spare, past);
  return steps;
}

// Whether a rectangle stands within a gap of a column of the screen.
bool StandsBeside(const Rect& rect, const Rect& column) {
  return rect.min.x < column.max.x + kGap && column.min.x - kGap < rect.max.x;
}

// Of what is kept clear, what stands within a gap of a column of the screen: all that a place in it may meet.
KeptClear Beside(const Rect& column, const KeptClear& kept) {
  const auto near = [&](const Rect& rect) { return StandsBeside(rect, column); };
  KeptClear beside;
  for (const auto& must : kept.must) {
    if (near(must.rect)) beside.must.push_back(must);
  }
  std::ranges::copy_if(kept.should, std::back_inserter(beside.should), near);
  std::ranges::copy_if(kept.spare, std::back_inserter(beside.spare), near);
  return beside;
}

// Whether a rectangle stands the right way up and within a million pixels of the screen, where the searches' counts
// over what is kept clear in order hold to the last rounding.
bool Upright(const Rect& rect) {
  constexpr float kFar = 1e6f;
  return rect.min.x <= rect.max.x && rect.min.y <= rect.max.y && std::abs(rect.min.x) < kFar &&
         std::abs(rect.min.y) < kFar && std::abs(rect.max.x) < kFar && std::abs(rect.max.y) < kFar;
}

// What a place meets of what is kept clear: how much it covers, how many it meets of what must or had better stay in
// sight, and how many in all.
struct Tally {
  Covered covered;
  int mustOrShould = 0, all = 0;
  Tally operator+(const Tally& other) const {
    return {covered + other.covered, mustOrShould + other.mustOrShould, all + other.all};
  }
  Tally operator-(const Tally& other) const {
    return {
        {covered.must - other.covered.must, covered.should - other.covered.should, covered.spare - other.covered.spare},
        mustOrShould - other.mustOrShould,
        all - other.all};
  }
};

// What is kept clear, in the orders in which the searches walk it, sorted once for all their columns and sizes rather
// than for each: by the heights of its feet and of its tops, by its left and right edges, and, of what must and had
// better stay in sight, by each edge across and upwards.
struct KeptInOrder {
  struct Height {
    float height;
    Tally tally;  // what a place meets of it
    const Rect* rect;
    float left, right;  // its edges across, kept beside the height as every column asks of them
  };

  explicit KeptInOrder(const KeptClear& kept) : kept(kept) {
    upright = std::ranges::all_of(kept.must, [](const auto& must) { return Upright(must.rect); }) &&
              std::ranges::all_of(kept.should, Upright) && std::ranges::all_of(kept.spare, Upright);
    const auto add = [&](const Rect& rect, Tally tally) {
      feet.push_back({rect.min.y, tally, &rect, rect.min.x, rect.max.x});
      tops.push_back({rect.max.y + kTouch, tally, &rect, rect.min.x, rect.max.x});
      lefts.push_back(rect.min.x);
      rights.push_back(rect.max.x);
    };
    for (const auto& must : kept.must) add(must.rect, {{must.weight, 0, 0}, 1, 1});
    for (const Rect& other : kept.should) add(other, {{0, 1, 0}, 1, 1});
    for (const Rect& other : kept.spare) add(other, {{0, 0, 1}, 0, 1});
    std::ranges::stable_sort(feet, {}, &Height::height);
    std::ranges::stable_sort(tops, {}, &Height::height);
    for (std::vector<float>* edges : {&lefts, &rights}) std::ranges::sort(*edges);
    for (const int axis : {0, 1}) {
      const auto edges = [&](const Rect& other) {
        mins[axis].push_back(other.min[axis]);
        maxes[axis].push_back(other.max[axis]);
      };
      for (const auto& must : kept.must) edges(must.rect);
      std::ranges::for_each(kept.should, edges);
      std::ranges::sort(mins[axis]);
      std::ranges::sort(maxes[axis]);
    }
  }

  // Which of it meets a column across, where it all stands upright: all but so many of it whose right edges stand
  // short of the column, and of that, so many whose left edges stand short of its right. Columns alike in both meet
  // the same.
  std::optional<std::pair<size_t, size_t>> Across(const Rect& column) const {
    if (!upright || !Upright(column)) return std::nullopt;
    const auto shortOf = [](const std::vector<float>& edges, const auto& short_) {
      return static_cast<size_t>(std::ranges::partition_point(edges, short_) - edges.begin());
    };
    return std::pair(shortOf(rights, [&](float right) { return right + kTouch <= column.min.x; }),
                     shortOf(lefts, [&](float left) { return left < column.max.x + kTouch; }));
  }

  // Of the feet or the tops in order, those whose left edges stand short of a height across and those whose right
  // edges stand past one: for each count of them, which they are, as a set of their places in that order. What meets
  // a column across is then found by halving twice and going over a few words, where each column asks.
  struct AcrossSets {
    size_t words = 0;
    std::vector<float> lefts, rights;  // in order
    // The first so many by their left edges, and those from so many on by their right: one set for each count.
    std::vector<uint64_t> leftOf, rightOf;
  };
  const AcrossSets& SetsAcross(bool ofTops) const {
    std::optional<AcrossSets>& sets = ofTops ? topsAcross : feetAcross;
    if (!sets) sets = SetsOf(ofTops ? tops : feet);
    return *sets;
  }

  // Where so much stands upright that the sets of it take no more than a few hundred kilobytes, and the column asked
  // of is upright too, they find what meets it across: else each is met in turn.
  bool BySets(const Rect& column) const {
    constexpr size_t kMostBySets = 2048;
    return upright && Upright(column) && feet.size() <= kMostBySets;
  }

  // Of the feet or the tops in order, each whose left edge `shortOfRight` finds short of a column's right, as a
  // rising edge, and whose right edge `pastLeft` finds past its left, also rising, in that order: by halving twice
  // and going over a few words.
  void ForEachAcross(bool ofTops, const auto& shortOfRight, const auto& pastLeft, const auto& each) const {
    AnyAcross(ofTops, shortOfRight, pastLeft, [&](const Height& height) {
      each(height);
      return false;
    });
  }

  // The same, up to the first that `found` finds: whether it found one.
  bool AnyAcross(bool ofTops, const auto& shortOfRight, const auto& pastLeft, const auto& found) const {
    const AcrossSets& sets = SetsAcross(ofTops);
    const auto shortOf = std::ranges::partition_point(sets.lefts, shortOfRight);
    const auto past = std::ranges::partition_point(sets.rights, [&](float right) { return !pastLeft(right); });
    const uint64_t* lefts = &sets.leftOf[static_cast<size_t>(shortOf - sets.lefts.begin()) * sets.words];
    const uint64_t* rights = &sets.rightOf[static_cast<size_t>(past - sets.rights.begin()) * sets.words];
    const std::vector<Height>& order = ofTops ? tops : feet;
    for (size_t word = 0; word < sets.words; ++word) {
      for (uint64_t bits = lefts[word] & rights[word]; bits != 0; bits &= bits - 1) {
        if (found(order[word * 64 + static_cast<size_t>(std::countr_zero(bits))])) return true;
      }
    }
    return false;
  }

  const KeptClear& kept;
  bool upright;
  std::vector<Height> feet, tops;
  std::vector<float> lefts, rights;
  std::vector<float> mins[2], maxes[2];  // of what must and had better stay in sight

 private:
  static AcrossSets SetsOf(const std::vector<Height>& order) {
    AcrossSets sets;
    const size_t all = order.size();
    sets.words = (all + 63) / 64;
    std::vector<uint32_t> byLeft(all), byRight(all);
    std::iota(byLeft.begin(), byLeft.end(), 0);
    std::iota(byRight.begin(), byRight.end(), 0);
    std::ranges::sort(byLeft, {}, [&](uint32_t index) { return order[index].left; });
    std::ranges::sort(byRight, {}, [&](uint32_t index) { return order[index].right; });
    const size_t words = sets.words;
    sets.leftOf.assign((all + 1) * words, 0);
    sets.rightOf.assign((all + 1) * words, 0);
    for (size_t count = 0; count < all; ++count) {
      sets.lefts.push_back(order[byLeft[count]].left);
      sets.rights.push_back(order[byRight[count]].right);
      std::copy_n(sets.leftOf.begin() + static_cast<std::ptrdiff_t>(count * words), words,
                  sets.leftOf.begin() + static_cast<std::ptrdiff_t>((count + 1) * words));
      sets.leftOf[(count + 1) * words + byLeft[count] / 64] |= uint64_t{1} << (byLeft[count] % 64);
    }
    for (size_t count = all; count-- > 0;) {
      std::copy_n(sets.rightOf.begin() + static_cast<std::ptrdiff_t>((count + 1) * words), words,
                  sets.rightOf.begin() + static_cast<std::ptrdiff_t>(count * words));
      sets.rightOf[count * words + byRight[count] / 64] |= uint64_t{1} << (byRight[count] % 64);
    }
    return sets;
  }

  mutable std::optional<AcrossSets> feetAcross, topsAcross;
};

// How much a place covers at any height in a column of the screen: of what stands beside the column, what meets it
// across, in order of the heights at which a place rising in it starts and stops meeting each, so that what a place
// there covers is counted by halving those rather than by meeting each in turn. The searches ask it of a hundred
// thousand places in a few hundred columns. It counts as `CoveredBy` does, to the last rounding, where what it counts
// stands upright: a place meets what it has risen past the foot of and not yet past the top of, and what it has risen
// past the top of it has risen past the foot of too. Anything else is left to `CoveredBy`.
class CoveredAlong {
 public:
  // Of what stands beside the column `near`, what meets `column` across.
  CoveredAlong(const Rect& column, const Rect& near, const KeptInOrder& kept) : kept_(kept) { Count(column, near); }

  // Counts anew for another column, in the room that the last count took.
  void Count(const Rect& column, const Rect& near) {
    column_ = column;
    near_ = near;
    counted_ = kept_.upright && Upright(column);
    entered_ = left_ = 0;
    last_ = {Vec2(-std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
    // As `StandsBeside` finds it, and meeting the column across.
    const float nearLeft = near.min.x - kGap, nearRight = near.max.x + kGap, right = column.max.x + kTouch;
    const auto meets = [&](const KeptInOrder::Height& edge) {
      return edge.left < nearRight && nearLeft < edge.right && column.min.x < edge.right + kTouch && edge.left < right;
    };
    const size_t all = kept_.feet.size();
    // Where all of it stands upright, what meets the column across is found from the sets of those that stand short
    // of it and past it, in the same order.
    const bool bySets = kept_.BySets(column) && Upright(near);
    // Written in place rather than pushed, into the room that the first count made, as this runs for each of
    // thousands of columns.
    const auto keep = [&](const std::vector<KeptInOrder::Height>& edges, bool ofTops, std::vector<float>& heights,
                          std::vector<Tally>& tallies, size_t& count) {
      heights.resize(all);
      tallies.resize(all + 1);
      count = 0;
      const auto add = [&](const KeptInOrder::Height& edge) {
        heights[count] = edge.height;
        tallies[count + 1] = tallies[count] + edge.tally;
        ++count;
      };
      if (!bySets) {
        for (const KeptInOrder::Height& edge : edges) {
          if (meets(edge)) add(edge);
        }
        return;
      }
      kept_.ForEachAcross(
          ofTops, [&](float left) { return left < nearRight && left < right; },
          [&](float right_) { return nearLeft < right_ && column.min.x < right_ + kTouch; }, add);
    };
    keep(kept_.feet, false, feet_, feetTallies_, feetCount_);
    keep(kept_.tops, true, tops_, topsTallies_, topsCount_);
  }

  // What a place in the column covers there, the column moved up or down, and how many it meets, for places asked of it
  // from the lowest up: each count goes on from where the last one stopped, rather than halving anew.
  Tally Rising(const Rect& there) {
    if (!Counted(there)) {
      const KeptClear met = Met();
      return {CoveredBy(there, met), 0, LessonPlacement::MeetsAny(there, met) ? 1 : 0};
    }
    if (there.min.y < last_.min.y || there.max.y < last_.max.y) entered_ = left_ = 0;
    const float foot = there.max.y + kTouch;
    entered_ = On(Feet(), entered_, [&](float height) { return height < foot; });
    left_ = On(Tops(), left_, [&](float height) { return height <= there.min.y; });
    last_ = there;
    return feetTallies_[entered_] - topsTallies_[left_];
  }

  // Counts places in another column, which meets just what this one does across, as it stands beside itself: or,
  // where this one was a gap wider than what it stood beside, as what it meets across is just what stands beside that.
  void MoveTo(const Rect& column) {
    column_ = near_ = column;
    counted_ = kept_.upright && Upright(column);
    entered_ = left_ = 0;
    last_ = {Vec2(-std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
  }

  // Whether a place in the column there meets any of what must or had better stay in sight.
  bool MeetsMustOrShould(const Rect& there) const {
    if (!Counted(there)) {
      const KeptClear met = Met();
      return LessonPlacement::MeetsAny(there, KeptClear{met.must, met.should});
    }
    return Met(there).mustOrShould > 0;
  }

 private:
  // Of what meets the column, those whose foot a place there has risen past, less those whose top it has.
  Tally Met(const Rect& there) const {
    const std::span<const float> feet = Feet(), tops = Tops();
    const auto entered = static_cast<size_t>(std::ranges::lower_bound(feet, there.max.y + kTouch) - feet.begin());
    const auto left = static_cast<size_t>(std::ranges::upper_bound(tops, there.min.y) - tops.begin());
    return feetTallies_[entered] - topsTallies_[left];
  }

  // Whether a place there stands in the column, upright as it is, and is counted here: its edges across are the
  // column's, which `counted_` has found upright with all that is kept clear.
  bool Counted(const Rect& there) const {
    constexpr float kFar = 1e6f;
    return counted_ && there.min.x == column_.min.x && there.max.x == column_.max.x && there.min.y <= there.max.y &&
           std::abs(there.min.y) < kFar && std::abs(there.max.y) < kFar;
  }

  // Past so many heights in order, those that a place has risen past: a few steps at a time, else by halving, as a
  // place may rise far past the last one asked.
  static size_t On(std::span<const float> heights, size_t from, const auto& risenPast) {
    constexpr size_t kSteps = 8;
    for (const size_t last = std::min(heights.size(), from + kSteps); from < last; ++from) {
      if (!risenPast(heights[from])) return from;
    }
    return static_cast<size_t>(
        std::partition_point(heights.begin() + static_cast<std::ptrdiff_t>(from), heights.end(), risenPast) -
        heights.begin());
  }

  // What meets the column across, as it stands in what is kept clear.
  KeptClear Met() const {
    KeptClear met = Beside(near_, kept_.kept);
    const auto across = [&](const Rect& other) {
      return column_.min.x < other.max.x + kTouch && other.min.x < column_.max.x + kTouch;
    };
    std::erase_if(met.must, [&](const auto& must) { return !across(must.rect); });
    std::erase_if(met.should, [&](const Rect& other) { return !across(other); });
    std::erase_if(met.spare, [&](const Rect& other) { return !across(other); });
    return met;
  }

  const KeptInOrder& kept_;
  Rect column_, near_;
  bool counted_ = false;
  // The feet of what meets the column and, past where it is met, their tops, each in order, with the running tallies
  // of what a place has met once it has risen past so many.
  std::span<const float> Feet() const { return {feet_.data(), feetCount_}; }
  std::span<const float> Tops() const { return {tops_.data(), topsCount_}; }
  std::vector<float> feet_, tops_;
  std::vector<Tally> feetTallies_, topsTallies_;
  size_t feetCount_ = 0, topsCount_ = 0;
  // How far the last place asked, rising, had risen past their feet and their tops.
  size_t entered_ = 0, left_ = 0;
  Rect last_{Vec2(-std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
};

// Counts a column in the room of the last column counted, where there was one.
void CountAlong(std::optional<CoveredAlong>& along, const Rect& column, const Rect& near, const KeptInOrder& kept) {
  if (along) {
    along->Count(column, near);
  } else {
    along.emplace(column, near, kept);
  }
}

// The lift a least gap past, rather than a gap.
float CloserBy(float lift) { return std::max(lift - (kGap - kLeastGap), 0.0f); }

bool WholeOn(const Rect& rect, const Rect& room) {
  return rect.min.x >= room.min.x && rect.min.y >= room.min.y && rect.max.x <= room.max.x && rect.max.y <= room.max.y;
}

bool WholeOn(const Rect& rect, Vec2 screen) { return WholeOn(rect, Rect{{0, 0}, screen}); }

}  // namespace

bool Fits(const Rect& rect, const Room& room) {
  return WholeOn(rect, room.screen) && (!room.paper || WholeOn(rect, *room.paper) || !Meet(rect, *room.paper));
}

namespace {

// Whether each corner of the one stands within that many pixels of the other's.
bool Within(const Rect& a, const Rect& b, float pixels) {
  return glm::all(glm::lessThanEqual(glm::abs(a.min - b.min), Vec2(pixels))) &&
         glm::all(glm::lessThanEqual(glm::abs(a.max - b.max), Vec2(pixels)));
}

// Whether two lists of what is kept clear hold the same, each where it was within that many pixels, or that share of
// its size: a search over the one finds about what it finds over the other.
bool NearlySame(const KeptClear& a, const KeptClear& b, float pixels, float pulse = 0) {
  const auto near = [pixels, pulse](const Rect& x, const Rect& y) {
    return Within(x, y, std::max(pixels, pulse * std::max(x.Width(), x.Height())));
  };
  const auto all = [&](const std::vector<Rect>& x, const std::vector<Rect>& y) {
    return std::ranges::equal(x, y, near);
  };
  return std::ranges::equal(
             a.must, b.must,
             [&](const auto& x, const auto& y) { return x.weight == y.weight && near(x.rect, y.rect); }) &&
         all(a.should, b.should) && all(a.spare, b.spare) && all(a.controls, b.controls) && all(a.read, b.read);
}

// How far, in screen pixels, what is kept clear and her swaying figure may move from where they stood when a place was
// sought, before it is sought anew: the place found covers no more than it did, or it is sought anew at once.
constexpr float kSway = 12;

// How much of its size a badge or a chest that pulses in place grows by at the height of its pulse, and some over: a
// place of her swaying figure found while it rested is kept as it pulses, so long as that place covers no more than it
// did. Sought anew at each pulse's height, at the first map's end, it was found elsewhere, over the map's last chest.
constexpr float kPulse = 0.1f;

// How far from her, in her own widths, her words may stand and still be hers: their tail reaches across.
constexpr float kNearWidths = 0.75f;

}  // namespace

Side SideOf(const Rect& words, const Rect& her) {
  const float across = std::max(her.min.x - words.max.x, words.min.x - her.max.x);
  const float middle = words.Center().y;
  if (across <= her.Width() * kNearWidths && middle >= her.min.y && middle <= her.max.y)
    return words.Center().x < her.Center().x ? Side::Left : Side::Right;
  if (const float middleOfHer = her.Center().x; words.min.x >= middleOfHer || words.max.x <= middleOfHer)
    return Side::Away;
  if (const float up = words.min.y - her.max.y; up >= 0 && up <= her.Width()) return Side::Above;
  if (const float down = her.min.y - words.max.y; down >= 0 && down <= her.Width()) return Side::Below;
  return Side::Away;
}

bool FarFrom(const Rect& words, const std::optional<Rect>& speaker) {
  return speaker && SideOf(words, *speaker) == Side::Away;
}

namespace {

// The sizes that the words may be drawn at, largest first.
std::vector<float> WordsScales(float least) {
  std::vector<float> scales;
  for (float scale = 1; scale > least; scale -= 0.1f) scales.push_back(scale);
  scales.push_back(least);
  return scales;
}

// Adds to steps in order a step from each of the edges in order, each the step from an edge that is no further
// along than the next's: merged in, rather than sorted anew, a step alike to one already there after it, and through
// a room of the thread's own that is kept from merge to merge, as a merge in place takes a new one each time and
// her words' search merges thousands.
void MergeIn(std::vector<float>& steps, const std::vector<float>& edges, const auto& step) {
  thread_local std::vector<float> merged;
  merged.resize(steps.size() + edges.size());
  auto out = merged.begin();
  auto from = steps.cbegin();
  for (const float edge : edges) {
    const float next = step(edge);
    for (; from != steps.cend() && !(next < *from); ++from) *out++ = *from;
    *out++ = next;
  }
  std::copy(from, steps.cend(), out);
  steps.assign(merged.begin(), merged.end());
}

// The steps along one axis that would take a rectangle a gap, or the least gap, past one side of each of the others,
// or to an edge of the screen or, over a window, just within its paper's edge or a gap past it: none at all, and each
// of those.
std::vector<float> StepsAlong(const Rect& rect, const KeptInOrder& kept, int axis, const Room& room) {
  std::vector<float> steps{0, room.screen.min[axis] + kLeastGap - rect.min[axis],
                           room.screen.max[axis] - kLeastGap - rect.max[axis]};
  if (const auto& paper = room.paper) {
    for (const float step :
         {paper->min[axis] + kLeastGap - rect.min[axis], paper->max[axis] - kLeastGap - rect.max[axis],
          paper->min[axis] - kGap - rect.max[axis], paper->max[axis] + kGap - rect.min[axis]})
      steps.push_back(step);
  }
  std::ranges::sort(steps);
  steps.reserve(steps.size() + 2 * (kept.maxes[axis].size() + kept.mins[axis].size()));
  for (const float gap : {kGap, kLeastGap}) {
    MergeIn(steps, kept.maxes[axis], [&](float edge) { return edge + gap - rect.min[axis]; });
    MergeIn(steps, kept.mins[axis], [&](float edge) { return edge - gap - rect.max[axis]; });
  }
  steps.erase(std::ranges::unique(steps).begin(), steps.end());
  return steps;
}

// All within a gap of a rectangle, short of the touch at which two rectangles meet.
Rect WithinAGapOf(const Rect& rect) { return {rect.min - Vec2(kGap - kTouch), rect.max + Vec2(kGap - kTouch)}; }

// What stands beside a column, in order of the heights of its feet, for places in the column that ask only whether
// they meet any of it: past the first foot at or above a place's top, and a touch, nothing meets it. Where a foot is
// not a number, which orders with nothing, all of it is gone over.
struct ByTheirFeet {
  explicit ByTheirFeet(const KeptClear& kept) : kept(&kept) {
    for (const auto& must : kept.must) mustOrShould.push_back(must.rect);
    std::ranges::copy(kept.should, std::back_inserter(mustOrShould));
    all = mustOrShould;
    std::ranges::copy(kept.spare, std::back_inserter(all));
    inOrder = std::ranges::none_of(all, [](const Rect& rect) { return std::isnan(rect.min.y); });
    if (!inOrder) return;
    for (std::vector<Rect>* rects : {&all, &mustOrShould})
      std::ranges::sort(*rects, {}, [](const Rect& rect) { return rect.min.y; });
  }

  bool MeetsAny(const Rect& rect, const std::vector<Rect>& rects) const {
    for (const Rect& other : rects) {
      if (inOrder && !(other.min.y < rect.max.y + kTouch)) return false;
      if (Meet(rect, other)) return true;
    }
    return false;
  }

  const KeptClear* kept;
  std::vector<Rect> all, mustOrShould;
  bool inOrder;
};

bool MeetsAny(const Rect& rect, const ByTheirFeet& near) { return near.MeetsAny(rect, near.all); }
Covered CoveredBy(const Rect& rect, const ByTheirFeet& near) { return CoveredBy(rect, *near.kept); }
bool Tight(const Rect& rect, const ByTheirFeet& near) { return near.MeetsAny(WithinAGapOf(rect), near.mustOrShould); }

// What places at one left edge meet, counted in order, where many of them are looked at: what they cover and whether
// they stand less than a gap from any of it, of what stands beside `near`, as `Beside` finds it. Each is worked out
// once a place asks.
class MetAlong {
 public:
  // The stretches of heights that surely cover some of what must stay in sight, where they are worked out, are kept
  // in `mustCovered`, for every column that meets the same across.
  using Stretches = std::optional<std::vector<std::pair<float, float>>>;
  MetAlong(const Rect& column, const Rect& near, const KeptInOrder& kept, Stretches& mustCovered)
      : column_(column), near_(near), kept_(kept), mustCovered_(mustCovered) {}

  // What a place there meets, counted on from the place asked before it, as most are asked from the lowest up.
  Tally Rising(const Rect& there) const {
    if (!covers_) covers_.emplace(column_, near_, kept_);
    return covers_->Rising(there);
  }
  // What stands less than a gap from a place there.
  const CoveredAlong& Crowds() const {
    if (!crowds_) crowds_.emplace(WithinAGapOf(column_), near_, kept_);
    return *crowds_;
  }

  // Where a place in the column with its foot at that height surely covers some of what must stay in sight, up to the
  // height at which its foot may stop doing so: none where it may not.
  std::optional<float> SurelyCoversWhatMustStayUntil(float foot) const {
    if (!mustCovered_) mustCovered_ = StretchesCoveringWhatMustStay();
    const auto after = std::ranges::upper_bound(*mustCovered_, foot, {}, &std::pair<float, float>::first);
    if (after == mustCovered_->begin() || std::prev(after)->second < foot) return std::nullopt;
    return std::prev(after)->second;
  }

  // The same, for feet asked in order, the lowest first: `reached` counts the stretches whose lower ends the foot
  // asked before had reached, and goes on from there.
  std::optional<float> SurelyCoversWhatMustStayUntil(float foot, size_t& reached) const {
    if (!mustCovered_) mustCovered_ = StretchesCoveringWhatMustStay();
    const std::vector<std::pair<float, float>>& stretches = *mustCovered_;
    while (reached < stretches.size() && stretches[reached].first <= foot) ++reached;
    if (reached == 0 || stretches[reached - 1].second < foot) return std::nullopt;
    return stretches[reached - 1].second;
  }

 private:
  // The stretches of heights at which the foot of a place in the column meets one of what must stay in sight that
  // weighs something, each drawn in by more than a rounding of where it meets, so that a place within one meets it
  // whatever the rounding. None where any of it weighs less than nothing, as meeting it may then cover less.
  std::vector<std::pair<float, float>> StretchesCoveringWhatMustStay() const {
    const std::vector<KeptClear::Must>& must = kept_.kept.must;
    if (std::ranges::any_of(must, [](const KeptClear::Must& one) { return one.weight < 0; })) return {};
    const float height = column_.max.y - column_.min.y;
    std::vector<std::pair<float, float>> stretches;
    const auto stretch = [&](const Rect& other) {
      const float from = other.min.y - height - kTouch, to = other.max.y + kTouch;
      const float rounding = kSureOfARounding * (1 + std::abs(from) + std::abs(to));
      if (to - from > 2 * rounding) stretches.emplace_back(from + rounding, to - rounding);
    };
    // Of what weighs something, what meets the column across as `Meet` finds it, for a place whose left and right
    // edges are the column's: from the sets of what stands short of its right edge and past its left where they may
    // find it, in whatever order, as the stretches are sorted.
    if (kept_.BySets(column_)) {
      kept_.ForEachAcross(
          false, [&](float left) { return left < column_.max.x + kTouch; },
          [&](float right) { return column_.min.x < right + kTouch; },
          [&](const KeptInOrder::Height& foot) {
            if (foot.tally.covered.must > 0) stretch(*foot.rect);
          });
    } else {
      for (const KeptClear::Must& one : must) {
        const Rect& other = one.rect;
        if (one.weight != 0 && column_.min.x < other.max.x + kTouch && other.min.x < column_.max.x + kTouch)
          stretch(other);
      }
    }
    std::ranges::sort(stretches);
    std::vector<std::pair<float, float>> merged;
    for (const auto& [from, to] : stretches) {
      if (!merged.empty() && from <= merged.back().second) {
        merged.back().second = std::max(merged.back().second, to);
      } else {
        merged.emplace_back(from, to);
      }
    }
    return merged;
  }

  // Far more than a float's rounding, as a share of the heights it is drawn in by.
  static constexpr float kSureOfARounding = 1e-5f;

  Rect column_, near_;
  const KeptInOrder& kept_;
  mutable std::optional<CoveredAlong> covers_, crowds_;
  Stretches& mustCovered_;
};

bool MeetsAny(const Rect& rect, const MetAlong& column) { return column.Rising(rect).all > 0; }
Covered CoveredBy(const Rect& rect, const MetAlong& column) { return column.Rising(rect).covered; }
bool Tight(const Rect& rect, const MetAlong& column) { return column.Crowds().MeetsMustOrShould(WithinAGapOf(rect)); }

}  // namespace

struct NarrowerShapes::Laid {
  std::function<Rect(size_t)> layOut;
  std::vector<std::optional<Rect>> shapes;  // as they stand, or from the pivot that they are taken about
};

NarrowerShapes::NarrowerShapes(std::initializer_list<Rect> shapes) {
  for (const Rect& shape : shapes) push_back(shape);
}

NarrowerShapes::NarrowerShapes(size_t count, std::function<Rect(size_t)> layOut)
    : laid_(std::make_shared<Laid>(Laid{std::move(layOut), std::vector<std::optional<Rect>>(count)})) {}

NarrowerShapes NarrowerShapes::About(Vec2 pivot) const {
  NarrowerShapes about = *this;
  about.pivot_ = pivot;
  return about;
}

size_t NarrowerShapes::size() const { return laid_ ? laid_->shapes.size() : 0; }

Rect NarrowerShapes::operator[](size_t index) const {
  if (!laid_) throw std::out_of_range("no narrower shapes");
  std::optional<Rect>& shape = laid_->shapes.at(index);
  if (!shape) shape = laid_->layOut(index);
  return pivot_ ? Shifted(*shape, *pivot_) : *shape;
}

void NarrowerShapes::push_back(const Rect& shape) {
  if (pivot_) throw std::logic_error("shapes laid out about a pivot take no more");
  if (!laid_) {
    laid_ = std::make_shared<Laid>();
  } else if (laid_.use_count() > 1) {
    laid_ = std::make_shared<Laid>(*laid_);
  }
  laid_->shapes.emplace_back(shape);
}

bool NarrowerShapes::operator==(const NarrowerShapes& other) const {
  if (size() != other.size()) return false;
  for (size_t index = 0; index < size(); ++index) {
    if (!((*this)[index] == other[index])) return false;
  }
  return true;
}

Rect Placed(const WordsQuestion& question, const WordsPlace& place) {
  const Vec2 pivot = question.pivot;
  const bool narrower = place.shape > 0 && place.shape <= static_cast<int>(question.narrower.size());
  const Rect words = narrower ? question.narrower[static_cast<size_t>(place.shape - 1)] : question.words;
  const Rect sized{pivot + (words.min - pivot) * place.scale, pivot + (words.max - pivot) * place.scale};
  return Shifted(sized, place.by);
}

namespace {

// Of the heights in order that a place in a column may rise to, those at which it may fit its room: whole on the screen
// and, over a window, within its paper or clear of it, below or above. As the place rises each of those holds from
// one height on or up to one, so that the heights that may fit stand in a few runs found by halving, and the many
// between, which stand across the paper's edge, are passed over at once. Each place in a run is still asked whether it
// fits. Where the heights are not all numbers in order, they make one run.
class RunsThatMayFit {
 public:
  RunsThatMayFit(const Rect& column, const std::vector<float>& heights, bool inOrder, const Room& room) {
    const size_t all = heights.size();
    if (!inOrder) {
      Add(0, all);
      return;
    }
    // The first height from which a place there holds to `holds`, or the first from which it no longer does.
    const auto from = [&](const auto& holds) {
      return static_cast<size_t>(
          std::ranges::partition_point(heights, [&](float y) { return !holds(column.min.y + y, column.max.y + y); }) -
          heights.begin());
    };
    const auto upTo = [&](const auto& holds) {
      return static_cast<size_t>(
          std::ranges::partition_point(heights, [&](float y) { return holds(column.min.y + y, column.max.y + y); }) -
          heights.begin());
    };
    const Rect& screen = room.screen;
    const size_t onFrom = from([&](float foot, float) { return foot >= screen.min.y; });
    const size_t onTo = upTo([&](float, float top) { return top <= screen.max.y; });
    const auto& paper = room.paper;
    const Across across = AcrossThePaper(column, room);
    if (across == Across::Clear) {
      Add(onFrom, onTo);
      return;
    }
    // Clear of the paper below it, within it, and clear of it above it, as `Fits` and `Meet` find them.
    Add(onFrom, std::min(onTo, upTo([&](float, float top) { return !(paper->min.y < top + kTouch); })));
    if (across == Across::Within)
      Add(std::max(onFrom, from([&](float foot, float) { return foot >= paper->min.y; })),
          std::min(onTo, upTo([&](float, float top) { return top <= paper->max.y; })));
    Add(std::max(onFrom, from([&](float foot, float) { return !(foot < paper->max.y + kTouch); })), onTo);
  }

  // How a column stands across the window's paper, which alone tells apart the heights that may fit in columns of one
  // size: clear of it, where there is none, meeting it, or within it.
  enum class Across { Clear, Meeting, Within };
  static Across AcrossThePaper(const Rect& column, const Room& room) {
    const auto& paper = room.paper;
    if (!paper || !(column.min.x < paper->max.x + kTouch && paper->min.x < column.max.x + kTouch)) return Across::Clear;
    return column.min.x >= paper->min.x && column.max.x <= paper->max.x ? Across::Within : Across::Meeting;
  }

  // Each from the first height that may fit to the first past it that does not, in order.
  std::span<const std::pair<size_t, size_t>> Runs() const { return {runs_.data(), count_}; }

  bool Empty() const { return count_ == 0; }
  bool operator==(const RunsThatMayFit& other) const { return std::ranges::equal(Runs(), other.Runs()); }

 private:
  // Keeps a run in order of the runs before it, joined to the last where they meet.
  void Add(size_t first, size_t last) {
    if (first >= last) return;
    if (count_ > 0 && first <= runs_[count_ - 1].second) {
      runs_[count_ - 1].second = std::max(runs_[count_ - 1].second, last);
      return;
    }
    runs_[count_++] = {first, last};
  }

  std::array<std::pair<size_t, size_t>, 3> runs_{};
  size_t count_ = 0;
};

// What every place of one size covers, column by column from the left, at each of the heights in a column: each of
// what is kept clear meets the places of the columns from one to another, at the heights from one to another, found by
// halving as `Meet` finds it to the last rounding. As the columns are walked in order, what starts and stops meeting
// them at each is added to and taken from the changes along the heights, and a running sum up a column counts what
// each place there covers, rather than each place meeting each of what is kept clear.
class CoveredAcrossColumns {
 public:
  // For the columns with their left edges stepped by `across` from the rectangle's, and the heights stepped by `up`,
  // each in order.
  CoveredAcrossColumns(const Rect& sized, const std::vector<float>& across, const std::vector<float>& up,
                       const KeptClear& kept)
      : heights_(up.size()) {
    for (std::vector<int>& changes : changes_) changes.assign(heights_ + 1, 0);
    std::vector<size_t> perColumn(across.size() + 2, 0);
    std::vector<Change> changes;
    const auto add = [&](const Rect& other, int kind, int weight) {
      const auto [firstColumn, lastColumn] = Meeting(across, sized.min.x, sized.max.x, other.min.x, other.max.x);
      const auto [firstHeight, lastHeight] = Meeting(up, sized.min.y, sized.max.y, other.min.y, other.max.y);
      if (firstColumn == lastColumn || firstHeight == lastHeight) return;
      const auto from = static_cast<uint32_t>(firstHeight), to = static_cast<uint32_t>(lastHeight);
      changes.push_back({static_cast<uint32_t>(firstColumn), from, to, kind, weight});
      changes.push_back({static_cast<uint32_t>(lastColumn), from, to, kind, -weight});
      perColumn[firstColumn + 1] += 1;
      perColumn[lastColumn + 1] += 1;
    };
    for (const auto& must : kept.must) add(must.rect, kMust, must.weight);
    for (const Rect& other : kept.should) add(other, kShould, 1);
    for (const Rect& other : kept.spare) add(other, kSpare, 1);
    // In order of their columns.
    std::partial_sum(perColumn.begin(), perColumn.end(), perColumn.begin());
    firstOf_ = perColumn;
    byColumn_.resize(changes.size());
    for (const Change& change : changes) byColumn_[perColumn[change.column]++] = change;
  }

  // Moves on to the next column, the first at the first call: whether anything starts or stops meeting it there.
  bool Next() {
    const size_t column = next_++;
    for (size_t index = firstOf_[column]; index < firstOf_[column + 1]; ++index) {
      const Change& change = byColumn_[index];
      changes_[change.kind][change.from] += change.weight;
      changes_[change.kind][change.to] -= change.weight;
    }
    return firstOf_[column] != firstOf_[column + 1];
  }

  // How much more a place at each height in the column covers of what must stay in sight than one a step lower.
  const int* MustChanges() const { return changes_[kMust].data(); }

  // What a place in the column covers at a height, counted up from the foot of the column, or on from the height last
  // counted where it is no higher: `summed` holds what the heights below `summedTo` cover of what else is kept clear.
  Covered At(size_t height, int must, size_t& summedTo, Covered& summed) const {
    for (; summedTo <= height; ++summedTo) {
      summed.should += changes_[kShould][summedTo];
      summed.spare += changes_[kSpare][summedTo];
    }
    return {must, summed.should, summed.spare};
  }

 private:
  static constexpr int kMust = 0, kShould = 1, kSpare = 2;
  struct Change {
    uint32_t column, from, to;
    int kind, weight;
  };

  // The steps from the first at which a place between `lower` and `upper`, moved by the step, meets what stands
  // between `otherMin` and `otherMax` to the first past those, along one axis.
  static std::pair<size_t, size_t> Meeting(const std::vector<float>& steps, float lower, float upper, float otherMin,
                                           float otherMax) {
    const float reach = otherMax + kTouch;
    const auto first =
        std::ranges::partition_point(steps, [&](float step) { return !(otherMin < upper + step + kTouch); });
    const auto last = std::ranges::partition_point(steps, [&](float step) { return lower + step < reach; });
    return {static_cast<size_t>(first - steps.begin()), static_cast<size_t>(std::max(first, last) - steps.begin())};
  }

  size_t heights_;
  std::array<std::vector<int>, 3> changes_;
  std::vector<Change> byColumn_;
  std::vector<size_t> firstOf_;
  size_t next_ = 0;
};

// Whether steps are all numbers, in order.
bool NumbersInOrder(const std::vector<float>& steps) {
  return std::ranges::is_sorted(steps) && std::ranges::none_of(steps, [](float step) { return std::isnan(step); });
}

}  // namespace

namespace {

// A place of her words alone, and what decides between two: how much it covers of what must stay in sight, then
// whether it stands over her, all that it covers, whether it stands away from her, then the larger size, the
// template's shape before the narrower, a gap from the rest, and the nearer to where they stand.
struct WordsCandidate {
  Covered covered;
  bool overHer;
  bool far;
  float scale;
  int shape;
  bool tight;
  float distance;
  Vec2 by;

  bool operator<(const WordsCandidate& b) const {
    return std::tuple(covered.must, overHer, covered, far, -scale, shape, tight, distance) <
           std::tuple(b.covered.must, b.overHer, b.covered, b.far, -b.scale, b.shape, b.tight, b.distance);
  }
};

// Whether, of places at that size and in that shape, only one nearer to where they stand than the best found can do
// better than it: where that one covers nothing, stands beside her and a gap from the rest, and nothing that is kept
// clear weighs less than nothing, which a place would do better to cover.
bool OnlyNearerDoesBetter(const std::optional<WordsCandidate>& best, float scale, int shape, bool noneWeighsLess) {
  return noneWeighsLess && best && best->covered == Covered{} && !best->overHer && !best->far && !best->tight &&
         best->scale == scale && best->shape == shape;
}

// The best place of her words at one size in one shape, where one does better than the best found at other sizes: of
// those alike, the first found, from the left column and then the lowest.
std::optional<WordsCandidate> BestWordsPlaceAt(const WordsQuestion& question, const KeptInOrder& inOrder, int shape,
                                               float scale, const std::optional<WordsCandidate>& bestElsewhere) {
  const KeptClear& kept = question.kept;
  std::optional<WordsCandidate> best = bestElsewhere;
  bool foundHere = false;
  const bool noneWeighsLess =
      std::ranges::none_of(kept.must, [](const KeptClear::Must& must) { return must.weight < 0; });
  std::vector<std::pair<size_t, RunsThatMayFit>> columns;
  std::vector<float> steps;
  const Rect sized = Placed(question, {{0, 0}, scale, shape});
  const std::vector<float> across = StepsAlong(sized, inOrder, 0, question.room);
  const std::vector<float> up = StepsAlong(sized, inOrder, 1, question.room);
  const bool inGrid = NumbersInOrder(across) && NumbersInOrder(up);
  // The columns whole on the screen across, and the heights in each that may fit, alike in all that stand alike across
  // the paper.
  std::array<std::optional<RunsThatMayFit>, 3> mayFitStanding;
  for (size_t index = 0; index < across.size(); ++index) {
    const Rect column = Shifted(sized, {across[index], 0});
    if (column.min.x < question.room.screen.min.x || column.max.x > question.room.screen.max.x) continue;
    std::optional<RunsThatMayFit>& standing =
        mayFitStanding[static_cast<size_t>(RunsThatMayFit::AcrossThePaper(column, question.room))];
    if (!standing) standing.emplace(column, up, inGrid, question.room);
    const RunsThatMayFit& mayFit = *standing;
    if (mayFit.Empty()) continue;
    columns.emplace_back(index, mayFit);
    steps.push_back(across[index]);
  }
  // What a place in a column covers, counted across the columns in order where the steps allow, else place by place;
  // and what stands less than a gap from it, counted over what the column meets across, which the next column, a step
  // further, mostly meets too, once a place there may do better than the best found.
  std::optional<CoveredAcrossColumns> covers;
  if (inGrid) covers.emplace(sized, steps, up, kept);
  std::optional<CoveredAlong> crowds;
  std::optional<std::pair<size_t, size_t>> crowdsMeet;
  bool mayDoBetter = true;
  for (size_t row = 0; row < columns.size(); ++row) {
    const auto& [step, mayFit] = columns[row];
    const float x = across[step];
    const Rect column = Shifted(sized, {x, 0});
    // A column that meets just what the one before it does, at the same heights that may fit, where none of those
    // covered as little as the best found of what must stay in sight, has none that does either.
    const bool asBefore = covers && !covers->Next() && row > 0 && columns[row - 1].second == mayFit;
    if (asBefore && !mayDoBetter) continue;
    // Once the best found at this size and in this shape covers nothing, stands beside her and a gap from the rest,
    // only a place nearer to where they stand does better: none in a column as far from it across, nor at a height
    // as far from it in the rest. The column after one passed over is counted as though this one might have done
    // better.
    if (OnlyNearerDoesBetter(best, scale, shape, noneWeighsLess) && !(std::abs(x) < best->distance)) {
      mayDoBetter = true;
      continue;
    }
    mayDoBetter = false;
    bool crowdsHere = false;
    const auto crowding = [&]() -> const CoveredAlong& {
      if (crowdsHere) return *crowds;
      crowdsHere = true;
      // All within a gap of the column stands beside it, as `Beside` finds it: what meets the wider column across.
      const Rect near = WithinAGapOf(column);
      if (const auto meet = inOrder.Across(near); crowds && meet && meet == crowdsMeet) {
        crowds->MoveTo(near);
      } else {
        CountAlong(crowds, near, column, inOrder);
        crowdsMeet = meet;
      }
      return *crowds;
    };
    // Counted up the column from its foot: what places there cover of what must stay in sight, to the height last
    // counted, and of the rest, below the height last asked of.
    const int* mustChanges = covers ? covers->MustChanges() : nullptr;
    int must = 0;
    size_t mustTo = 0, summedTo = 0;
    Covered summed;
    bool nearerAbove = true;  // whether a place higher up may still stand nearer than the best found
    for (const auto& [first, last] : mayFit.Runs()) {
      if (!nearerAbove) break;
      for (size_t index = first; index < last; ++index) {
        if (OnlyNearerDoesBetter(best, scale, shape, noneWeighsLess) &&
            !(std::abs(x) + std::abs(up[index]) < best->distance)) {
          // The next column, nearer across, may find one nearer at these heights.
          mayDoBetter = true;
          if (inGrid && up[index] >= 0) {
            nearerAbove = false;
            break;
          }
          continue;
        }
        if (mustChanges) {
          for (; mustTo < index; ++mustTo) must += mustChanges[mustTo];
          // Of what must stay in sight, those that cover more than the best found cannot do better.
          const int most = best ? best->covered.must : std::numeric_limits<int>::max();
          for (must += mustChanges[mustTo++]; must > most && mustTo < last; ++mustTo) must += mustChanges[mustTo];
          if (must > most) break;
          index = mustTo - 1;
          mayDoBetter = true;
        }
        const float y = up[index];
        const Rect there = Shifted(column, {0, y});
        // Over steps in order, the runs hold just the heights that fit.
        if (!inGrid && !Fits(there, question.room)) continue;
        const Covered covered = covers ? covers->At(index, must, summedTo, summed) : CoveredBy(there, kept);
        // In the lobby, where she never steps out of their way, but only of what she would hide herself, her words
        // stand over her only where every other place covers more of what must stay in sight: before level 24 they
        // once stood over her legs, their tail turned away from her, where a place beside her head touched one
        // picture's corner.
        const bool overHer = !question.room.paper && question.speaker && Meet(there, *question.speaker);
        if (best &&
            std::tuple(best->covered.must, best->overHer, best->covered) < std::tuple(covered.must, overHer, covered))
          continue;
        // Whether it stands less than a gap from the rest is counted only where, clear of it, it would do better
        // than the best found, as most places would not.
        WordsCandidate candidate{covered, overHer, FarFrom(there, question.speaker), scale,
                                 shape,   false,   std::abs(x) + std::abs(y),        {x, y}};
        if (best && !(candidate < *best)) continue;
        candidate.tight = crowding().MeetsMustOrShould(WithinAGapOf(there));
        if (!best || candidate < *best) {
          best = candidate;
          foundHere = true;
        }
      }
    }
  }
  return foundHere ? best : std::nullopt;
}

// How many sizes are looked at together, on the workers and beside them, where there is enough to look at.
size_t SizesAtOnce(const KeptClear& kept) {
  constexpr size_t kEnoughToShare = 64;
  const size_t many = kept.must.size() + kept.should.size() + kept.spare.size();
  return many >= kEnoughToShare ? static_cast<size_t>(WorkerPool::Size()) + 1 : 1;
}

}  // namespace

WordsPlace SearchForWords(const WordsQuestion& question) {
  const KeptClear& kept = question.kept;
  if (Fits(question.words, question.room) && CoveredBy(question.words, kept) == Covered{} &&
      !FarFrom(question.words, question.speaker))
    return {};
  std::optional<WordsCandidate> best;
  const KeptInOrder inOrder(kept);
  // Worked out here, as the sizes looked at together on the workers only read them.
  inOrder.SetsAcross(false);
  inOrder.SetsAcross(true);
  const std::vector<float> scales = WordsScales(question.leastScale);
  const size_t atOnce = SizesAtOnce(kept);
  std::vector<std::optional<WordsCandidate>> found;
  // As the template wraps them first, and only where that leaves nothing clear, narrower. A few sizes are looked at
  // at once, each alone, and the best of each is weighed against the best found in order of their sizes, so that the
  // place found is the one that looking at them in turn finds.
  const int shapes = 1 + static_cast<int>(question.narrower.size());
  for (int shape = 0; shape < shapes; ++shape) {
    if (best && best->covered.must == 0) break;
    if (shape > 0) question.narrower.LayOut(static_cast<size_t>(shape - 1));
    for (size_t first = 0; first < scales.size(); first += atOnce) {
      // Nothing smaller can do better than a place at this size beside her that covers nothing.
      const auto noneSmallerDoesBetter = [&](float scale) {
        return best && best->covered == Covered{} && !best->far && best->scale >= scale;
      };
      if (noneSmallerDoesBetter(scales[first])) break;
      const size_t count = std::min(atOnce, scales.size() - first);
      found.assign(count, std::nullopt);
      const auto lookAt = [&](size_t index) {
        found[index] = BestWordsPlaceAt(question, inOrder, shape, scales[first + index], best);
      };
      if (count > 1) {
        WorkerPool::ForEach(count, lookAt);
      } else {
        lookAt(0);
      }
      for (size_t index = 0; index < count; ++index) {
        if (noneSmallerDoesBetter(scales[first + index])) break;
        if (found[index] && (!best || *found[index] < *best)) best = found[index];
      }
    }
  }
  return best ? WordsPlace{best->by, best->scale, best->shape} : WordsPlace{};
}

namespace {

// A rectangle of hers, drawn at a size about the middle of her holder's foot and moved by that much.
Rect Transformed(const FigureQuestion& question, const Rect& rect, float scale, Vec2 by) {
  const Vec2 pivot{question.holder.Center().x, question.holder.min.y};
  return Shifted({pivot + (rect.min - pivot) * scale, pivot + (rect.max - pivot) * scale}, by);
}

Rect FigureThere(const FigureQuestion& question, float scale, Vec2 by) {
  return Transformed(question, question.drawn, scale, by);
}

// Where, between two heights, the foot of a rectangle of that size with its left edge at x meets nothing that is kept
// clear of, whole on the screen and within the window's paper or clear of it: the stretches of heights left clear.
// `blocked` is the room in which the heights between which it would meet one are gathered, kept from column to column.
std::vector<std::pair<float, float>> ClearStretches(float x, Vec2 size, float lowest, float highest,
                                                    const KeptInOrder& kept, const Room& room,
                                                    std::vector<std::pair<float, float>>& blocked) {
  const float right = x + size.x;
  lowest = std::max(lowest, room.screen.min.y);
  highest = std::min(highest, room.screen.max.y - size.y);
  if (lowest > highest) return {};
  blocked.clear();
  // In order of their lower ends, as what is kept clear stands in order of its feet: where it may, only what meets
  // the column across, from the sets of what stands short of its right edge and past its left.
  const auto block = [&](const KeptInOrder::Height& foot) {
    const Rect* other = foot.rect;
    blocked.emplace_back(other->min.y - size.y - kTouch, other->max.y + kTouch);
  };
  if (kept.BySets({{x, 0}, {right, 0}})) {
    kept.ForEachAcross(
        false, [&](float left) { return left < right + kTouch; }, [&](float edge) { return x < edge + kTouch; }, block);
  } else {
    for (const KeptInOrder::Height& foot : kept.feet) {
      const Rect* other = foot.rect;
      if (x < other->max.x + kTouch && other->min.x < right + kTouch) block(foot);
    }
  }
  const auto fromTheKept = static_cast<std::ptrdiff_t>(blocked.size());
  if (const auto& paper = room.paper; paper && x < paper->max.x + kTouch && paper->min.x < right + kTouch) {
    // Across its edge, never: within it only where it stands within it across too.
    if (x >= paper->min.x && right <= paper->max.x) {
      blocked.emplace_back(paper->min.y - size.y - kTouch, paper->min.y);
      blocked.emplace_back(paper->max.y - size.y, paper->max.y + kTouch);
    } else {
      blocked.emplace_back(paper->min.y - size.y - kTouch, paper->max.y + kTouch);
    }
  }
  // Where each stands above its lower end, those whose lower ends are alike may come in any order: the stretches
  // left clear between them are the same, and the paper's one or two go in each after those whose lower ends are
  // no higher, as a merge puts them. Else they are sorted whole.
  if (kept.upright && size.y >= 0 && (!room.paper || Upright(*room.paper))) {
    for (auto paper = blocked.begin() + fromTheKept; paper != blocked.end(); ++paper) {
      std::rotate(std::ranges::upper_bound(blocked.begin(), paper, paper->first, {}, &std::pair<float, float>::first),
                  paper, paper + 1);
    }
  } else {
    std::ranges::sort(blocked);
  }
  std::vector<std::pair<float, float>> clear;
  float from = lowest;
  for (const auto& [below, above] : blocked) {
    if (above <= from) continue;
    if (below >= highest) break;
    if (below >= from) clear.emplace_back(from, below);
    from = above;
  }
  if (from <= highest) clear.emplace_back(from, highest);
  return clear;
}

// A float's hash for the maps of columns by their edges: its bits mixed, rather than hashed byte by byte, and each zero
// alike, as they are the same key.
struct FloatKey {
  size_t operator()(float key) const {
    constexpr uint64_t kMix = 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>((std::bit_cast<uint32_t>(key + 0.0f) * kMix) >> 16);
  }
};

// The columns of the screen that a place of one size may stand in, by its left edge, each with what it may meet and the
// heights in it at which a place meets nothing. Between two of the edges at which one of what is kept clear, or the
// window's paper, starts or stops meeting such a column, every column meets the same: the heights left clear are worked
// out once for each stretch between edges, for all her places that ask, rather than for each column. A column within a
// rounding of an edge is worked out alone, as the same column comes back from place to place.
class Columns {
 public:
  struct Column {
    float from, to;  // where the left edges of its places may stand
    std::optional<KeptClear> near;
    std::optional<ByTheirFeet> nearByTheirFeet;
    std::optional<std::vector<std::pair<float, float>>> clear;
    // The heights at which a place in it surely covers some of what must stay in sight.
    MetAlong::Stretches mustCovered;
  };

  Columns(Vec2 size, const KeptInOrder& inOrder, const Room& room)
      : size_(size), kept_(inOrder.kept), inOrder_(inOrder), room_(room) {
    if (const auto& paper = room.paper) {
      edges_ = {paper->max.x + kTouch, paper->min.x - size.x - kTouch, paper->min.x, paper->max.x - size.x};
      std::ranges::sort(edges_);
    }
    edges_.reserve(edges_.size() + inOrder.lefts.size() + inOrder.rights.size());
    MergeIn(edges_, inOrder.lefts, [&](float left) { return left - size.x - kTouch; });
    MergeIn(edges_, inOrder.rights, [&](float right) { return right + kTouch; });
    edges_.erase(std::ranges::unique(edges_).begin(), edges_.end());
  }

  // The column of a place with its left edge at x.
  Column& At(float x) const {
    constexpr float kRounding = 0.01f;
    const auto next = std::ranges::lower_bound(edges_, x);
    const bool onEdge =
        (next != edges_.end() && *next - x < kRounding) || (next != edges_.begin() && x - *std::prev(next) < kRounding);
    if (onEdge) {
      std::optional<Column>& column = onEdges_[x];
      if (!column) column = Column{x, x};
      return *column;
    }
    std::optional<Column>& column = between_[static_cast<size_t>(next - edges_.begin())];
    constexpr float kAll = std::numeric_limits<float>::infinity();
    if (!column)
      column = Column{next == edges_.begin() ? -kAll : *std::prev(next), next == edges_.end() ? kAll : *next};
    return *column;
  }

  // All that a place in that column may meet, and a little more.
  const KeptClear& Near(Column& column) const {
    if (!column.near) column.near = Beside(Around(column), kept_);
    return *column.near;
  }
  const ByTheirFeet& NearByTheirFeet(Column& column) const {
    if (!column.nearByTheirFeet) column.nearByTheirFeet.emplace(Near(column));
    return *column.nearByTheirFeet;
  }

  // The same, counted in order for the places in that column with their left edge at x.
  MetAlong Along(Column& column, float x) const {
    return MetAlong({{x, 0}, {x + size_.x, size_.y}}, Around(column), inOrder_, column.mustCovered);
  }

  // The stretches of heights at which the foot of a place in that column, with its left edge at x, meets nothing.
  const std::vector<std::pair<float, float>>& Clear(Column& column, float x) const {
    if (!column.clear)
      column.clear = ClearStretches(x, size_, room_.screen.min.y, room_.screen.max.y, inOrder_, room_, blocked_);
    return *column.clear;
  }

 private:
  // A little more than all that the places of a column stand on.
  Rect Around(const Column& column) const { return {{column.from, 0}, {column.to + size_.x, size_.y}}; }

  Vec2 size_;
  const KeptClear& kept_;
  const KeptInOrder& inOrder_;
  const Room& room_;
  std::vector<float> edges_;
  // One a stretch between two edges, and before and after them, by the edge that ends it: only those that her places
  // ask of, which are few of the many.
  mutable std::unordered_map<size_t, std::optional<Column>> between_;
  mutable std::unordered_map<float, std::optional<Column>, FloatKey> onEdges_;
  mutable std::vector<std::pair<float, float>> blocked_;  // the room that each column's clear stretches are found in
};

// Her words at each of their sizes, in each of their shapes, largest first, with where their left and lower edges may
// stand: a gap or the least gap past each of what they keep clear of, or from the screen's edge, and the columns they
// may stand in. Worked out once for all her places, each shape as the first of them asks for it, and the edges and
// columns of each size as the first of them looks beside her at it: where only a spot that covers nothing will do,
// most sizes find no room beside her and are never looked at there.
class WordsSizes {
 public:
  struct Size {
    Size(int shape, float scale, const Rect& sized, const KeptInOrder& kept, const Room& room, bool clearOnly)
        : shape(shape), scale(scale), sized(sized), kept_(&kept), room_(&room), clearOnly_(clearOnly) {}

    int shape;
    float scale;
    Rect sized;

    // Each in order, the lowest first; none upwards where only a spot that covers nothing will do.
    const std::vector<float>& Across() const {
      if (!across_) {
        across_.emplace();
        for (const float step : StepsAlong(sized, *kept_, 0, *room_)) across_->push_back(sized.min.x + step);
      }
      return *across_;
    }
    const std::vector<float>& Up() const {
      if (!up_) {
        up_.emplace();
        if (!clearOnly_) {
          for (const float step : StepsAlong(sized, *kept_, 1, *room_)) up_->push_back(sized.min.y + step);
        }
      }
      return *up_;
    }
    Columns& ItsColumns() const {
      if (!columns_) columns_.emplace(sized.Size(), *kept_, *room_);
      return *columns_;
    }

    // The column of each of those left edges across, looked up once.
    Columns::Column& ColumnAcross(size_t index) const {
      if (acrossColumns_.empty()) acrossColumns_.resize(Across().size());
      if (!acrossColumns_[index]) acrossColumns_[index] = &ItsColumns().At(Across()[index]);
      return *acrossColumns_[index];
    }
    // What places with their left edge at x meet, counted in order, kept for the places of hers that ask again.
    const MetAlong& AlongAt(Columns::Column& column, float x) const {
      auto found = along_.find(x);
      if (found == along_.end()) found = along_.emplace(x, ItsColumns().Along(column, x)).first;
      return found->second;
    }

    // The indices of those left edges across that stand from one to the other.
    std::pair<size_t, size_t> AcrossBetween(float from, float to) const {
      const std::vector<float>& across = Across();
      const auto first = std::ranges::lower_bound(across, from), last = std::ranges::upper_bound(across, to);
      return {static_cast<size_t>(first - across.begin()), static_cast<size_t>(std::max(first, last) - across.begin())};
    }

   private:
    const KeptInOrder* kept_;
    const Room* room_;
    bool clearOnly_;
    mutable std::optional<std::vector<float>> across_, up_;
    mutable std::optional<Columns> columns_;
    mutable std::vector<Columns::Column*> acrossColumns_;
    mutable std::unordered_map<float, MetAlong, FloatKey> along_;
  };
  WordsSizes(const WordsQuestion& question, const KeptInOrder& kept, bool clearOnly);

  int Shapes() const { return static_cast<int>(ofShape_.size()); }
  // What a spot that would do stands clear of, in order of its feet, and where only one that covers nothing will do,
  // all that is kept clear.
  const std::vector<Rect>& InTheWay() const { return inTheWay_; }
  const KeptInOrder& Kept() const { return kept_; }
  // The largest that any of the shapes' sizes may be.
  float Largest() const { return scales_.front(); }
  // The sizes of a shape, largest first: its text is laid out, and they are worked out, the first time it is asked.
  const std::vector<Size>& Of(int shape) const;

 private:
  const WordsQuestion& question_;
  const KeptInOrder& kept_;
  bool clearOnly_;
  std::vector<float> scales_;
  std::vector<Rect> inTheWay_;  // in order of their feet
  bool anyWeighsNothing_;
  mutable std::vector<std::optional<std::vector<Size>>> ofShape_;
};

// Whether a box of that size may stand somewhere on the screen clear of all those rectangles, each a rounding apart:
// where the box drawn in by half a pixel on each side finds no room, nor does any place of that size that meets none
// of them. Its corner, rather, stands clear of each of them grown by the box's size: the leftmost corners left clear
// stand at the screen's left edge or at one of their right edges, and at each of those the heights that they cover
// are walked in order of their feet, in which they stand. Where any of it is not a number within a million pixels,
// there may be room.
// `lefts` is the room that the corners' places across are gathered in. `near` tells that all of them stand within
// a million pixels, as the searches have found.
bool RoomAnywhere(Vec2 size, const Rect& screen, const std::vector<Rect>& them, std::vector<double>& lefts,
                  bool near = false) {
  constexpr double kDrawnIn = 0.5, kFar = 1e6;
  const auto far = [&](const Rect& rect) {
    return !(std::abs(rect.min.x) < kFar && std::abs(rect.min.y) < kFar && std::abs(rect.max.x) < kFar &&
             std::abs(rect.max.y) < kFar);
  };
  if (far(screen) || far({{0, 0}, size}) || (!near && std::ranges::any_of(them, far))) return true;
  const double width = double(size.x) - 2 * kDrawnIn, height = double(size.y) - 2 * kDrawnIn;
  if (width <= 0 || height <= 0) return true;
  const double left = screen.min.x + kDrawnIn, right = screen.max.x - kDrawnIn - width;
  const double foot = screen.min.y + kDrawnIn, top = screen.max.y - kDrawnIn - height;
  if (left > right || foot > top) return false;
  lefts.assign(1, left);
  for (const Rect& other : them) {
    if (other.max.x >= left && other.max.x <= right) lefts.push_back(other.max.x);
  }
  // Corners alike stand alike: each is looked at once.
  std::ranges::sort(lefts);
  lefts.erase(std::ranges::unique(lefts).begin(), lefts.end());
  for (const double x : lefts) {
    // Of those whose grown rectangle stands over the corner's place across there, in order of their feet, those that
    // cover the heights from the foot of the screen on without a break, up to the highest that the corner may stand
    // at: past it, the rest leave it no room.
    double clearFrom = foot;
    for (const Rect& other : them) {
      if (!(other.min.x - width < x && x < other.max.x)) continue;
      if (other.min.y - height >= clearFrom) break;
      clearFrom = std::max(clearFrom, double(other.max.y));
      if (clearFrom > top) break;
    }
    if (clearFrom <= top) return true;
  }
  return false;
}

// The same, clear of what is kept clear in order where it all stands upright: of all of it, or, `weighing`, of what
// must stay in sight and weighs something. At each corner's place across only what stands over it is gone over, from
// the sets of what stands across, and the corners stand at the right edges of all that is kept clear, some of which a
// corner clear of fewer rectangles has no need of: looked at too, they find room only where there is some.
bool RoomAnywhere(Vec2 size, const Rect& screen, const KeptInOrder& kept, bool weighing) {
  constexpr double kDrawnIn = 0.5, kFar = 1e6;
  const auto far = [&](const Rect& rect) {
    return !(std::abs(rect.min.x) < kFar && std::abs(rect.min.y) < kFar && std::abs(rect.max.x) < kFar &&
             std::abs(rect.max.y) < kFar);
  };
  if (far(screen) || far({{0, 0}, size})) return true;
  const double width = double(size.x) - 2 * kDrawnIn, height = double(size.y) - 2 * kDrawnIn;
  if (width <= 0 || height <= 0) return true;
  const double left = screen.min.x + kDrawnIn, right = screen.max.x - kDrawnIn - width;
  const double foot = screen.min.y + kDrawnIn, top = screen.max.y - kDrawnIn - height;
  if (left > right || foot > top) return false;
  const auto roomAt = [&](double x) {
    double clearFrom = foot;
    kept.AnyAcross(
        false, [&](float edge) { return edge - width < x; }, [&](float edge) { return x < edge; },
        [&](const KeptInOrder::Height& edge) {
          if (weighing && edge.tally.covered.must <= 0) return false;
          const Rect& other = *edge.rect;
          if (other.min.y - height >= clearFrom) return true;
          clearFrom = std::max(clearFrom, double(other.max.y));
          return clearFrom > top;
        });
    return clearFrom <= top;
  };
  if (roomAt(left)) return true;
  const auto from = std::ranges::lower_bound(kept.rights, left, {}, [](float edge) { return double(edge); });
  for (auto edge = from; edge != kept.rights.end() && *edge <= right; ++edge) {
    if ((edge == from || *edge != *std::prev(edge)) && *edge != left && roomAt(*edge)) return true;
  }
  return false;
}

// Where only spots that cover nothing will do, her words may be wrapped narrower too, and the heights they may stand at
// come from the clear stretches of their columns rather than from steps past what they keep clear of. Sizes that leave
// no room anywhere on the screen for a spot that would do, clear of all that they keep clear of or of all that must
// stay in sight, are left out; of the sizes of one shape, those larger than one that leaves no room leave none either.
WordsSizes::WordsSizes(const WordsQuestion& question, const KeptInOrder& kept, bool clearOnly)
    : question_(question), kept_(kept), clearOnly_(clearOnly), scales_(WordsScales(question.leastScale)) {
  const KeptClear& keptClear = kept.kept;
  anyWeighsNothing_ = std::ranges::any_of(keptClear.must, [](const KeptClear::Must& must) { return must.weight < 0; });
  for (const auto& must : keptClear.must) {
    if (clearOnly || must.weight > 0) inTheWay_.push_back(must.rect);
  }
  if (clearOnly) {
    std::ranges::copy(keptClear.should, std::back_inserter(inTheWay_));
    std::ranges::copy(keptClear.spare, std::back_inserter(inTheWay_));
  }
  std::ranges::sort(inTheWay_, {}, [](const Rect& rect) { return rect.min.y; });
  ofShape_.resize(clearOnly ? 1 + question.narrower.size() : 1);
}

const std::vector<WordsSizes::Size>& WordsSizes::Of(int shape) const {
  std::optional<std::vector<Size>>& sizes = ofShape_.at(static_cast<size_t>(shape));
  if (sizes) return *sizes;
  sizes.emplace();
  const auto roomFor = [&](const Rect& sized) {
    std::vector<double> lefts;
    if (!clearOnly_ && anyWeighsNothing_) return true;
    return kept_.BySets(question_.room.screen) ? RoomAnywhere(sized.Size(), question_.room.screen, kept_, !clearOnly_)
                                               : RoomAnywhere(sized.Size(), question_.room.screen, inTheWay_, lefts);
  };
  // From the smallest up, the sizes that leave room.
  size_t roomy = scales_.size();
  while (roomy > 0 && roomFor(Placed(question_, {{0, 0}, scales_[roomy - 1], shape}))) --roomy;
  for (size_t index = roomy; index < scales_.size(); ++index) {
    const float scale = scales_[index];
    const Rect sized = Placed(question_, {{0, 0}, scale, shape});
    sizes->emplace_back(shape, scale, sized, kept_, question_.room, clearOnly_);
  }
  return *sizes;
}

// Heights to try within each clear stretch: the one nearest to where they would stand, its ends, and a gap within its
// ends, each a little within, as a rounding lays a place on the edge of what it keeps clear of.
void HeightsIn(const std::vector<std::pair<float, float>>& stretches, float wanted, std::vector<float>& heights) {
  heights.clear();
  constexpr float kWithin = 0.5f;
  for (auto [from, to] : stretches) {
    if (to - from > 2 * kWithin) {
      from += kWithin;
      to -= kWithin;
    }
    heights.push_back(std::clamp(wanted, from, to));
    for (const float y : {from, to, from + (kGap - kLeastGap), to - (kGap - kLeastGap)})
      heights.push_back(std::clamp(y, from, to));
  }
}

// What her words beside a place of hers must come up to, to make it better than the best place found for her so far:
// cover no more than that place leaves, with what her figure covers here; and where only a spot that covers nothing
// will do and this place covers as much as the best, do better beside her than there, level with her or not, at what
// size and in what shape, in that order, and strictly better where her place stands further aside or higher than
// that one at her same size, as a spot alike leaves her place the worse. Spots and sizes that cannot are not looked at.
struct Bar {
  struct Spot {
    bool offLevel;
    float scale;
    int shape;
    bool strictly = false;
  };
  Covered figure, best;
  std::optional<Spot> spot;
};
// Any spot level with her.
constexpr Bar::Spot kAnyLevel{false, 0, 0};
// Whatever covers none of what must stay in sight, with her.
constexpr Covered kLeavingAllThatMustStay{0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

// Whether words of that size may stand clear of all that is kept clear somewhere beside her, where their spots beside
// her stand: level with her to her left or to her right, or above her head or below her feet, as `WordsBesideHer`
// looks for them, each stretch of the screen a pixel wider all round for a rounding of where they stand. Where there
// is no room in any, no spot there covers nothing. Each stretch is weighed against only what stands over it, in
// order of its feet, gathered in `over` from the sets of what stands across where they may find it.
bool RoomBesideHer(const Rect& her, Vec2 size, float tail, const Rect& screen, const WordsSizes& sizes,
                   std::vector<Rect>& over, std::vector<double>& lefts) {
  constexpr float kRounding = 1;
  const float reach = her.Width() * kNearWidths;
  const KeptInOrder& kept = sizes.Kept();
  const auto roomIn = [&](Rect stretch) {
    stretch = {glm::max(stretch.min - Vec2(kRounding), screen.min),
               glm::min(stretch.max + Vec2(kRounding), screen.max)};
    if (!kept.BySets(stretch)) return RoomAnywhere(size, stretch, sizes.InTheWay(), lefts);
    over.clear();
    kept.ForEachAcross(
        false, [&](float left) { return left < stretch.max.x; }, [&](float right) { return stretch.min.x < right; },
        [&](const KeptInOrder::Height& foot) {
          if (foot.rect->max.y > stretch.min.y && foot.rect->min.y < stretch.max.y) over.push_back(*foot.rect);
        });
    return RoomAnywhere(size, stretch, over, lefts, kept.upright);
  };
  if (const float lowest = her.min.y - size.y / 2 + 1, highest = her.max.y - size.y / 2 - 1; highest >= lowest) {
    if (roomIn({{her.min.x - reach - size.x, lowest}, {her.min.x - kLeastGap, highest + size.y}}) ||
        roomIn({{her.max.x + kLeastGap, lowest}, {her.max.x + reach + size.x, highest + size.y}}))
      return true;
  }
  const float quarter = her.Width() / 4, middle = her.Center().x;
  const float leftmost = middle + quarter - size.x, rightmost = middle - quarter;
  if (leftmost > rightmost) return false;
  const float clear = tail + kLeastGap, far = tail + reach;
  return roomIn({{leftmost, her.max.y + clear}, {rightmost + size.x, her.max.y + far + size.y}}) ||
         roomIn({{leftmost, her.min.y - far - size.y}, {rightmost + size.x, her.min.y - clear}});
}

// The place beside her figure, where it stands, that is best for her words: to her left or to her right, no nearer
// to her than the least gap and no further than their tail reaches, level with her, whole on the screen; covering
// least of what they keep clear of, at their own size where one is left, else as little smaller as leaves one; a gap
// from her and from the rest where they can; and of those the nearest to where they would stand had they stepped
// with her. Where none level with her is clear, above her head or below her feet, as near. Where only a place that
// covers nothing will do, only those are looked for, and much faster. None where no place beside her is whole on the
// screen, or none is clear where only such will do.
std::optional<WordsSpot> WordsBesideHer(const WordsQuestion& question, const WordsSizes& sizes, const Rect& her,
                                        Vec2 stepped, bool clearOnly, const std::optional<Bar>& bar) {
  const float reach = her.Width() * kNearWidths;
  std::optional<WordsSpot> best;
  const auto better = [](const WordsSpot& a, const WordsSpot& b) {
    return std::tuple(a.covered, a.offLevel, -a.scale, a.shape, a.snug, a.tight, a.distance) <
           std::tuple(b.covered, b.offLevel, -b.scale, b.shape, b.snug, b.tight, b.distance);
  };
  // Where they may stand, for each of their sizes in turn: kept from size to size, in the room the first took.
  std::vector<std::pair<float, Columns::Column*>> across, over;
  std::vector<float> up, heights, inStretches;
  std::vector<std::pair<float, float>> stretches;
  std::vector<Rect> overTheStretch;
  std::vector<double> lefts;
  // Nothing smaller does better than a place level with her that covers nothing.
  const auto noneSmallerDoesBetter = [&](float scale) {
    return best && best->covered == Covered{} && !best->offLevel && best->scale >= scale;
  };
  const auto belowTheBar = [&](bool offLevel, float scale, int shape) {
    const std::optional<Bar::Spot>& spot = bar ? bar->spot : std::nullopt;
    if (!spot) return false;
    const auto here = std::tuple(offLevel, -scale, shape),
               there = std::tuple(spot->offLevel, -spot->scale, spot->shape);
    return spot->strictly ? here >= there : here > there;
  };
  // Her words at one of their sizes, beside her.
  const auto lookAt = [&](const WordsSizes::Size& at) {
    if (noneSmallerDoesBetter(at.scale) || belowTheBar(false, at.scale, at.shape)) return;
    const Rect& sized = at.sized;
    const Vec2 size = sized.max - sized.min;
    if (clearOnly && !RoomBesideHer(her, size, question.tail, question.room.screen, sizes, overTheStretch, lefts))
      return;
    const Rect template_ = Shifted(sized, stepped);
    // What a place meets, of what its column stands beside, as a `KeptClear` or a `MetAlong`.
    const auto consider = [&](float x, const auto& near, float y, bool offLevel, float gap) {
      const Rect there{{x, y}, {x + size.x, y + size.y}};
      if (there.min.x < question.room.screen.min.x || there.max.x > question.room.screen.max.x) return;
      if (!Fits(there, question.room)) return;
      // Where a place that covers nothing is found, only another such can do better.
      const bool clearAlone = clearOnly || (best && best->covered == Covered{}) || (bar && bar->figure == bar->best);
      if (clearAlone && MeetsAny(there, near)) return;
      // Meeting none of it, it covers none of it.
      const Covered covered = clearAlone ? Covered{} : CoveredBy(there, near);
      if ((best && best->covered < covered) || (bar && bar->best < bar->figure + covered)) return;
      const Vec2 off = there.min - template_.min;
      // Whether it stands less than a gap from the rest is counted only where, clear of it, it would do better.
      WordsSpot spot{covered, at.scale, at.shape, offLevel, gap < kGap, false, std::abs(off.x) + std::abs(off.y),
                     there,   {}};
      if (best && !better(spot, *best)) return;
      spot.tight = Tight(there, near);
      if (!best || better(spot, *best)) best = spot;
    };
    // Whether a spot that covers some of what must stay in sight does no better than what was found: none is looked
    // at.
    const auto mustLeaveAll = [&] {
      return (bar && bar->best.must <= bar->figure.must) || (best && best->covered.must == 0);
    };
    // Tried at the heights `ups`, of which those from `inOrder` on stand in order, the lowest first. Where no spot
    // that covers some of what must stay in sight will do, the heights at which one surely does are passed over: of
    // those in order, the whole stretch at once.
    const auto inColumn = [&](float x, Columns::Column& column, float lowest, float highest, float wanted,
                              const std::vector<float>& ups, size_t inOrder, const auto& tryAt) {
      if (!clearOnly) {
        const MetAlong& along = at.AlongAt(column, x);
        size_t reached = 0;
        for (size_t index = 0; index < ups.size(); ++index) {
          const std::optional<float> until = !mustLeaveAll() ? std::nullopt
                                             : index < inOrder
                                                 ? along.SurelyCoversWhatMustStayUntil(ups[index])
                                                 : along.SurelyCoversWhatMustStayUntil(ups[index], reached);
          if (!until) {
            tryAt(along, ups[index]);
          } else if (index >= inOrder) {
            const auto past = std::partition_point(ups.begin() + static_cast<std::ptrdiff_t>(index), ups.end(),
                                                   [&](float y) { return y <= *until; });
            index = static_cast<size_t>(past - ups.begin()) - 1;
          }
        }
        return;
      }
      if (x < question.room.screen.min.x || x + size.x > question.room.screen.max.x) return;
      stretches.clear();
      for (const auto& [from, to] : at.ItsColumns().Clear(column, x)) {
        if (std::max(from, lowest) <= std::min(to, highest))
          stretches.emplace_back(std::max(from, lowest), std::min(to, highest));
      }
      HeightsIn(stretches, wanted, inStretches);
      for (const float y : inStretches) tryAt(at.ItsColumns().NearByTheirFeet(column), y);
    };

    // Level with her, to her left or to her right.
    const auto gapTo = [&](float x) { return std::max(her.min.x - (x + size.x), x - her.max.x); };
    // Where their left edge may stand: a gap, the least gap or their tail's reach from her, then where the sizes'
    // steps across take it, to her left and to her right, within a rounding of that reach.
    across.clear();
    for (const float gap : {kGap, kLeastGap, reach}) {
      for (const float x : {her.min.x - gap - size.x, her.max.x + gap}) across.emplace_back(x, &at.ItsColumns().At(x));
    }
    constexpr float kRounding = 1;
    for (const auto& [from, to] : {std::pair(her.min.x - reach - size.x, her.min.x - kLeastGap - size.x),
                                   std::pair(her.max.x + kLeastGap, her.max.x + reach)}) {
      const auto [first, last] = at.AcrossBetween(from - kRounding, to + kRounding);
      for (size_t index = first; index < last; ++index) {
        if (const float x = at.Across()[index], gap = gapTo(x); gap >= kLeastGap && gap <= reach)
          across.emplace_back(x, &at.ColumnAcross(index));
      }
    }
    // Their middle within her height: from her feet to her head.
    const float lowest = her.min.y - size.y / 2 + 1, highest = her.max.y - size.y / 2 - 1;
    if (highest >= lowest) {
      up.clear();
      size_t inOrder = 0;
      if (!clearOnly) {
        up = {lowest, highest, std::clamp(template_.min.y, lowest, highest),
              std::clamp(her.max.y - size.y, lowest, highest)};
        inOrder = up.size();
        std::ranges::copy_if(at.Up(), std::back_inserter(up), [&](float y) { return y >= lowest && y <= highest; });
      }
      for (const auto& [x, column] : across) {
        const float gap = gapTo(x);
        if (gap < kLeastGap || gap > reach) continue;
        inColumn(x, *column, lowest, highest, std::clamp(template_.min.y, lowest, highest), up, inOrder,
                 [&](const auto& near, float y) { consider(x, near, y, false, gap); });
      }
    }

    // Above her head or below her feet, across her middle, with room for their tail between: where no place level
    // with her is clear, what gives is their nearness to her.
    const float quarter = her.Width() / 4, middle = her.Center().x;
    const float leftmost = middle + quarter - size.x, rightmost = middle - quarter;
    if (leftmost > rightmost || belowTheBar(true, at.scale, at.shape)) return;
    over.clear();
    for (const float x : {leftmost, rightmost, std::clamp(middle - size.x / 2, leftmost, rightmost),
                          std::clamp(template_.min.x, leftmost, rightmost)})
      over.emplace_back(x, &at.ItsColumns().At(x));
    for (auto [index, last] = at.AcrossBetween(leftmost, rightmost); index < last; ++index)
      over.emplace_back(at.Across()[index], &at.ColumnAcross(index));
    const float clear = question.tail + kLeastGap, far = question.tail + reach;
    for (const bool above : {true, false}) {
      const float from = above ? her.max.y + clear : her.min.y - far - size.y;
      const float to = above ? her.max.y + far : her.min.y - clear - size.y;
      const float wanted = above ? her.max.y + question.tail + kGap : her.min.y - question.tail - kGap - size.y;
      heights.clear();
      size_t inOrder = 0;
      if (!clearOnly) {
        heights = {from, to, wanted};
        inOrder = heights.size();
        std::ranges::copy_if(at.Up(), std::back_inserter(heights), [&](float y) { return y >= from && y <= to; });
      }
      for (const auto& [x, column] : over) {
        inColumn(x, *column, from, to, wanted, heights, inOrder, [&](const auto& near, float y) {
          const float gap = above ? y - her.max.y : her.min.y - (y + size.y);
          consider(x, near, y, true, gap - question.tail);
        });
      }
    }
  };
  for (int shape = 0; shape < sizes.Shapes(); ++shape) {
    // A shape whose largest size could not do better has no size that could, and is not laid out for it.
    if (noneSmallerDoesBetter(sizes.Largest()) || belowTheBar(false, sizes.Largest(), shape)) continue;
    for (const WordsSizes::Size& at : sizes.Of(shape)) lookAt(at);
  }
  return best;
}

// Her words' spot beside her place, as it stands from what holds her figure there.
std::optional<WordsSpot> WordsThere(const FigureQuestion& question, const WordsSizes& sizes, const FigurePlace& place,
                                    bool clearOnly, const std::optional<Bar>& bar) {
  std::optional<WordsSpot> spot =
      WordsBesideHer(*question.words, sizes, place.rect, {place.aside, place.lift}, clearOnly, bar);
  if (spot)
    spot->fromHolder =
        spot->rect.min - Transformed(question, question.holder, place.scale, {place.aside, place.lift}).min;
  return spot;
}

// The steps across that would take her figure past what she keeps clear of, and those that would leave room beside
// her for her words, at their own size and at their least, between her and the edge of something they keep clear of
// or of the screen.
std::vector<float> StepsAcross(const FigureQuestion& question, const Rect& her) {
  std::vector<float> steps = StepsAcrossPast(her, question.kept);
  if (!question.words) return steps;
  const WordsQuestion& words = *question.words;
  for (const float scale : {1.0f, words.leastScale}) {
    const float room = Placed(words, {{0, 0}, scale}).Width() + kGap;
    const auto clear = [&](float left, float right) {
      steps.push_back(left + room - her.min.x);   // her words to her left, past that
      steps.push_back(right - room - her.max.x);  // to her right, short of that
    };
    clear(words.room.screen.min.x + kLeastGap, words.room.screen.max.x - kLeastGap);
    if (const auto& paper = words.room.paper) clear(paper->min.x + kLeastGap, paper->max.x - kLeastGap);
    for (const auto& must : words.kept.must) clear(must.rect.max.x + kGap, must.rect.min.x - kGap);
    for (const Rect& other : words.kept.should) clear(other.max.x + kGap, other.min.x - kGap);
  }
  std::ranges::sort(steps);
  steps.erase(std::ranges::unique(steps).begin(), steps.end());
  return steps;
}

// One of her own places, as her search first finds it, before her words are looked for beside it.
struct Found {
  Covered covered;
  float scale, aside, lift;
  Rect rect;
};

// The steps up that take a place in a column a gap past each of what is kept clear that stands within a gap of the
// column, and up onto the screen for a figure whose legs reach below its foot, by a little more, as her figure sways:
// none at all, and each of those, in order and each once, as alike steps find alike places.
void StepsUpPast(const Rect& column, const KeptInOrder& kept, std::vector<float>& steps) {
  steps.assign(1, 0);
  const auto past = [&](const Rect& other) {
    if (const float step = other.max.y + kGap - column.min.y; step > 0) steps.push_back(step);
  };
  // Of what stands short of a gap past the column's right edge, what reaches past a gap short of its left: from the
  // sets of either, as the columns are many and what stands beside each is a few of all. Taken in the order of their
  // tops, the steps come in order but where a rounding of a top ties two.
  if (kept.BySets(column)) {
    const float right = column.max.x + kGap, left = column.min.x - kGap;
    kept.ForEachAcross(
        true, [&](float edge) { return edge < right; }, [&](float edge) { return left < edge; },
        [&](const KeptInOrder::Height& top) { past(*top.rect); });
  } else {
    for (const KeptInOrder::Height& top : kept.tops) {
      if (StandsBeside(*top.rect, column)) past(*top.rect);
    }
  }
  // Each of those that a rounding left out of order is put back in it, as a few are.
  for (auto step = steps.begin() + 1; step != steps.end(); ++step) {
    if (*step < *std::prev(step)) std::rotate(std::upper_bound(steps.begin(), step, *step), step, step + 1);
  }
  constexpr float kAboveTheFoot = 4;
  if (column.min.y < 0) {
    const float onto = kAboveTheFoot - column.min.y;
    steps.insert(std::ranges::upper_bound(steps, onto), onto);
  }
  steps.erase(std::ranges::unique(steps).begin(), steps.end());
}

// Her places in a column of the screen, at one of her sizes: a gap past each of what stands beside it, or, where the
// room above is too short for the gap, just past it, whole on the screen. What each covers is counted as the places
// rise, first at each step and then a least gap short of it.
class RisesInAColumn {
 public:
  void Find(const Rect& column, float scale, float aside, Vec2 screen, const KeptInOrder& kept, CoveredAlong& along,
            std::vector<Found>& found) {
    StepsUpPast(column, kept, steps_);
    // Where both the rise and the one a least gap past stand off the screen, neither is counted.
    std::erase_if(steps_, [&](float step) {
      return Shifted(column, {0, step > 0 ? CloserBy(step) : step}).max.y > screen.y ||
             Shifted(column, {0, step}).min.y < 0;
    });
    atSteps_.clear();
    for (const float step : steps_) atSteps_.push_back(along.Rising(Shifted(column, {0, step})).covered);
    for (size_t index = 0; index < steps_.size(); ++index) {
      const float step = steps_[index];
      Found rise{atSteps_[index], scale, aside, step, Shifted(column, {0, step})};
      if (step > 0) {
        const float closer = CloserBy(step);
        const Rect nearer = Shifted(column, {0, closer});
        if (const Covered covered = along.Rising(nearer).covered; covered < rise.covered)
          rise = {covered, scale, aside, closer, nearer};
      }
      if (rise.rect.max.y > screen.y || rise.rect.min.y < 0 || rise.rect.min.x < 0) continue;
      found.push_back(rise);
    }
  }

 private:
  std::vector<float> steps_;
  std::vector<Covered> atSteps_;
};

// Her places in order of their own key: what they cover, then her size, how far she steps aside and how far up, and
// of two places alike in all that, mirror images of each other, the one stepped to the right first. The first is
// found alone, as it is often all that is asked for, and the rest are taken from a heap one by one as they are asked
// for, since the search beside them seldom goes past the first few dozen of thousands, rather than all sorted first.
class InOrderOfTheirKeys {
 public:
  explicit InOrderOfTheirKeys(std::vector<Found> found) : found_(std::move(found)) {
    keys_.reserve(found_.size());
    for (uint32_t index = 0; index < found_.size(); ++index) keys_.push_back(KeyOf(found_[index], index));
  }

  // The place that stands so many on in the order, or none where there are no more.
  const Found* At(size_t index) {
    if (ordered_.empty() && !keys_.empty()) {
      const auto first = std::ranges::min_element(keys_);
      ordered_.push_back(first->index);
      std::swap(*first, keys_.back());
      keys_.pop_back();
    }
    if (ordered_.size() <= index && !heaped_) {
      std::ranges::make_heap(keys_, std::greater<>{});
      heaped_ = true;
    }
    while (ordered_.size() <= index && !keys_.empty()) {
      std::ranges::pop_heap(keys_, std::greater<>{});
      ordered_.push_back(keys_.back().index);
      keys_.pop_back();
    }
    return index < ordered_.size() ? &found_[ordered_[index]] : nullptr;
  }

 private:
  // The key packed into words that compare just as it does, and far more cheaply; the places found alike, which are
  // the same place, in the order found.
  struct Key {
    uint64_t high, middle, low;
    uint32_t leftwards, index;
    auto operator<=>(const Key&) const = default;
  };

  static uint32_t InOrder(int value) { return static_cast<uint32_t>(value) ^ 0x80000000u; }
  // In the order of the numbers, each zero alike, and a step that is not a number past all that are.
  static uint32_t InOrder(float value) {
    const auto bits = std::bit_cast<uint32_t>(value + 0.0f);
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
  }

  static Key KeyOf(const Found& place, uint32_t index) {
    const auto pair = [](uint32_t high, uint32_t low) { return uint64_t{high} << 32 | low; };
    return {pair(InOrder(place.covered.must), InOrder(place.covered.should)),
            pair(InOrder(place.covered.spare), InOrder(-place.scale)),
            pair(InOrder(std::abs(place.aside)), InOrder(place.lift)), InOrder(-place.aside), index};
  }

  std::vector<Found> found_;
  std::vector<Key> keys_;  // of those not yet taken, a heap once the second is asked for
  bool heaped_ = false;
  std::vector<uint32_t> ordered_;
};

// Her places at all her sizes in order, or, where those at her smaller sizes are yet to be found, those at her own size
// that cover nothing, which come first: the rest are found, and all taken in order, as the search asks past them.
class PlacesInOrder {
 public:
  PlacesInOrder(std::vector<std::vector<Found>>& atSizes, bool smallerToFind, std::function<void()> findSmaller)
      : atSizes_(atSizes), findSmaller_(std::move(findSmaller)) {
    if (smallerToFind) {
      largest_.emplace(atSizes.front());
    } else {
      TakeAll();
    }
  }

  // Whether, with her smaller sizes yet to be found, the place so many on in the order comes after all those at her
  // own size that cover nothing.
  bool PastTheLargestThatCoverNothing(size_t index) {
    if (all_) return false;
    const Found* place = largest_->At(index);
    return !place || place->covered != Covered{};
  }

  // The place that stands so many on in the order, or none where there are no more.
  const Found* At(size_t index) {
    if (!all_) {
      if (const Found* place = largest_->At(index); place && place->covered == Covered{}) return place;
      findSmaller_();
      TakeAll();
    }
    return all_->At(index);
  }

 private:
  void TakeAll() {
    std::vector<Found> found = std::move(atSizes_.front());
    for (size_t index = 1; index < atSizes_.size(); ++index)
      std::ranges::move(atSizes_[index], std::back_inserter(found));
    all_.emplace(std::move(found));
  }

  std::vector<std::vector<Found>>& atSizes_;
  std::function<void()> findSmaller_;
  // Those at her own size are kept, as the places taken from them are.
  std::optional<InOrderOfTheirKeys> largest_, all_;
};

FigurePlace PlaceOf(const Found& found) {
  return {found.covered, found.scale, found.aside, found.lift, found.rect, std::nullopt, found.covered};
}

}  // namespace

std::optional<FigurePlace> SearchForFigure(const FigureQuestion& question) {
  const KeptClear& kept = question.kept;
  const KeptInOrder inOrder(kept);
  // Worked out here, as her sizes looked at together on the workers only read them.
  inOrder.SetsAcross(false);
  inOrder.SetsAcross(true);
  const Vec2 screen = question.screen;
  // Only a figure is drawn smaller: a picture's size is the line's, which marks who speaks.
  const size_t sizes = question.framed ? std::size(kFigureScales) : 1;
  // Her places at each of her sizes, found apart, on the workers and beside them where there is enough to look at,
  // and taken in the order of her sizes, as though found in turn. Where none of what is kept clear weighs less than
  // nothing and a place at her own size covers nothing, all of those come before any at her smaller sizes, which the
  // search seldom asks for: those being found stop, and are found again only as the search asks past them.
  std::vector<std::vector<Found>> atSizes(sizes);
  const bool noneWeighsLess =
      std::ranges::none_of(kept.must, [](const KeptClear::Must& must) { return must.weight < 0; });
  std::atomic<bool> smallerStop = false;
  const auto findAt = [&](size_t index) {
    const float scale = kFigureScales[index];
    const Rect sized = FigureThere(question, scale, {0, 0});
    RisesInAColumn rises;
    // What a rise in a column covers, counted over what the column meets across, as the next column often meets too.
    std::optional<CoveredAlong> column;
    std::optional<std::pair<size_t, size_t>> columnMeets;
    for (const float right : StepsAcross(question, sized)) {
      if (index > 0 && smallerStop.load(std::memory_order_relaxed)) return;
      if (sized.max.x + right > screen.x || sized.min.x + right < 0) continue;
      const Rect beside = Shifted(sized, {right, 0});
      if (const auto meet = inOrder.Across(beside); column && meet && meet == columnMeets) {
        column->MoveTo(beside);
      } else {
        CountAlong(column, beside, beside, inOrder);
        columnMeets = meet;
      }
      rises.Find(beside, scale, right, screen, inOrder, *column, atSizes[index]);
    }
    if (index == 0 && noneWeighsLess &&
        std::ranges::any_of(atSizes[0], [](const Found& place) { return place.covered == Covered{}; }))
      smallerStop = true;
  };
  // Her words' sizes and what they keep clear of, in order, ask nothing of where she stands: they are worked out beside
  // her places, as one more piece on the workers, with the steps along and the columns of their own shape's sizes,
  // which her words' first spot beside her looks at first. Only their own shape, whose text is laid out already.
  std::optional<KeptInOrder> wordsKept;
  std::optional<WordsSizes> firstSizes;
  const bool clearFirst = question.words && !question.words->narrower.empty();
  const auto prepareWords = [&](bool ahead) {
    wordsKept.emplace(question.words->kept);
    firstSizes.emplace(*question.words, *wordsKept, clearFirst);
    if (!ahead) return;
    for (const WordsSizes::Size& at : firstSizes->Of(0)) {
      at.Across();
      at.Up();
      at.ItsColumns();
    }
  };
  const bool onWorkers = sizes > 1 && SizesAtOnce(kept) > 1;
  if (onWorkers) {
    const size_t pieces = question.words ? sizes + 1 : sizes;
    WorkerPool::ForEach(pieces, [&](size_t index) { index < sizes ? findAt(index) : prepareWords(true); });
  } else {
    for (size_t index = 0; index < sizes; ++index) findAt(index);
  }
  const auto findSmaller = [&] {
    smallerStop = false;
    for (size_t index = 1; index < sizes; ++index) atSizes[index].clear();
    if (onWorkers) {
      WorkerPool::ForEach(sizes - 1, [&](size_t index) { findAt(index + 1); });
    } else {
      for (size_t index = 1; index < sizes; ++index) findAt(index);
    }
  };
  PlacesInOrder places(atSizes, smallerStop, findSmaller);
  const Found* first = places.At(0);
  if (!first) return std::nullopt;
  // Where her least covering place hides some of what must stay in sight, no place of hers is taken with her words,
  // which must leave all of it: they look for their place alone, and she may step out of the way.
  if (!question.words || first->covered.must > 0) return PlaceOf(*first);
  const auto together = [](const FigurePlace& a) {
    return std::tuple(a.total, a.words->offLevel, -a.scale, -a.words->scale, a.words->shape, std::abs(a.aside), a.lift,
                      a.words->snug, a.words->distance);
  };
  // Her words are looked for beside her best places at each of her sizes only, and beside one of places that stand
  // within a few pixels of each other, as the search beside each is long.
  constexpr int kPlacesTriedAtASize = 40;
  // Where only a place of her words that covers nothing will do, that search is the quicker, and she may stand further
  // from her own best places for it: over more of what she had better leave in sight, as a window's pictures, which
  // her words must.
  constexpr int kClearPlacesTriedAtASize = 160;
  constexpr float kAlike = 6;
  const auto search = [&](const WordsSizes& sizes, bool clearOnly) {
    std::map<float, std::vector<Rect>> tried;  // at each of her sizes
    std::optional<FigurePlace> best;
    for (size_t index = 0;; ++index) {
      // Past her places at her own size that cover nothing, whatever place comes next ends the search where the best
      // found covers nothing with her words level with her: her smaller sizes are not looked at for it.
      if (best && best->total == Covered{} && !best->words->offLevel && places.PastTheLargestThatCoverNothing(index))
        break;
      const Found* next = places.At(index);
      if (!next) break;
      // Her words can only add to what she covers, and her smaller places come after her larger ones that cover alike.
      // Nor is a place hers, with her words, unless they leave all that must stay in sight: past her first place that
      // covers some of it by herself, none is, and her words look for theirs alone.
      if (next->covered.must > 0) break;
      if (best && (best->total < next->covered || (best->total == next->covered && best->total == Covered{} &&
                                                   !best->words->offLevel && next->scale < best->scale)))
        break;
      std::vector<Rect>& atHerSize = tried[next->scale];
      if (std::ssize(atHerSize) >= (clearOnly ? kClearPlacesTriedAtASize : kPlacesTriedAtASize)) continue;
      if (std::ranges::any_of(atHerSize, [&](const Rect& other) { return Within(other, next->rect, kAlike); }))
        continue;
      atHerSize.push_back(next->rect);
      FigurePlace place = PlaceOf(*next);
      // Where only places of her words that cover nothing will do and this place covers as much as the best found,
      // which stands larger or nearer to the template's, her words do better beside her here only in a spot that does
      // better than beside her there, level with her where she is drawn smaller.
      std::optional<Bar> bar;
      if (best) bar = Bar{place.covered, best->total, std::nullopt};
      // Nor is a place hers with her words that cover some of what must stay in sight: such spots are not looked at.
      if (!best) bar = Bar{place.covered, kLeavingAllThatMustStay, std::nullopt};
      if (clearOnly && best && best->total == place.covered) {
        const WordsSpot& there = *best->words;
        if (place.scale < best->scale && !there.offLevel) continue;
        const bool further =
            std::pair(std::abs(place.aside), place.lift) > std::pair(std::abs(best->aside), best->lift);
        bar->spot = place.scale < best->scale
                        ? kAnyLevel
                        : Bar::Spot{there.offLevel, there.scale, there.shape, place.scale == best->scale && further};
        // Her places to come stand further still at her size, or smaller, which words level with her rule out, or
        // cover more: where her words there stand level with her at their largest in their own shape, no spot beside
        // any of them does strictly better.
        if (bar->spot->strictly && !there.offLevel && there.scale >= sizes.Largest() && there.shape == 0) break;
      }
      place.words = WordsThere(question, sizes, place, clearOnly, bar);
      if (!place.words) continue;
      place.total = place.covered + place.words->covered;
      if (!best || together(place) < together(*best)) best = place;
    }
    return best;
  };
  // Where her words may also be wrapped narrower, as over a window, a place where they cover nothing is looked for
  // first, in each of their shapes; and only where there is none, the place where they cover least, as the template
  // wraps them.
  std::optional<FigurePlace> best;
  if (!firstSizes) prepareWords(false);
  if (clearFirst) best = search(*firstSizes, true);
  if (!best || best->total.must > 0) {
    std::optional<WordsSizes> ownShape;
    if (clearFirst) ownShape.emplace(*question.words, *wordsKept, false);
    if (std::optional<FigurePlace> own = search(clearFirst ? *ownShape : *firstSizes, false);
        own && (!best || together(*own) < together(*best)))
      best = own;
  }
  if (best && best->total.must == 0) return best;
  // Her words look for their place alone.
  return PlaceOf(*first);
}

namespace {

// As many answers as the lessons likeliest to speak over what is open ask for in their first frames, with room over.
constexpr size_t kAnswersKeptAhead = 16;
std::deque<std::pair<FigureQuestion, std::optional<FigurePlace>>> figuresAhead;
std::deque<std::pair<WordsQuestion, WordsPlace>> wordsAhead;
uint64_t takenAhead = 0;
Searches searchesMade;
const ResetHook kResetAhead([] {
  figuresAhead.clear();
  wordsAhead.clear();
  takenAhead = 0;
  searchesMade = {};
});

// Her words' narrower shapes, each laid out now, as plain rectangles: kept so, a question no longer lays out anything.
NarrowerShapes LaidOut(const NarrowerShapes& shapes) {
  NarrowerShapes laid;
  for (size_t index = 0; index < shapes.size(); ++index) laid.push_back(shapes[index]);
  return laid;
}

WordsQuestion LaidOut(WordsQuestion question) {
  question.narrower = LaidOut(question.narrower);
  return question;
}

template <class Question, class Answer>
void KeepAhead(std::deque<std::pair<Question, Answer>>& kept, Question question, const Answer& answer) {
  std::erase_if(kept, [&](const auto& ahead) { return ahead.first == question; });
  if (kept.size() >= kAnswersKeptAhead) kept.pop_front();
  kept.emplace_back(std::move(question), answer);
}

// The answer kept ahead for that very question, else the search's, counted among those made.
template <class Question, class Answer, class Search>
Answer FoundAhead(const std::deque<std::pair<Question, Answer>>& kept, const Question& question, const Search& search,
                  uint64_t& made) {
  for (const auto& [asked, answer] : kept) {
    if (asked == question) {
      ++takenAhead;
      return answer;
    }
  }
  ++made;
  return search(question);
}

}  // namespace

namespace Ahead {

void Keep(const FigureQuestion& question, const std::optional<FigurePlace>& place) {
  FigureQuestion laid = question;
  if (laid.words) laid.words = LaidOut(*laid.words);
  KeepAhead(figuresAhead, std::move(laid), place);
}

void Keep(const WordsQuestion& question, const WordsPlace& place) { KeepAhead(wordsAhead, LaidOut(question), place); }

void Forget() {
  figuresAhead.clear();
  wordsAhead.clear();
}

uint64_t Taken() { return takenAhead; }

}  // namespace Ahead

Searches SearchesMade() { return searchesMade; }

std::optional<FigurePlace> PlaceFigure(const FigureQuestion& question, FigureMemo& memo, bool throughPulses) {
  const auto sameWords = [](const std::optional<WordsQuestion>& a, const std::optional<WordsQuestion>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return Within(a->words, b->words, kDrift) && Within({a->pivot, a->pivot}, {b->pivot, b->pivot}, kDrift) &&
           a->leastScale == b->leastScale;
  };
  if (memo && memo->first.framed == question.framed && memo->first.screen == question.screen &&
      Within(memo->first.holder, question.holder, kDrift) && Within(memo->first.drawn, question.drawn, kSway) &&
      NearlySame(memo->first.kept, question.kept, kSway, throughPulses ? kPulse : 0) &&
      sameWords(memo->first.words, question.words)) {
    std::optional<FigurePlace> place = memo->second;
    if (!place) return place;
    const Vec2 by{place->aside, place->lift};
    place->rect = FigureThere(question, place->scale, by);
    Covered now = CoveredBy(place->rect, question.kept);
    bool whole = WholeOn(place->rect, question.screen);
    if (place->words) {
      const Rect sized = Placed(*question.words, {{0, 0}, place->words->scale, place->words->shape});
      const Vec2 at = Transformed(question, question.holder, place->scale, by).min + place->words->fromHolder;
      place->words->rect = Shifted(sized, at - sized.min);
      now = now + CoveredBy(place->words->rect, question.words->kept);
      whole = whole && Fits(place->words->rect, question.words->room) && !Meet(place->words->rect, place->rect) &&
              !FarFrom(place->words->rect, place->rect);
    }
    if (whole && now <= (place->words ? place->total : place->covered)) return place;
  }
  memo = {question, FoundAhead(figuresAhead, question, SearchForFigure, searchesMade.figure)};
  return memo->second;
}

Rect FigureAt(const FigureQuestion& question, const Rect& drawn, const FigurePlace& place) {
  return Transformed(question, drawn, place.scale, {place.aside, place.lift});
}

std::optional<FigurePlace> PlaceSwayingFigure(const FigureQuestion& question, const Rect& swaying, SwayingMemo& memo) {
  if (swaying == question.drawn) return PlaceFigure(question, memo.atRest);
  const std::optional<FigurePlace> atRest = PlaceFigure(question, memo.atRest, true);
  if (!atRest) return atRest;
  const Rect swayThere = FigureAt(question, swaying, *atRest);
  const int swayCovers = CoveredBy(swayThere, question.kept).must;
  // Whole on the screen within a rounding of where she is drawn, where her feet once dipped past its foot.
  const bool whole = WholeOn(swayThere, Rect{Vec2(-kTouch), question.screen + Vec2(kTouch)});
  if (whole && swayCovers <= atRest->covered.must) return atRest;
  FigureQuestion throughHerSway = question;
  throughHerSway.drawn = swaying;
  const std::optional<FigurePlace> swayed = PlaceFigure(throughHerSway, memo.throughHerSway, true);
  return swayed && (swayed->covered.must < swayCovers || (!whole && swayed->covered.must <= swayCovers)) ? swayed
                                                                                                         : atRest;
}

WordsPlace PlaceWords(WordsQuestion question, WordsMemo& memo) {
  const KeptClear& kept = question.kept;
  const Room& room = question.room;
  const std::optional<Rect>& speaker = question.speaker;
  // Where they stood they stay while all that the search looks at stands within a sway of where it stood when their
  // place was found and that place covers no more than it did then, or while it still covers nothing, as her figure
  // sways, the hand bobs over the pin to play and the map drifts: they neither jump about nor look for a place each
  // frame. Either way that place must still fit their room, as the words drift with her a little from frame to frame
  // and a place flush against the paper's edge or the screen's would stand across it.
  const auto near = [](Vec2 a, Vec2 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2(kDrift))); };
  const auto swayed = [](const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? Within(*a, *b, kSway) : a.has_value() == b.has_value();
  };
  const bool sameWords = memo && near(memo->first.words.min, question.words.min) &&
                         near(memo->first.words.max, question.words.max) && near(memo->first.pivot, question.pivot) &&
                         memo->first.leastScale == question.leastScale && memo->first.room == question.room;
  if (sameWords) {
    const WordsPlace& place = memo->second;
    const Rect there = Placed(question, place), was = Placed(memo->first, place);
    const auto now = std::pair(CoveredBy(there, kept), FarFrom(there, speaker));
    const bool noWorse = now <= std::pair(CoveredBy(was, memo->first.kept), FarFrom(was, memo->first.speaker));
    const bool templateFine =
        Fits(question.words, room) && CoveredBy(question.words, kept) == Covered{} && !FarFrom(question.words, speaker);
    const bool clear = now == std::pair(Covered{}, false);
    if (Fits(there, room) &&
        ((noWorse && NearlySame(memo->first.kept, kept, kSway) && swayed(memo->first.speaker, speaker)) ||
         (clear && place != WordsPlace{} && !templateFine)))
      return place;
  }
  const WordsPlace place = FoundAhead(wordsAhead, question, SearchForWords, searchesMade.words);
  memo = {std::move(question), place};
  return place;
}

}  // namespace LessonPlacement
