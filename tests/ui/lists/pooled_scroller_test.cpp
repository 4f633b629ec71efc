/*
 * Checks a list that scrolls through many items with a small pool of reused cells. The fixtures
 * act as the list's data source: a test changes the count, tells the list with RefreshData or
 * ReloadData, steps frames and compares where the cells stand with positions worked out from the
 * item's index. The first fixture repeats its tests over several shapes of list, the second counts
 * the pool's cells in a vertical list, and the last tests drag by pointer and follow a header.
 * Frames must be stepped after a scroll, because the list moves its cells then.
 */
#include "ui/lists/pooled_scroller.h"

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace {

// One layout to test. Segments is how many cells stand side by side across the scroll direction,
// and more than one makes the list a grid. Cell and spacing add up to the distance from one line
// to the next.
struct Shape {
  const char* name;
  DirectionType direction;
  int segments;
  float cell, spacing;
};

class PooledScrollerTest : public EngineTest, public testing::WithParamInterface<Shape>, IPooledScrollDataSource {
 protected:
  static constexpr float kView = 1000;
  static constexpr int kLeastPool = 9;

  int GetItemCount() const override { return count; }
  // The range check runs on each fill, so a list that still asks for an item beyond a reduced
  // count fails here, even if the cell is never seen.
  void SetCell(Ref<ICell> cell, int index) override {
    EXPECT_TRUE(index >= 0 && index < count) << index;
    cell.As<ListCell>()->index = index;
  }

  void Open(int items) {
    count = items;
    list = Spawn(R"(<PooledScroller size="1000" viewport="#Viewport" content="#Content" PrototypeCell="#Prototype">
                      <Node name="Viewport" anchor="fill">
                        <Node name="Content" anchor="fill-top"><ListCell name="Prototype"/></Node>
                      </Node>
                    </PooledScroller>)")
               ->GetComponent<PooledScroller>();
    // Size, direction, segments and spacing are set before Initialize, which builds the pool from
    // them.
    list->PrototypeCell->SetSizeDelta(Vec2(GetParam().cell));
    list->Direction = GetParam().direction;
    list->IsGrid = GetParam().segments > 1;
    list->SetSegments(GetParam().segments);
    list->Spacing = GetParam().spacing;
    Await(list->Initialize(this));
  }
  bool Vertical() const { return GetParam().direction == DirectionType::Vertical; }
  float Pitch() const { return GetParam().cell + GetParam().spacing; }
  float StartInList(int item) const { return item / GetParam().segments * Pitch(); }
  float Length() const { return StartInList(count - 1) + Pitch(); }
  float StartInView(const Ref<ICell>& cell) const {
    // Corner 1 is the top left one, and the world's origin is the middle of the view: a cell at
    // the top edge has y = 500 and starts at 500 - 500 = 0.
    const Vec3 corner = cell.As<ListCell>()->Owner()->WorldCorners()[1];
    return kView / 2 + (Vertical() ? -corner.y : corner.x);
  }
  // Worked out from where a cell really stands, because the content is only as long as the pool
  // and its own position does not tell how far the list has gone. Item 12 of rows 200 high, seen
  // at 150, means 2400 - 150 = 2250. It needs at least one active cell.
  float Scrolled() const {
    const auto cell = list->GetActiveCells().at(0);
    return StartInList(cell->GetIndex()) - StartInView(cell);
  }
  // Like a finger, it stops at the ends of the content.
  void ScrollBy(float distance) {
    // Going forward moves the content up when vertical and left when horizontal, hence the sign.
    // Vertical() also serves as the index, 1 for y and 0 for x. The limit is the end of the pooled
    // content, not of the whole list, so the list must recycle cells in the stepped frame to make
    // room for the next step.
    const float sign = Vertical() ? 1 : -1;
    Vec2 position = list->content->AnchoredPosition();
    const float farthest = list->content->Size()[Vertical()] - kView;
    position[Vertical()] = sign * std::clamp(sign * position[Vertical()] + distance, 0.0f, farthest);
    list->content->SetAnchoredPosition(position);
    StepFrames();
  }
  void ExpectWholeView() const {
    const float scrolled = Scrolled();
    for (int item = 0; item < count; ++item) {
      const float start = StartInList(item) - scrolled;
      // Items that reach less than 1 into the view need no cell: a row 200 high starting at -199.5
      // ends at 0.5 and is skipped. The rest must have one, within half a unit of its place.
      if (start + GetParam().cell < 1 || start > kView - 1) continue;
      const auto cell = list->TryGetCellByIndex(item);
      ASSERT_TRUE(cell) << "item " << item << " at " << scrolled;
      ASSERT_NEAR(StartInView(cell), start, 0.5f) << "item " << item;
    }
  }

  int count = 0;
  Ref<PooledScroller> list;
};

TEST_P(PooledScrollerTest, ScrollsToBothEndsWithoutGapsOrNewCells) {
  Open(100);
  const int objects = list->content->ChildCount();
  EXPECT_LT(objects, 40);
  for (const float step : {70.0f, -70.0f}) {
    // One and a half lengths make sure that the end is reached and then pushed against. Rows of
    // 200 give a length of 20000, so the list must stop at 19000 on the way down and at 0 on the
    // way back.
    for (float moved = 0; moved < Length() * 1.5f; moved += std::abs(step)) {
      ScrollBy(step);
      ASSERT_NO_FATAL_FAILURE(ExpectWholeView());
    }
    EXPECT_NEAR(Scrolled(), step > 0 ? Length() - kView : 0, 0.5f);
  }
  EXPECT_EQ(list->content->ChildCount(), objects);
}

TEST_P(PooledScrollerTest, FocusCentresTheItemAsFarAsTheEndsAllow) {
  Open(100);
  for (const int item : {50, 0, 99, 31, 2, 98}) {
    list->Focus(item);
    StepFrames(2);
    // With rows of 200, item 50 is centred at 10000 + 100 - 500 = 9600. Item 0 would need -400 and
    // item 99 would need 19400, so they stop at the ends, 0 and 19000.
    const float centred = StartInList(item) + GetParam().cell / 2 - kView / 2;
    EXPECT_NEAR(Scrolled(), std::clamp(centred, 0.0f, Length() - kView), 0.5f) << item;
    ExpectWholeView();
  }
}

TEST_P(PooledScrollerTest, FollowsTheItemCountWhereverItIsScrolled) {
  Open(0);
  // The counts grow from empty, grow and shrink while the list stands at its end, drop below the
  // smallest pool, empty it and fill it again.
  for (const int items : {100, 140, 60, 4, 0, 50}) {
    count = items;
    list->RefreshData();
    StepFrames(2);
    if (items < kLeastPool) {
      EXPECT_EQ(std::ssize(list->GetActiveCells()), items);
    }
    if (items == 0) continue;
    ExpectWholeView();
    // Four rows of 200 make 800 and cannot scroll, but four columns of 324 make 1296, so that
    // shape goes on to its end at 296.
    if (Length() < kView) continue;
    for (int frame = 0; frame < 1000; ++frame) ScrollBy(90);
    EXPECT_NEAR(Scrolled(), Length() - kView, 0.5f) << items;
  }
  // RefreshData keeps the place where it can, while ReloadData goes back to the first item.
  Await(list->ReloadData());
  EXPECT_NEAR(Scrolled(), 0, 0.5f);
}

// A jump of the position by many lines within one frame, past the end of the short content, is recycled in one call.
TEST_P(PooledScrollerTest, AJumpOfManyLinesLandsOnWholeLines) {
  Open(500);
  const int objects = list->content->ChildCount();
  const float sign = Vertical() ? 1 : -1;
  for (const int lines : {40, 100}) {
    Vec2 position = list->content->AnchoredPosition();
    // Set directly, since ScrollBy would stop the jump at the end of the pooled content.
    position[Vertical()] += sign * Pitch() * lines;
    list->content->SetAnchoredPosition(position);
    StepFrames();
    ASSERT_NO_FATAL_FAILURE(ExpectWholeView()) << "after " << lines << " lines";
  }
  // The two jumps make 140 lines, within the 167 that 500 items fill three abreast. The bound is
  // lower because the first active cell may stand a few lines before the view.
  EXPECT_GE(list->GetActiveCells().at(0)->GetIndex() / GetParam().segments, 130);
  EXPECT_EQ(list->content->ChildCount(), objects);
}

// Each name becomes part of a test's name, so it must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Shapes, PooledScrollerTest,
                         testing::Values(Shape{"TallRows", DirectionType::Vertical, 1, 200, 0},
                                         Shape{"ShortSpacedRows", DirectionType::Vertical, 1, 80, 20},
                                         Shape{"Grid", DirectionType::Vertical, 3, 220, 30},
                                         Shape{"GridOfFewLines", DirectionType::Vertical, 3, 500, 20},
                                         Shape{"Columns", DirectionType::Horizontal, 1, 300, 24},
                                         Shape{"HorizontalGrid", DirectionType::Horizontal, 2, 400, 10}),
                         [](const auto& info) { return info.param.name; });

