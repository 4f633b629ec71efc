/*
 * Drives the event system with injected pointer input and checks who hears what, in which order.
 * Probe components placed by markup write their events to one shared list, which the tests compare
 * whole, so an extra event fails as surely as a missing one. Injected input is only heard once
 * frames have been stepped. The later tests check raycast order, button clicks and a canvas drawn
 * through a camera.
 */
#include "engine/input/event_system.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "support/interface_test.h"

using testing::ElementsAre;

namespace {

// Shared by all probes, so that the order of events between different objects can be seen; the
// fixture empties it before each test.
std::vector<std::string> heard;

struct DropProbe : Component, IPointerEnterHandler, IPointerExitHandler, IDropHandler {
  void Note(const char* what) { heard.push_back(Owner()->name + " " + what); }
  void OnPointerEnter(PointerEvent&) override { Note("enter"); }
  void OnPointerExit(PointerEvent&) override { Note("exit"); }
  void OnDrop(PointerEvent&) override { Note("drop"); }
};

struct DragProbe : DropProbe, IPotentialDragHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
  void OnPotentialDrag(PointerEvent& event) override {
    // Clearing the drag target here, before the drag begins, is how a handler turns the drag down.
    if (refuses) event.pointerDrag = nullptr;
  }
  void OnBeginDrag(PointerEvent&) override { Note("begin"); }
  void OnDrag(PointerEvent&) override { Note("drag"); }
  void OnEndDrag(PointerEvent&) override { Note("end"); }

  bool refuses = false;
};

REGISTER_CLASS(DropProbe, Component);
REGISTER_CLASS(DragProbe, DropProbe);

class PointerTest : public InterfaceTest {
 protected:
  PointerTest() { heard.clear(); }

  void ShowSourceAndTarget() {
    // A spans 50 to either side of the centre and B spans 250 to 350 right of it, so a pointer
    // moved by 300 lands in the middle of B.
    Show(R"(<Node><Image name="A" size="100" component="DragProbe"/>
                  <Image name="B" size="100" position="300 0" component="DropProbe"/></Node>)");
  }
  static std::vector<std::string> HitsAt(Vec2 position) {
    std::vector<std::string> names;
    for (const PointerHit& hit : EventSystem::RaycastAll(position)) names.push_back(hit.object->name);
    return names;
  }
};

TEST_F(PointerTest, ADropComesBeforeTheEndOfTheDragAndMovesMergeIntoOneDragAFrame) {
  ShowSourceAndTarget();
  Input::InjectPointerDown(kCenter);
  // All three moves are queued before a frame runs, so A hears a single drag, and the stops at 100
  // and 200 leave no trace.
  for (const float x : {100, 200, 300}) Input::InjectPointerMove(kCenter + Vec2(x, 0));
  Input::InjectPointerUp(kCenter + Vec2(300, 0));
  StepFrames(3);
  EXPECT_THAT(heard, ElementsAre("A enter", "A exit", "B enter", "A begin", "A drag", "B drop", "A end", "B exit"));
}

TEST_F(PointerTest, ARefusedOrCancelledDragDropsNothing) {
  ShowSourceAndTarget();
  DragAndHold(kCenter, kCenter + Vec2(300, 0), 1);
  Input::InjectPointerCancel();
  StepFrames();
  // A cancelled drag still ends for A, but B hears no drop.
  EXPECT_THAT(heard, ElementsAre("A enter", "A exit", "B enter", "A begin", "A drag", "A end", "B exit"));

  heard.clear();
  Named<DragProbe>("A")->refuses = true;
  DragAndHold(kCenter, kCenter + Vec2(300, 0));
  Release();
  // Refusing stops the drag and the drop, while enter and exit go on as before.
  EXPECT_THAT(heard, ElementsAre("A enter", "A exit", "B enter", "B exit"));
}

TEST_F(PointerTest, HitsComeFrontFirstThroughSortOrdersGroupsAndMasksThenColliders) {
  Spawn(R"(<Camera position="0 0 -10"/>)");
  Spawn(R"(<Node><BoxCollider name="Far" position="0 0 5"/><BoxCollider name="Near"/></Node>)");
  Show(R"(<Node>
    <RectMask size="10" position="200 0">
      <Image name="Clipped" size="900"/>
      <Image name="Lifted" size="900" component="Canvas" overrideSorting="true" sortingOrder="3"/>
    </RectMask>
    <Image name="Parent" size="100"><Image name="Child" size="100"/><Text text="Label" size="100"/></Image>
    <CanvasGroup blocksRaycasts="false"><Image name="Ghost" size="100"/></CanvasGroup>
    <Image name="Flat" size="100" scale="0"/>
  </Node>)");
  // The mask covers only 195 to 205 right of the centre, so Clipped is cut away here although its
  // image reaches this far; Lifted escapes the mask through its own canvas and leads by its
  // sorting order. Child lies over Parent, and Label, Ghost and Flat are not hit. Colliders follow
  // the interface, the nearer to the camera first.
  EXPECT_THAT(HitsAt(kCenter), ElementsAre("Lifted", "Child", "Parent", "Near", "Far"));
}

TEST_F(PointerTest, AClickNeedsThePressAndTheReleaseOnAnInteractableButton) {
  const auto group =
      Show(R"(<CanvasGroup><Node name="B" size="200" component="Button"><Image size="50"/></Node></CanvasGroup>)");
  int clicks = 0;
  Named<Button>("B")->onClick.Add([&] { ++clicks; });
  // The press lands on the image, which reaches 25 from the centre, and the release at 80 on the
  // button's own area, which reaches 100: still one click.
  DragAndHold(kCenter, kCenter + Vec2(80, 0));
  Release();
  EXPECT_EQ(clicks, 1);

  // Neither a release outside the button nor a tap while its group is not interactable adds to the
  // count.
  DragAndHold(kCenter, kCenter + Vec2(300, 0));
  Release();
  group->GetComponent<CanvasGroup>()->interactable = false;
  Tap("B");
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ACameraCanvasFillsTheViewAndIsHitThroughItsCamera) {
  Spawn(R"(<Camera position="3 9 -10" rotation="40 20 0"/>)");
  canvas = Spawn(R"(<Canvas renderMode="Camera" component="CanvasScaler"/>)");
  Screen::Resize(1218, 900);
  Show(R"(<Node anchor="fill"><Image name="Corner" size="200" anchor="top-right"/></Node>)");
  // The scaler halves the image's 200 to 100 on this screen, so it covers x 1118 to 1218 and y 800
  // to 900. The point tested next lies just inside its lower left corner.
  EXPECT_NEAR(RectOf("Corner").min.x, 1118, 0.1);
  EXPECT_NEAR(RectOf("Corner").max.y, 900, 0.1);
  EXPECT_THAT(HitsAt({1125, 810}), ElementsAre("Corner"));
}

}  // namespace
