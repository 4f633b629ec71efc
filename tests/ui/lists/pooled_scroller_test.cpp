#include "ui/lists/pooled_scroller.h"

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace {

struct Shape {
  const char* name;
  DirectionType direction;
  int segments;
  float cell, spacing;
};

class PooledScrollerTest : public EngineTest, public testing::WithParamInterface<Shape>, IPooledScrollDataSource {
 protected:
  static constexpr float kView = 1000;

  int GetItemCount() const override { return count; }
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
    const Vec3 corner = cell.As<ListCell>()->Owner()->WorldCorners()[1];
    return kView / 2 + (Vertical() ? -corner.y : corner.x);
  }
  float Scrolled() const {
    const auto cell = list->GetActiveCells().at(0);
    return StartInList(cell->GetIndex()) - StartInView(cell);
  }
  // Like a finger, it stops at the ends of the content.
  void ScrollBy(float distance) {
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
    const float centred = StartInList(item) + GetParam().cell / 2 - kView / 2;
    EXPECT_NEAR(Scrolled(), std::clamp(centred, 0.0f, Length() - kView), 0.5f) << item;
    ExpectWholeView();
  }
}

TEST_P(PooledScrollerTest, FollowsTheItemCountWhereverItIsScrolled) {
  Open(0);
  for (const int items : {100, 140, 60, 4, 0, 50}) {
    count = items;
    list->RefreshData();
    StepFrames(2);
    if (items < ScrollPoolSystem::MinPoolSize) {
      EXPECT_EQ(std::ssize(list->GetActiveCells()), items);
    }
    if (items == 0) continue;
    ExpectWholeView();
    if (Length() < kView) continue;
    for (int frame = 0; frame < 1000; ++frame) ScrollBy(90);
    EXPECT_NEAR(Scrolled(), Length() - kView, 0.5f) << items;
  }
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
    position[Vertical()] += sign * Pitch() * lines;
    list->content->SetAnchoredPosition(position);
    StepFrames();
    ASSERT_NO_FATAL_FAILURE(ExpectWholeView()) << "after " << lines << " lines";
  }
  EXPECT_GE(list->GetActiveCells().at(0)->GetIndex() / GetParam().segments, 130);
  EXPECT_EQ(list->content->ChildCount(), objects);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PooledScrollerTest,
                         testing::Values(Shape{"TallRows", DirectionType::Vertical, 1, 200, 0},
                                         Shape{"ShortSpacedRows", DirectionType::Vertical, 1, 80, 20},
                                         Shape{"Grid", DirectionType::Vertical, 3, 220, 30},
                                         Shape{"GridOfFewLines", DirectionType::Vertical, 3, 500, 20},
                                         Shape{"Columns", DirectionType::Horizontal, 1, 300, 24},
                                         Shape{"HorizontalGrid", DirectionType::Horizontal, 2, 400, 10}),
                         [](const auto& info) { return info.param.name; });

struct ManyItems final : IPooledScrollDataSource {
  int GetItemCount() const override { return 200; }
  void SetCell(Ref<ICell> cell, int index) override { cell.As<ListCell>()->index = index; }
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
  EXPECT_FLOAT_EQ(topOf(header) - topOfItem(0), 50);

  const float start = topOfItem(8);
  Vec2 finger = Screen::Size() / 2.0f - Vec2(0, 180);
  Input::InjectPointerDown(finger);
  for (int move = 0; move < 12; ++move) {
    StepFrames();
    Input::InjectPointerMove(finger += Vec2(0, 30));
  }
  StepFrames(2);
  EXPECT_FALSE(list->TryGetCellByIndex(0));
  EXPECT_NEAR(topOfItem(8) - start, 360, 0.5f);
  EXPECT_NEAR(topOf(header) - topOfItem(8), 450, 0.5f);
  Input::InjectPointerUp(finger);
  StepFrames();

  const auto cells = list->GetActiveCells();
  Await(list->ReloadData());
  EXPECT_THAT(list->GetActiveCells(), testing::UnorderedElementsAreArray(cells));
  EXPECT_FLOAT_EQ(topOfItem(8), start);
}

}  // namespace