// A vertical list in a viewport 1000 high, whose cells can be counted and found.
class PoolSystemTest : public EngineTest, IPooledScrollDataSource {
 protected:
  int GetItemCount() const override { return count; }
  void SetCell(Ref<ICell> cell, int index) override {
    EXPECT_TRUE(index >= 0 && index < count) << index;
    cell.As<ListCell>()->index = index;
  }

  void Open(int items, float cell, int columns = 1) {
    count = items;
    list = Spawn(R"(<PooledScroller size="1000" viewport="#Viewport" content="#Content" PrototypeCell="#Prototype">
                      <Node name="Viewport" anchor="fill">
                        <Node name="Content" anchor="fill-top"><ListCell name="Prototype"/></Node>
                      </Node>
                    </PooledScroller>)")
               ->GetComponent<PooledScroller>();
    // Grid cells are 300 wide so that three fit across the view of 1000.
    list->PrototypeCell->SetSizeDelta(Vec2(columns > 1 ? 300 : 1000, cell));
    list->IsGrid = columns > 1;
    list->SetSegments(columns);
    Await(list->Initialize(this));
  }
  int Cells() const { return std::ssize(list->GetActiveCells()); }
  std::vector<int> Shown() const {
    std::vector<int> items;
    for (const auto& cell : list->GetActiveCells()) items.push_back(cell->GetIndex());
    // Sorted because recycling can leave the cells in another order than their items.
    std::ranges::sort(items);
    return items;
  }
  void ScrollToEnd() {
    // Nothing clamps these steps: 200 of 90 make 18000, more than the 12000 of the longest list
    // scrolled here, 60 rows of 200.
    for (int frame = 0; frame < 200; ++frame) {
      list->content->SetAnchoredPosition(list->content->AnchoredPosition() + Vec2(0, 90));
      StepFrames();
    }
    StepFrames(60);  // The elastic end springs back.
  }

