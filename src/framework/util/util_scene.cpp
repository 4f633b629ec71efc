/*
 * Holds the helpers that need a live scene: building an overlay canvas, listing children, mapping
 * world points onto the interface and opening a web page over the screen. They reach the cameras,
 * the popups and the prefabs through global access points, so these must be set up before the
 * calls that use them.
 */
#include "app/g.h"
#include "app/game_support.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/screen_space.h"
#include "framework/native/native_wrapper.h"
#include "framework/prefab_manager.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "platform/native/web_view.h"
#include "ui/hub/ui_manager.h"

Ref<Canvas> Util::CreateCanvas(const std::string& name) {
  constexpr Vec2 kReferenceResolution{600, 600};
  constexpr float kWidthAndHeightAlike = 0.5f;
  constexpr int kSortingOrder = 10;
  const Ref<SceneObject> object = SceneObject::Create(name);
  object->layer = Layer::UI;
  const auto scaler = object->AddComponent<CanvasScaler>();
  scaler->scaleMode = ScaleMode::MatchWidthOrHeight;
  scaler->referenceResolution = kReferenceResolution;
  scaler->matchWidthOrHeight = kWidthAndHeightAlike;
  const auto canvas = object->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::Overlay;
  canvas->sortingOrder = kSortingOrder;
  object->AddComponent<GraphicRaycaster>();
  return canvas;
}

// Filtering looks at each child's own flag, so children switched on under an inactive parent are
// still listed.
std::vector<Ref<SceneObject>> Util::GetChildren(const Ref<SceneObject>& parent, bool activeChildOnly) {
  std::vector<Ref<SceneObject>> children = parent->Children();
  if (activeChildOnly) std::erase_if(children, [](const auto& child) { return !child->ActiveSelf(); });
  return children;
}

// Viewport points run from 0 to 1 across the view. Taking off 0.5 moves the origin to the centre:
// (0.75, 0.5) on a 600 by 400 rectangle gives (150, 0).
Vec2 Util::GetUIPosition(Vec3 worldPos, const Ref<SceneObject>& canvasRect) {
  return (Vec2(G::mainCamera->WorldToViewportPoint(worldPos)) - 0.5f) * canvasRect->Size();
}

Vec3 Util::WorldToUISpace(const Ref<Canvas>& parentCanvas, Vec3 worldPos) {
  return ScreenSpace::ToWorld(parentCanvas->Owner(), Vec2(Camera::Main()->WorldToScreenPoint(worldPos)));
}

void Util::ShowWebView(const Ref<Component>& main, const std::string& url) {
  constexpr int kFirstApiLevelWithWebView = 21;
  constexpr float kTransitionSeconds = 0.4f;
  if (!G::internetAvailable) return G::ui->QueuePopup(PopupState::NoInternet, {});
  // An older system gets no page and no message, unlike a missing connection, which queues a
  // popup.
  if (G::gameSupport->nativeWrapper->GetOSVersion() < kFirstApiLevelWithWebView) return;

  const Ref<SceneObject> object = Zoq::Prefab()->GetClone(WebView::kPrefab, main->Owner());
  const Ref<WebView> view = object->GetComponent<WebView>();
  view->frame = {Vec2(0), Screen::Size()};
  // Both listeners are in place before Load, so nothing the page sends early is missed. Messages
  // other than the two below leave the page open.
  view->closeRequested.Add(view.Get(), [object] { Destroy(object); });
  view->messageReceived.Add(view.Get(), [object](const std::string& path) {
    if (path == "done-survey" || path == "exit-survey") Destroy(object);
  });
  object->SetActive(true);
  view->Load(url);
  view->Show(false, kTransitionSeconds);
}
