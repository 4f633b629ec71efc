// What a pointer handler is told, and the interfaces through which a component asks to be told.
// An event goes to the object that was hit or, failing that, to its nearest ancestor with such a handler.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

struct PointerHit {
  Ref<SceneObject> object;
  Vec3 worldPosition;
  bool isInterface = false;  // A graphic, as against a collider.
};

// One record lasts from a press to its release, so a handler may redirect or cancel what follows.
struct PointerEvent {
  Vec2 position;  // Screen pixels from the bottom left.
  Vec2 delta;     // Since the last frame.
  Vec2 pressPosition;
  Vec2 scrollDelta;
  PointerHit currentHit;
  PointerHit pressHit;
  Ref<SceneObject> pointerPress;  // Gets the release.
  Ref<SceneObject> pointerDrag;   // Gets the drag. Clear it to cancel the drag.
  bool dragging = false;
  bool useDragThreshold = true;
  bool eligibleForClick = false;
};

#define POINTER_HANDLER(Interface, Method)              \
  struct Interface {                                    \
    virtual void Method(PointerEvent& event) = 0;       \
    static constexpr auto kMethod = &Interface::Method; \
                                                        \
   protected:                                           \
    ~Interface() = default;                             \
  }

// In the order of a gesture. There is no hovering: a finger enters and leaves only while it is down.
POINTER_HANDLER(IPointerEnterHandler, OnPointerEnter);
POINTER_HANDLER(IPointerDownHandler, OnPointerDown);
POINTER_HANDLER(IPotentialDragHandler, OnPotentialDrag);
POINTER_HANDLER(IBeginDragHandler, OnBeginDrag);
POINTER_HANDLER(IDragHandler, OnDrag);  // Only an object with this one gets the other drag events.
POINTER_HANDLER(IPointerUpHandler, OnPointerUp);
POINTER_HANDLER(IPointerClickHandler, OnPointerClick);
POINTER_HANDLER(IDropHandler, OnDrop);
POINTER_HANDLER(IEndDragHandler, OnEndDrag);
POINTER_HANDLER(IPointerExitHandler, OnPointerExit);
POINTER_HANDLER(IScrollHandler, OnScroll);

#undef POINTER_HANDLER

// The component that has the keyboard; see EventSystem::SetFocus.
struct IKeyboardHandler {
  virtual void OnKey(Key key) = 0;
  virtual void OnText(std::string_view utf8) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~IKeyboardHandler() = default;
};
