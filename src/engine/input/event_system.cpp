/*
 * Turns the frame's pointer state into calls on scene handlers. The Input-phase hook runs
 * Dispatch, which first takes the injected input and then starts, moves, releases or cancels the
 * one current gesture. The gesture keeps a single PointerEvent from press to end, so what a
 * handler changes in it steers the later steps. Objects are found by casting at the pointer,
 * canvases ahead of colliders, and then by climbing to an ancestor with the wanted handler.
 */
#include "engine/input/event_system.h"

#include <ranges>

#include "engine/graphics/camera.h"
#include "engine/input/physics_raycaster.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas_raycast.h"

namespace {

constexpr float kDragThresholdPixels = 10;

// Gives a hit with a null object when nothing is there; the sending and finding functions accept
// null and call nobody.
PointerHit FrontHit(Vec2 position) {
  const auto hits = EventSystem::RaycastAll(position);
  return hits.empty() ? PointerHit() : hits.front();
}

// One press, from the finger's landing to its lifting.
class Gesture {
 public:
  explicit Gesture(Vec2 position) { event_.position = event_.pressPosition = position; }

  void Press() {
    Hover(FrontHit(event_.position));
    // Taken after Hover, which is what fills currentHit.
    event_.pressHit = event_.currentHit;
    event_.eligibleForClick = true;
    const Ref<SceneObject> target = event_.pressHit.object;
    // Comes before the down handlers, so that one of them can take the focus without losing it
    // again here.
    DropFocusOutside(target);

    clickTarget_ = EventSystem::FindHandler<IPointerClickHandler>(target);
    const auto pressed = EventSystem::SendUpwards<IPointerDownHandler>(target, event_);
    // Without a down handler, the object that would be clicked gets the release instead.
    event_.pointerPress = pressed ? pressed : clickTarget_;
    event_.pointerDrag = EventSystem::FindHandler<IDragHandler>(target);
    EventSystem::Send<IPotentialDragHandler>(event_.pointerDrag, event_);
  }

  // Hover is refreshed even when the pointer rests, because the scene may move beneath it. On the
  // frame that starts a drag, the target gets both the begin and the first drag call.
  void MoveTo(Vec2 position) {
    event_.delta = position - std::exchange(event_.position, position);
    Hover(FrontHit(position));
    if (event_.delta == Vec2(0) || !event_.pointerDrag) return;
    if (!event_.dragging && HasLeftThreshold()) BeginDrag();
    if (event_.dragging) EventSystem::Send<IDragHandler>(event_.pointerDrag, event_);
  }

  void Release() {
    // The last drag step may have uncovered something, as a figure does when it is picked up.
    if (event_.dragging) Hover(FrontHit(event_.position));
    const Ref<SceneObject> target = event_.currentHit.object;
    EventSystem::Send<IPointerUpHandler>(event_.pointerPress, event_);
    // The click needs the same handler under the pointer as at the press. Two nulls also match,
    // but then Send reaches nobody.
    if (event_.eligibleForClick && clickTarget_ == EventSystem::FindHandler<IPointerClickHandler>(target)) {
      EventSystem::Send<IPointerClickHandler>(clickTarget_, event_);
    }
    // A handler that cleared pointerDrag has called the drag off, so nothing is dropped. The drop
    // comes before the end of the drag, which End sends.
    if (event_.dragging && event_.pointerDrag) EventSystem::SendUpwards<IDropHandler>(target, event_);
    End();
  }

  void Cancel() {
    EventSystem::Send<IPointerUpHandler>(event_.pointerPress, event_);
    End();
  }

 private:
  static void DropFocusOutside(const Ref<SceneObject>& target) {
    // The focus stays when the press lands inside its owner; a press on nothing drops it.
    const auto focus = EventSystem::Focus().As<Component>();
    if (focus && !(target && target->IsChildOf(focus->Owner()))) EventSystem::SetFocus(nullptr);
  }

  // Measures the straight line from the press, not the path: from (0, 0) to (6, 8) is 10 pixels
  // and counts.
  bool HasLeftThreshold() const {
    return !event_.useDragThreshold || glm::distance(event_.position, event_.pressPosition) >= kDragThresholdPixels;
  }

  void BeginDrag() {
    EventSystem::Send<IBeginDragHandler>(event_.pointerDrag, event_);
    // Set after the call, so OnBeginDrag still sees dragging as false.
    event_.dragging = true;
    if (event_.pointerPress == event_.pointerDrag) return;
    // A button in a list lets go as soon as the list starts to move.
    EventSystem::Send<IPointerUpHandler>(std::exchange(event_.pointerPress, nullptr), event_);
    event_.eligibleForClick = false;
  }