  int count = 0;
  Ref<PooledScroller> list;
};

// The pool covers one and a half views, holds at least nine cells, and never more cells than items. A grid's
// unfinished last row covers nothing.
TEST_F(PoolSystemTest, ThePoolTakesAsManyCellsAsItsCoverageAndItsItemsAsk) {
  struct Case {
    int items;
    float cell;
    int columns, cells;
  };
  // One and a half views are 1500. Cells of 200 need 8 rows, raised to 9, and cells of 100 need
  // 15. Three columns of 500 need 3 rows, so 9 cells, and the tenth item waits. Three columns of
  // 150 would need 30 cells, but there are only 10 items.
  for (const Case& shape : {Case{100, 200, 1, 9}, Case{200, 100, 1, 15}, Case{9, 100, 1, 9}, Case{4, 200, 1, 4},
                            Case{10, 150, 3, 10}, Case{10, 500, 3, 9}, Case{0, 100, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << shape.items << " items of " << shape.cell << " in " << shape.columns);
    Open(shape.items, shape.cell, shape.columns);
    EXPECT_EQ(Cells(), shape.cells);
    // Rounded up, as a started row takes its full height: 10 cells in 3 columns make 4 rows, 600
    // high at 150 each.
    const int rows = (shape.cells + shape.columns - 1) / shape.columns;
    EXPECT_FLOAT_EQ(list->content->Size().y, static_cast<float>(rows) * shape.cell);
  }
}

TEST_F(PoolSystemTest, TheRingOfCellsStartsAtTheFirstItemShown) {
  Open(100, 200);
  // The view now ends at 2450, past the 1800 that nine rows cover, so cells from the top must have
  // moved below. The nine still hold consecutive items, with none before or after them.
  list->content->SetAnchoredPosition(Vec2(0, 1450));
  StepFrames();
  const std::vector<int> shown = Shown();
  const int first = shown.front();
  EXPECT_GT(first, 0);
  for (const int element : {0, 4, 8}) {
    const auto rect = list->GetComponent<PooledScroller>()->TryGetCellByIndex(first + element);
    ASSERT_TRUE(rect);
  }
  EXPECT_FALSE(list->TryGetCellByIndex(first + 9));
  EXPECT_FALSE(list->TryGetCellByIndex(first - 1));
}

// Items added while the list stands at its end come into the pool at once; elsewhere they wait to be scrolled to.
TEST_F(PoolSystemTest, AppendedItemsJoinAListThatStandsAtItsEnd) {
  Open(20, 200);
  count = 25;
  list->RefreshData();
  EXPECT_EQ(Shown().back(), 8);

  count = 20;
  list->RefreshData();
  ScrollToEnd();
  EXPECT_EQ(Shown().back(), 19);
  const auto lastCell = list->TryGetCellByIndex(19).As<ListCell>()->Owner();
  // The nine cells move on to items 15 to 23. Item 19 stays among them and must not shift on the
  // screen.
  const float lastTop = lastCell->WorldCorners()[1].y;
  count = 24;
  list->RefreshData();
  EXPECT_EQ(Shown().back(), 23);
  ASSERT_TRUE(list->TryGetCellByIndex(19));
  EXPECT_FLOAT_EQ(list->TryGetCellByIndex(19).As<ListCell>()->Owner()->WorldCorners()[1].y, lastTop);
}

// However far it was scrolled, a list that shrinks below its pool keeps one cell per item, from the first.
TEST_F(PoolSystemTest, AListThatShrinksBelowItsPoolKeepsOneCellPerItem) {
  for (const int columns : {1, 3}) {
    Open(60, 200, columns);
    ScrollToEnd();
    count = 4;
    list->RefreshData();
    StepFrames(60);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_NEAR(list->content->AnchoredPosition().y, 0, 0.5f);
    // The pool was cut to four cells and must grow back to its full size.
    count = 30;
    list->RefreshData();
    // Nine rows of one, or eight rows of three to cover one and a half views.
    EXPECT_EQ(Cells(), columns > 1 ? 24 : 9);
    EXPECT_FLOAT_EQ(list->content->Size().y, (columns > 1 ? 8 : 9) * 200.0f);
  }
}

// A list shorter than its view shows every item wherever it is asked to focus, and does not scroll.
TEST_F(PoolSystemTest, FocusOnAShortListKeepsEveryItemInPlace) {
  Open(0, 200);
  // An empty list has no item 0, so the request must leave it empty.
  list->Focus(0);
  EXPECT_TRUE(list->GetActiveCells().empty());

  Open(5, 100);
  for (const int item : {0, 1, 2, 3, 4}) {
    list->Focus(item);
    StepFrames();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4})) << item;
    EXPECT_NEAR(list->content->AnchoredPosition().y, 0, 0.5f) << item;
  }
}

