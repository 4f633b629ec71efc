/*
 * Checks the list, random, enumeration and pool helpers on small values whose results can be
 * worked out by hand. The random helpers share one global generator, so the tests that use it seed
 * it first and stay repeatable.
 */
#include <gmock/gmock.h>

#include "framework/util/common_extensions.h"
#include "framework/util/list_extensions.h"
#include "framework/util/shared_pools.h"
#include "framework/util/util.h"

namespace {

using testing::ElementsAre;

ENUM(Mood, Cross = -1, Calm = 0, Happy = 3);

TEST(Lists, MovesKeepTheOtherElementsInOrder) {
  std::vector<std::string> list{"a", "b", "c"};
  EXPECT_TRUE(SetLast(list, 0));
  EXPECT_THAT(list, ElementsAre("b", "c", "a"));
  // SetLast took an index, while SetFirst takes a value, here an element of the list itself.
  EXPECT_TRUE(SetFirst(list, list[1]));
  EXPECT_THAT(list, ElementsAre("c", "b", "a"));
  EXPECT_FALSE(SetFirst(list, "z"));
  EXPECT_THROW(SetIndex(list, 0, 3), std::out_of_range);
  EXPECT_EQ(GetByIndexOrLast(list, 7), "a");
  // SetCount only shortens: asking for 5 of 3 elements is refused, and asking for 1 leaves "c".
  // Dequeue then empties the list, so Pop has to return its fallback.
  EXPECT_FALSE(SetCount(list, 5));
  EXPECT_TRUE(SetCount(list, 1));
  EXPECT_EQ(Dequeue(list), "c");
  EXPECT_EQ(Pop(list, "none"), "none");
}

TEST(Lists, TheEarliestOfEqualKeysWins) {
  using Entry = std::pair<int, char>;
  std::vector<Entry> list{{3, 'a'}, {7, 'b'}, {7, 'c'}, {3, 'd'}};
  EXPECT_EQ(GetMax(list, &Entry::first).second, 'b');
  EXPECT_EQ(GetMin(list, &Entry::first).second, 'a');
  // Descending and stable: the sevens come first as b, c, then the threes as a, d.
  SmartSort(list, &Entry::first, true);
  EXPECT_THAT(Util::ToArray(list, &Entry::second), ElementsAre('b', 'c', 'a', 'd'));

  struct Itself : IComparableValue<float> {
    float GetValue(const float& value) const override { return value; }
  };
  // 1.04 and 1.01 are near enough to count as equal and keep their order, though strictly sorted
  // they would swap.
  std::vector<float> close{2, 1.04f, 1.01f};
  SmartSort(close, Itself());
  EXPECT_THAT(close, ElementsAre(1.04f, 1.01f, 2));
}

TEST(Lists, ChanceFollowsWeightsAndReachesEveryOrder) {
  Random::Seed(1);
  std::vector<int> list{1, 2, 7};
  // With no weight at all there is nothing to choose, so the result is empty.
  EXPECT_FALSE(GetRandomWeighted(list, [](int) { return 0; }));
  EXPECT_EQ(GetRandom(list, [](int value) { return value > 9; }, -1), -1);

  int sevens = 0;
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 1000; ++i) {
    // The value is its own weight, so 7 has 7 chances in 10, or about 700 in 1000 draws. The
    // standard deviation is about 14, well inside the tolerance of 50.
    sevens += GetRandomWeighted(list, std::identity()) == 7;
    Shuffle(list);
    orders.insert(list);
  }
  EXPECT_NEAR(sevens, 700, 50);
  // Three elements have 3! = 6 orders.
  EXPECT_EQ(orders.size(), 6u);
}

// The common shuffle runs from the front and the list shuffle from the back: for one seed, each keeps an order of its
// own, which a feature that shows its texts in turn keeps from one run to the next.
TEST(Lists, EachShuffleKeepsItsOwnOrderForASeed) {
  std::vector<int> forward{1, 2, 3, 4, 5, 6}, backward = forward;
  Random::Seed(7);
  Common::Shuffle(forward);
  Random::Seed(7);
  Shuffle(backward);
  EXPECT_THAT(forward, ElementsAre(4, 2, 5, 1, 6, 3));
  EXPECT_THAT(backward, ElementsAre(6, 2, 5, 3, 1, 4));

  std::vector<int> one{9}, none;
  Common::Shuffle(one);
  Common::Shuffle(none);
  EXPECT_THAT(one, ElementsAre(9));
}

// Values are ordered as if unsigned, so -1 follows 3: Calm, Happy, Cross. A value without a name,
// such as 9, goes to the first.
TEST(Lists, EnumerationsPutNegativeValuesLastAndWrapAround) {
  EXPECT_THAT(Util::GetEnumNames<Mood>(), ElementsAre("Calm", "Happy", "Cross"));
  EXPECT_EQ(Util::GetNextEnum(Mood::Happy), Mood::Cross);
  EXPECT_EQ(Util::GetNextEnum(Mood::Cross), Mood::Calm);
  EXPECT_EQ(Util::GetNextEnum(Mood{9}), Mood::Calm);
}

TEST(Pools, ReuseWhatFitsAndHandItOutEmpty) {
  int made = 0;
  // The pool keeps one spare object. The first vector goes back to it, and the second finds it
  // full.
  ObjectPool<std::vector<int>> pool([&] { return ++made, std::make_unique<std::vector<int>>(); }, 1);
  {
    auto first = GetPooledObject(pool), second = GetPooledObject(pool);
    first->resize(4000);
    first.Dispose();
    // A second Dispose must not hand the same vector back twice.
    first.Dispose();
  }
  const auto reused = GetPooledObject(pool);
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(reused->empty());
  EXPECT_EQ(reused->capacity(), SharedPoolExtensions::Threshold);
  // The only spare is in use, so this has to make a third.
  pool.Allocate();
  EXPECT_EQ(made, 3);

  PooledStringBuilder large;
  large->assign(2000, 'a');
  EXPECT_EQ(large.ToStringAndFree(0, 2), "aa");
  EXPECT_LT(PooledStringBuilder()->capacity(), 2000u);

  // The temporary dies at the end of the statement, so its dictionary is back in the pool before
  // the next line takes one.
  PooledDictionary<int, int>()->emplace(1, 1);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_TRUE((PooledDictionary<int, int>()->empty()));
  PooledHashSet<int>()->insert(1);
  EXPECT_TRUE(PooledHashSet<int>()->empty());
}

}  // namespace
