#include "engine/ui/canvas.h"

#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/scene_painter.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout.h"

REGISTER_CLASS(Canvas, Drawable);

namespace {

std::vector<Canvas*> running;
Signal<> willRender;
const ResetHook kReset([] { willRender.Clear(); });
const FrameHook kUpdate(FramePhase::Layout, Canvas::ForceUpdateAll);
// A picture of a scene that no frame has laid out yet, as of a game that has just started, shows it as its first frame
// will: a caption set before then stands where its column puts it, not where the template left it.
int64_t laidOutInFrame = -1;
const ResetHook kResetLaidOut = ResetHook::For(laidOutInFrame);
const PaintHook kBeforePaint([] {
  if (laidOutInFrame != Frame::Count()) Canvas::ForceUpdateAll();
});

}  // namespace

Signal<>& Canvas::WillRender() { return willRender; }

void Canvas::ForceUpdateAll() {
  laidOutInFrame = Frame::Count();
  willRender();
  for (const auto& root : Roots()) root->Place();
  Layout::UpdateAll();
}

// Asked for every ancestor of many objects each frame. Canvas is final, as are the groups, masks, animators and layout
// elements that are looked for the same way, so that each component's class is compared at once, not searched.
Ref<Canvas> Canvas::RootOf(const Ref<SceneObject>& object) {
  Ref<Canvas> root;
  for (auto ancestor = object; ancestor; ancestor = ancestor->Parent()) {
    if (auto canvas = ancestor->GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

std::vector<Ref<Canvas>> Canvas::Roots() {
  std::vector<Ref<Canvas>> roots;
  for (Canvas* canvas : running) {
    if (canvas->IsRoot()) roots.emplace_back(canvas);
  }
  return roots;
}

bool Canvas::IsRoot() const {
  const auto parent = Owner()->Parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Ref<Camera> Canvas::ViewCamera() const {
  const auto root = RootOf(Owner());
  if (!root || root->renderMode == RenderMode::Overlay) return nullptr;
  return root->worldCamera ? Ref<Camera>(root->worldCamera) : Camera::Main();
}

float Canvas::ScaleFactor() const { return IsRoot() ? scaleFactor : RootOf(Owner())->scaleFactor; }

void Canvas::SetScaleFactor(float factor) {
  scaleFactor = factor;
  if (IsActiveAndEnabled() && IsRoot()) Place();
}

Rect Canvas::PixelRect() const {
  const auto camera = ViewCamera();
  return {Vec2(0), camera ? camera->PixelSize() : Screen::Size()};
}

DrawPlacement Canvas::Placement() const {
  using Space = DrawPlacement::Space;
  const auto root = RootOf(Owner());
  if (!IsLayer() || !root->Enabled()) return {Space::None};
  if (root->renderMode == RenderMode::World) return {Space::World, sortingOrder};
  const auto camera = ViewCamera();
  return {camera ? Space::Camera : Space::Overlay, sortingOrder, camera.Get()};
}

void Canvas::Draw(DrawList& list) { PaintCanvas(*this, list); }

void Canvas::OnEnabled() {
  running.push_back(this);
  if (IsRoot()) Place();
}

void Canvas::OnDisabled() { std::erase(running, this); }

void Canvas::Place() {
  if (renderMode == RenderMode::World) return;
  const Vec2 pixels = PixelRect().Size();
  if (const auto scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
    scaleFactor = scaler->ScaleFor(pixels);
    referencePixelsPerUnit = scaler->referencePixelsPerUnit;
  }
  if (scaleFactor <= 0) return;

  const Vec2 size = pixels / scaleFactor;
  Vec3 position(pixels / 2.0f, 0);
  Quat rotation(1, 0, 0, 0);
  Vec3 scale(scaleFactor);
  if (const auto camera = ViewCamera()) {
    // On or before the near plane the canvas would be clipped away.
    constexpr float kNearPlaneMargin = 1.2f;
    const float distance = std::max(planeDistance, camera->nearClip * kNearPlaneMargin);
    position = camera->Owner()->Position() + camera->Owner()->Forward() * distance;
    rotation = camera->Owner()->Rotation();
    scale = Vec3(2 * camera->HalfHeightAt(distance) / size.y);
  }

  // Each write makes every descendant work out its matrix again.
  SceneObject& object = *Owner();
  if (const auto parent = object.Parent()) scale /= parent->WorldScale();
  if (object.Size() != size) object.SetSize(size);
  if (object.LocalScale() != scale) object.SetLocalScale(scale);
  if (object.Rotation() != rotation) object.SetRotation(rotation);
  if (object.Position() != position) object.SetPosition(position);
}