TEST_F(PoolSystemTest, NothingHappensBeforeTheListIsInitialized) {
  const auto scroller =
      Spawn(R"(<PooledScroller size="1000" viewport="#Viewport" content="#Content" PrototypeCell="#Prototype">
                      <Node name="Viewport" anchor="fill"><Node name="Content"><ListCell name="Prototype"/></Node></Node>
                    </PooledScroller>)")
          ->GetComponent<PooledScroller>();
  // Without a data source both calls must leave the list empty, and the awaited reload must still
  // finish.
  scroller->RefreshData();
  Await(scroller->ReloadData());
  EXPECT_TRUE(scroller->GetActiveCells().empty());
  EXPECT_FALSE(scroller->TryGetCellByIndex(0));
}

struct ManyItems final : IPooledScrollDataSource {
  int GetItemCount() const override { return count; }
  void SetCell(Ref<ICell> cell, int index) override { cell.As<ListCell>()->index = index; }
  int count = 200;
};

using PooledScrollerDragTest = EngineTest;

TEST_F(PooledScrollerDragTest, CellsAndHeaderStayUnderTheFingerAndAReloadReusesThem) {
  const auto list = Spawn(R"(<Canvas>
      <PooledScroller size="400" viewport="#Viewport" content="#Content" PrototypeCell="#Prototype"
                      PooledItemStore="#Store" TopPadding="10" Spacing="5">
        <Graphic name="Viewport" anchor="fill">
          <ICellSticky name="Header" anchor="top" size="400 40"/>
          <Node name="Content" anchor="fill-top"><ListCell name="Prototype" size="400 45"/></Node>
        </Graphic>
        <Node name="Store"/>
      </PooledScroller></Canvas>)")
                        ->GetComponentInChildren<PooledScroller>();
  ManyItems items;
  Await(list->Initialize(&items));
  const auto topOf = [](const Ref<SceneObject>& object) { return object->WorldCorners()[1].y; };
  const auto topOfItem = [&](int item) { return topOf(list->TryGetCellByIndex(item).As<ListCell>()->Owner()); };
  const auto header = list->viewport->Find("Header");
  // The header's height of 40 and the top padding of 10.
  EXPECT_FLOAT_EQ(topOf(header) - topOfItem(0), 50);

  const float start = topOfItem(8);
  // The finger starts 180 below the middle and rises by 12 moves of 30, so it ends 180 above it,
  // inside the view of 400.
  Vec2 finger = Screen::Size() / 2.0f - Vec2(0, 180);
  Input::InjectPointerDown(finger);
  for (int move = 0; move < 12; ++move) {
    StepFrames();
    Input::InjectPointerMove(finger += Vec2(0, 30));
  }
  StepFrames(2);
  EXPECT_FALSE(list->TryGetCellByIndex(0));
  EXPECT_NEAR(topOfItem(8) - start, 360, 0.5f);
  // Eight lines of 45 + 5 make 400, and the header's top is 50 above the first item.
  EXPECT_NEAR(topOf(header) - topOfItem(8), 450, 0.5f);
  Input::InjectPointerUp(finger);
  StepFrames();

  const auto cells = list->GetActiveCells();
  Await(list->ReloadData());
  // The reload may deal the cells out in another order, but they must be the same objects.
  EXPECT_THAT(list->GetActiveCells(), testing::UnorderedElementsAreArray(cells));
  EXPECT_FLOAT_EQ(topOfItem(8), start);
}

