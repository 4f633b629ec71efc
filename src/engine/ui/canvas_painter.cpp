#include "engine/ui/canvas_painter.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/scene/resting_scale.h"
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
// A frame recorded again for the pictures that it lacked takes over the branches this near the canvas that lacked
// none, such as the windows behind a lesson's new words, from its first recording (see DrawList::TakeStretch).
constexpr int kDeepestStretch = 4;

class CanvasPainter {
 public:
  // A held picture's list is recorded afresh each time, and keeps no stretches.
  // A rehearsal of every part walks the hidden ones too.
  CanvasPainter(Canvas& layer, DrawList& list, bool keepsStretches = true, bool everyPart = false)
      : layer_(layer),
        list_(list),
        inWorld_(layer.Placement().space == DrawPlacement::Space::World),
        keepsStretches_(keepsStretches),
        everyPart_(everyPart) {}

  void Paint(const SceneObject& object, GroupEffect effect) {
    const CanvasNode node(object);
    if (node.canvas && node.canvas != &layer_ && (node.canvas->overrideSorting || !node.canvas->Enabled())) return;
    if (node.culling && IsOutOfView(object, node.culling->reach)) return;
    effect = effect.Entering(object);
    // A branch shrunk to nothing, as a tooltip hidden until it pops up, shows nothing: nothing is rasterised for it,
    // and a branch that grows from nothing has its pictures made at its resting size as it first shows.
    if (const Vec3 scale = object.LocalScale(); scale.x == 0 || scale.y == 0) return;
    const float stretch = list_.restingStretch;
    if (RestingScale::AnyMoving()) {
      const float growth = RestingScale::StretchOf(object);
      if (growth <= 0) return;
      list_.restingStretch *= growth;
    }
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
    list_.restingStretch = stretch;
  }

 private:
  bool IsOutOfView(const SceneObject& object, float reach) {
    list_.transform = object.LocalToWorld();
    const Rect rect = object.LocalRect();
    return !list_.IsVisible({rect.min - reach - kCullingMargin, rect.max + reach + kCullingMargin});
  }

  // At a glance: the disc about the child's rectangle, widened by the reach and the margin, holds all of it however the
  // child is turned or stretched.
  static ChildCulling::Glance GlanceAt(const SceneObject& child, float reach) {
    if (!child.ActiveSelf()) return {};
    const Mat4& toWorld = child.LocalToWorld();
    const Rect rect = child.LocalRect();
    const Vec2 half = (rect.max - rect.min) * 0.5f + reach + kCullingMargin;
    return {.center = toWorld * Vec4((rect.min + rect.max) * 0.5f, 0, 1),
            .radius = glm::length(half) * MostStretch(Vec3(toWorld[0]), Vec3(toWorld[1])),
            .active = true};
  }

  // The children's discs are found again only after a child changed; most frames judge them from the last ones.
  static const std::vector<ChildCulling::Glance>& GlancesAt(const SceneObject& object, const ChildCulling& culling) {
    ChildCulling::Glances& glances = culling.glances;
    const auto& children = object.Children();
    if (glances.made && glances.childrenVersion == object.ChildrenVersion() && glances.reach == culling.reach &&
        glances.children.size() == children.size())
      return glances.children;
    glances.children.clear();
    for (const auto& child : children) glances.children.push_back(GlanceAt(*child, culling.reach));
    glances.childrenVersion = object.ChildrenVersion();
    glances.reach = culling.reach;
    glances.made = true;
    return glances.children;
  }

  void PaintOwn(const SceneObject& object, const CanvasNode& node, const GroupEffect& effect) {
    // A rehearsal of a branch that is still to fade in notes what it will draw once it shows.
    if (effect.alpha <= 0 && !list_.rehearsal) return;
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
    // Held at the screen's own pixels, its branch is rehearsed where it stands.
    if (list_.rehearsal) return PaintChildren(object, false, effect, nullptr);
    if (effect.alpha <= 0) return;
    Prepare(object.LocalToWorld(), 1, false);
    still.PaintHeld(list_, effect, [&](DrawList& list) {
      list.restingStretch = list_.restingStretch;
      CanvasPainter(layer_, list, false).PaintChildren(object, false, effect, nullptr);
    });
  }

