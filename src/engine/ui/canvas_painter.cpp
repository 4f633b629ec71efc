#include "engine/ui/canvas_painter.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/branch_culling.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_node.h"
#include "engine/ui/child_culling.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/still_picture.h"

namespace {

// Outlines, shadows and overflowing text reach beyond a graphic's rectangle.
constexpr float kCullingMargin = 200;

class CanvasPainter {
 public:
  CanvasPainter(Canvas& layer, DrawList& list)
      : layer_(layer), list_(list), inWorld_(layer.Placement().space == DrawPlacement::Space::World) {}

  void Paint(const SceneObject& object, GroupEffect effect) {
    const CanvasNode node(object);
    if (node.canvas && node.canvas != &layer_ && (node.canvas->overrideSorting || !node.canvas->Enabled())) return;
    if (node.culling && IsOutOfView(object, node.culling->reach)) return;
    effect = effect.Entering(object);
    if (node.control && !node.control->interactable && node.control->greyWhenDisabled) effect.greyscale = true;

    const bool masks = node.mask && (node.mask->shape || node.graphic);
    const bool isOwnShape = masks && !node.mask->shape;
    if (isOwnShape && node.mask->showGraphic) PaintOwn(object, node, effect);
    if (masks) PushMask(*node.mask, node.graphic);
    if (node.still) {
      PaintStill(object, *node.still, effect);
    } else {
      if (!isOwnShape) PaintOwn(object, node, effect);
      PaintChildren(object, node.clips, effect, node.childCulling);
    }
    if (masks) list_.PopMask();
  }

 private:
  bool IsOutOfView(const SceneObject& object, float reach) {
    list_.transform = object.LocalToWorld();
    const Rect rect = object.LocalRect();
    return !list_.IsVisible({rect.min - reach - kCullingMargin, rect.max + reach + kCullingMargin});
  }

  // At a glance: the disc about the child's rectangle, widened by the reach and the margin, holds all of it however the
  // child is turned or stretched.
  bool IsBesideView(const SceneObject& child, float reach) const {
    const Mat4& toWorld = child.LocalToWorld();
    const Rect rect = child.LocalRect();
    const Vec2 half = (rect.max - rect.min) * 0.5f + reach + kCullingMargin;
    const Vec3 center = toWorld * Vec4((rect.min + rect.max) * 0.5f, 0, 1);
    return !list_.MayShowAround(center, glm::length(half) * MostStretch(Vec3(toWorld[0]), Vec3(toWorld[1])));
  }

  void PaintOwn(const SceneObject& object, const CanvasNode& node, const GroupEffect& effect) {
    if (effect.alpha <= 0) return;
    if (node.graphic && node.graphic->color.a > 0) {
      Prepare(object.LocalToWorld(), effect.alpha, effect.greyscale || node.graphic->greyscale);
      const Rect rect = object.LocalRect();
      if (list_.IsVisible({rect.min - kCullingMargin, rect.max + kCullingMargin})) node.graphic->Paint(list_);
    }
    if (node.renderer) {
      Prepare(Mat4(1), effect.alpha, effect.greyscale);
      node.renderer->Draw(list_);
    }
  }

  void PaintStill(const SceneObject& object, StillPicture& still, const GroupEffect& effect) {
    if (effect.alpha <= 0) return;
    Prepare(object.LocalToWorld(), 1, false);
    still.PaintHeld(list_, effect,
                    [&](DrawList& list) { CanvasPainter(layer_, list).PaintChildren(object, false, effect, nullptr); });
  }

  void PaintChildren(const SceneObject& object, bool clipped, const GroupEffect& effect, const ChildCulling* culling) {
    if (clipped) {
      list_.transform = object.LocalToWorld();
      list_.PushClip(object.LocalRect());
    }
    for (const auto& child : object.Children()) {
      if (child->ActiveSelf() && !(culling && IsBesideView(*child, culling->reach))) Paint(*child, effect);
    }
    if (clipped) list_.PopClip();
  }

  void PushMask(const Mask& mask, Graphic* own) {
    list_.BeginMask();
    if (!mask.shape) {
      PaintShape(*own);
    } else if (mask.shape->ActiveInHierarchy()) {
      for (const auto& graphic : mask.shape->GetComponentsInChildren<Graphic>()) PaintShape(*graphic);
    }
    list_.EndMask(mask.inverted);
  }

  void PaintShape(Graphic& graphic) {
    if (!graphic.Enabled()) return;
    Prepare(graphic.Owner()->LocalToWorld(), 1, false);
    const Color color = std::exchange(graphic.color, Color());
    graphic.Paint(list_);
    graphic.color = color;
  }

  void Prepare(const Mat4& transform, float opacity, bool greyscale) {
    list_.transform = transform;
    list_.style = {.opacity = opacity, .grayscale = greyscale ? 1.0f : 0.0f, .behindSolids = inWorld_};
  }

  Canvas& layer_;
  DrawList& list_;
  const bool inWorld_;
};

}  // namespace

void PaintCanvas(Canvas& canvas, DrawList& list) {
  CanvasPainter(canvas, list).Paint(*canvas.Owner(), GroupEffect::At(canvas.Owner()->Parent()));
}
