/*
 * Walks each root canvas that can be hit, parents before children as in drawing, and collects what
 * the pixel's ray meets. Every hit carries a rank of camera depth and sorting order. A stable sort
 * by rank, read backwards, then gives the front-most first, with ties settled by the order of the
 * walk.
 */
#include "engine/ui/canvas_raycast.h"

#include <ranges>

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_node.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/screen_space.h"

namespace {

struct RankedHit {
  std::pair<float, int> rank;  // The camera's depth, then the sorting order.
  PointerHit hit;
};

class CanvasRaycast {
 public:
  CanvasRaycast(const Canvas& root, Vec2 screenPosition, std::vector<RankedHit>& hits)
      : ray_(ScreenSpace::RayThrough(root.Owner(), screenPosition)), hits_(hits) {
    const auto camera = root.ViewCamera();
    // An overlay has no camera, and infinity ranks it in front of all finite camera depths.
    depth_ = camera ? camera->depth : std::numeric_limits<float>::infinity();
  }

  // Goes on below a mask that the ray misses, because a nested layer there is free of it.
  void Visit(const Ref<SceneObject>& object, GroupEffect effect, int order, bool maskedOut) {
    const CanvasNode node(*object);
    if (node.canvas && !node.canvas->Enabled()) return;
    // The new order holds for everything below until another such canvas. Only the mask is lifted:
    // the effect of the groups above still applies.
    if (node.canvas && node.canvas->overrideSorting) {
      order = node.canvas->sortingOrder;
      maskedOut = false;
    }
    effect = effect.Entering(*object);

    const bool catches =
        (node.control && node.control->CatchesPointer()) || (node.graphic && node.graphic->raycastTarget);
    if (catches && effect.blocksRaycasts && !maskedOut) {
      if (const auto point = Hit(*object, node.graphic ? node.graphic->raycastPadding : 0, node.graphic)) {
        hits_.push_back({{depth_, order}, {object, *point, true}});
      }
    }
    // Comes after the object's own test, so its rectangle confines only what is below it. Once
    // masked out, a branch stays so down to the next canvas with its own sorting.
    if (node.Confines()) maskedOut |= !Hit(*object, 0);
    for (const auto& child : object->Children()) {
      if (child->ActiveSelf()) Visit(child, effect, order, maskedOut);
    }
  }

 private:
  std::optional<Vec3> Hit(const SceneObject& object, float padding, const Graphic* graphic = nullptr) const {
    const auto point = ScreenSpace::Intersect(object, ray_);
    const Rect rect = object.LocalRect();
    // Padding widens the rectangle on all sides: with 10, a span of 0 to 100 catches from -10 to
    // 110.
    if (!point || !Rect{rect.min - padding, rect.max + padding}.Contains(*point)) return std::nullopt;
    if (graphic && !graphic->IsRaycastLocationValid(*point)) return std::nullopt;
    return object.TransformPoint(Vec3(*point, 0));
  }

  const Ray ray_;
  float depth_;
  std::vector<RankedHit>& hits_;
};

// Sibling indices from the topmost ancestor down. Compared as lists, {0, 2} comes before {0, 2, 1}
// and {1}, which is the order of a walk with parents first.
std::vector<int> PlaceInScene(Ref<SceneObject> object) {
  std::vector<int> indices;
  for (; object; object = object->Parent()) indices.insert(indices.begin(), object->SiblingIndex());
  return indices;
}

}  // namespace

std::vector<PointerHit> RaycastCanvases(Vec2 screenPosition) {
  auto roots = Canvas::Roots();
  std::ranges::sort(roots, {}, [](const Ref<Canvas>& root) { return PlaceInScene(root->Owner()); });
  std::vector<RankedHit> ranked;
  for (const auto& root : roots) {
    const auto camera = root->ViewCamera();
    if (camera && (camera->targetTexture || !camera->IsActiveAndEnabled())) continue;
    const auto raycaster = root->Owner()->GetComponent<GraphicRaycaster>();
    if (raycaster && !raycaster->Enabled()) continue;
    CanvasRaycast(*root, screenPosition, ranked)
        .Visit(root->Owner(), GroupEffect::At(root->Owner()->Parent()), root->sortingOrder, false);
  }
  // Must be stable: a parent and child of equal rank were found in that order, and the reversal
  // below then puts the child in front.
  std::ranges::stable_sort(ranked, {}, &RankedHit::rank);

  std::vector<PointerHit> hits;
  for (const RankedHit& entry : std::views::reverse(ranked)) hits.push_back(entry.hit);
  return hits;
}