  void End() {
    if (event_.dragging) EventSystem::Send<IEndDragHandler>(event_.pointerDrag, event_);
    event_.dragging = false;
    event_.pointerDrag = nullptr;
    // An empty hit makes the new chain empty, so whatever was entered is told that the pointer
    // left.
    Hover({});
  }

  // The pointer is in the object that it hits, and in all its ancestors.
  void Hover(PointerHit hit) {
    // Only the difference between the old and new chains is told. Going from a child to its
    // sibling, the first exits, the second enters and their shared parent hears nothing.
    event_.currentHit = hit;
    std::vector<Ref<SceneObject>> now;
    for (auto object = hit.object; object; object = object->Parent()) now.push_back(object);
    const auto before = std::exchange(hovered_, now);
    for (const auto& object : before) {
      if (std::ranges::count(now, object) == 0) EventSystem::Send<IPointerExitHandler>(object, event_);
    }
    for (const auto& object : now) {
      if (std::ranges::count(before, object) == 0) EventSystem::Send<IPointerEnterHandler>(object, event_);
    }
  }

  PointerEvent event_;
  Ref<SceneObject> clickTarget_;
  std::vector<Ref<SceneObject>> hovered_;
};

std::optional<Gesture> gesture;
Ref<IKeyboardHandler> focus;
bool enabled = true;
const ResetHook kReset = ResetHook::For(gesture, focus, enabled);

// Uses an event of its own, so scrolling during a press leaves the gesture's record alone.
void SendWheel() {
  PointerEvent event{.position = Input::PointerPosition(), .scrollDelta = Input::Wheel()};
  event.currentHit = FrontHit(event.position);
  EventSystem::SendUpwards<IScrollHandler>(event.currentHit.object, event);
}

void Dispatch() {
  // Runs even while disabled, which keeps polling alive and the queue moving.
  Input::TakeInjected();
  // The shared gesture is emptied before Cancel runs; the temporary lives until the call is over.
  if (gesture && (!enabled || Input::PointerCancelled())) std::exchange(gesture, std::nullopt)->Cancel();
  if (!enabled) return;

  if (Input::PointerPressed()) {
    gesture.emplace(Input::PointerPosition()).Press();
  } else if (gesture) {
    // Also done on the release frame, so that Release works with the final position.
    gesture->MoveTo(Input::PointerPosition());
    if (Input::PointerReleased()) std::exchange(gesture, std::nullopt)->Release();
  }
  if (Input::Wheel() != Vec2(0)) SendWheel();
}

const FrameHook kDispatch(FramePhase::Input, Dispatch);

void AppendColliderHits(Vec2 position, std::vector<PointerHit>& hits) {
  const auto cameras = Camera::All();
  for (const auto& camera : std::views::reverse(cameras)) {
    const auto raycaster = camera->GetComponent<PhysicsRaycaster>();
    // A camera with a raycaster takes part while that is enabled; one without takes part only if
    // it is the main camera.
    if (raycaster ? !raycaster->Enabled() : camera != Camera::Main()) continue;
    const LayerMask layers = camera->cullingMask & (raycaster ? raycaster->eventMask : kAllLayers);
    for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(position), layers, camera->farClip)) {
      hits.push_back({hit.collider->Owner(), hit.point});
    }
  }
}

}  // namespace

std::vector<PointerHit> EventSystem::RaycastAll(Vec2 screenPosition) {
  // Canvas hits go first, so the interface wins over a collider however near that is.
  std::vector<PointerHit> hits = RaycastCanvases(screenPosition);
  AppendColliderHits(screenPosition, hits);
  return hits;
}

bool EventSystem::IsPointerOverInterface() { return !RaycastCanvases(Input::PointerPosition()).empty(); }
bool EventSystem::Enabled() { return enabled; }
void EventSystem::SetEnabled(bool value) { enabled = value; }
float EventSystem::DragThreshold() { return kDragThresholdPixels; }
Ref<IKeyboardHandler> EventSystem::Focus() { return focus; }

void EventSystem::SetFocus(Ref<IKeyboardHandler> handler) {
  if (handler == focus) return;
  // The focus has already changed when the old holder hears of its loss, so Focus() gives it the
  // new one.
  if (const auto previous = std::exchange(focus, handler)) Guarded([&] { previous->OnFocusLost(); });
}