  void PaintChildren(const SceneObject& object, bool clipped, const GroupEffect& effect, const ChildCulling* culling) {
    if (clipped) {
      list_.transform = object.LocalToWorld();
      list_.PushClip(object.LocalRect());
    }
    const auto& children = object.Children();
    ++depth_;
    if (everyPart_) {
      for (const auto& child : children) PaintChild(*child, effect);
    } else if (culling) {
      const auto& glances = GlancesAt(object, *culling);
      for (size_t k = 0; k < children.size(); ++k) {
        const ChildCulling::Glance& glance = glances[k];
        if (glance.active && list_.MayShowAround(glance.center, glance.radius)) PaintChild(*children[k], effect);
      }
    } else {
      for (const auto& child : children) {
        if (child->ActiveSelf()) PaintChild(*child, effect);
      }
    }
    --depth_;
    if (clipped) list_.PopClip();
  }

  void PaintChild(const SceneObject& child, const GroupEffect& effect) {
    if (!keepsStretches_ || depth_ > kDeepestStretch) return Paint(child, effect);
    if (list_.TakeStretch(&child)) return;
    list_.BeginStretch(&child);
    Paint(child, effect);
    list_.EndStretch(&child);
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
  const bool inWorld_, keepsStretches_, everyPart_;
  int depth_ = 0;
};

}  // namespace

void PaintCanvas(Canvas& canvas, DrawList& list) {
  // A canvas of its own within a window that comes in grows with it.
  float stretch = 1;
  if (RestingScale::AnyMoving()) {
    for (auto above = canvas.Owner()->Parent(); above; above = above->Parent())
      stretch *= RestingScale::StretchOf(*above);
  }
  if (stretch <= 0) return;
  list.restingStretch = stretch;
  CanvasPainter(canvas, list).Paint(*canvas.Owner(), GroupEffect::At(canvas.Owner()->Parent()));
  list.restingStretch = 1;
}

namespace {

// The layer that draws the object: the nearest canvas above it, or its own, that sorts on its own or is a root.
Ref<Canvas> LayerOf(const SceneObject& object) {
  for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
    if (const auto canvas = above->GetComponent<Canvas>(); canvas && canvas->IsLayer()) return canvas;
  }
  return nullptr;
}

// Whether the object shows once the branch that holds it does.
bool ShownWithin(const SceneObject& object, const SceneObject& branch) {
  for (const SceneObject* at = &object; at && at != &branch; at = at->Parent().Get()) {
    if (!at->ActiveSelf()) return false;
  }
  return true;
}

// What a frame records the layer through: the screen's pixels, or the camera that it stands before.
std::optional<DrawView> ViewOf(const Canvas& layer) {
  const DrawPlacement placement = layer.Placement();
  if (placement.space == DrawPlacement::Space::Overlay) return DrawView::Overlay(Screen::Size());
  if (placement.space != DrawPlacement::Space::Camera || !placement.camera) return std::nullopt;
  const Camera& camera = *placement.camera;
  return DrawView{camera.Projection() * camera.View(), camera.Owner()->Rotation(), camera.PixelSize()};
}

void Rehearse(Canvas& layer, const SceneObject& branch, float restingStretch, bool everyPart,
              DrawRehearsal& rehearsal) {
  const std::optional<DrawView> view = ViewOf(layer);
  if (!view) return;
  DrawList list(*view);
  list.rehearsal = &rehearsal;
  list.restingStretch = restingStretch;
  CanvasPainter(layer, list, false, everyPart).Paint(branch, GroupEffect::At(branch.Parent()));
}

}  // namespace

DrawRehearsal RehearsePaint(const SceneObject& branch, float restingStretch, bool everyPart) {
  DrawRehearsal rehearsal;
  const Ref<Canvas> layer = LayerOf(branch);
  if (!layer) return rehearsal;
  Rehearse(*layer, branch, restingStretch, everyPart, rehearsal);
  // A canvas within it that sorts on its own is a layer of its own, which the painter passes over.
  for (const Ref<Canvas>& inner : branch.GetComponentsInChildren<Canvas>(true)) {
    if (inner != layer && inner->IsLayer() && inner->Enabled() && (everyPart || ShownWithin(*inner->Owner(), branch)))
      Rehearse(*inner, *inner->Owner(), restingStretch, everyPart, rehearsal);
  }
  return rehearsal;
}