// The header stands outside the content and follows it by hand, also when a shrinking list pulls the view back.
TEST_F(PooledScrollerDragTest, TheHeaderComesBackAboveTheFirstItemWhenTheListShrinks) {
  const auto list = Spawn(R"(<Canvas>
      <PooledScroller size="400" viewport="#Viewport" content="#Content" PrototypeCell="#Prototype" TopPadding="10">
        <Graphic name="Viewport" anchor="fill">
          <ICellSticky name="Header" anchor="top" size="400 40"/>
          <Node name="Content" anchor="fill-top"><ListCell name="Prototype" size="400 50"/></Node>
        </Graphic>
      </PooledScroller></Canvas>)")
                        ->GetComponentInChildren<PooledScroller>();
  ManyItems items;
  Await(list->Initialize(&items));
  // 100 steps of 60 make 6000, well inside the 10000 of 200 items, and carry the header far above
  // the view.
  for (int frame = 0; frame < 100; ++frame) {
    list->content->SetAnchoredPosition(list->content->AnchoredPosition() + Vec2(0, 60));
    StepFrames();
  }
  const auto header = list->viewport->Find("Header");
  EXPECT_GT(header->WorldCorners()[1].y, list->viewport->WorldCorners()[1].y + 1000);

  // Three items fill 150 of the 400, so the list must return to its start and bring the header
  // along.
  items.count = 3;
  list->RefreshData();
  StepFrames(2);
  const auto first = list->TryGetCellByIndex(0).As<ListCell>()->Owner();
  EXPECT_NEAR(header->WorldCorners()[1].y - first->WorldCorners()[1].y, 50, 0.5f);
  EXPECT_NEAR(header->WorldCorners()[1].y, list->viewport->WorldCorners()[1].y, 0.5f);
}

}  // namespace
