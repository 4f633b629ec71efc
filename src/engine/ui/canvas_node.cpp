/*
 * Sorts an object's components into the slots that canvas walkers read. The casts are done once,
 * in a summary kept by the object, and each CanvasNode then fills its slots from that summary,
 * looking at the enabled states afresh. A node is therefore cheap to build for each object
 * visited, but holds good only for that visit.
 */
#include "engine/ui/canvas_node.h"

#include "engine/graphics/renderer.h"
#include "engine/ui/branch_culling.h"
#include "engine/ui/canvas.h"
#include "engine/ui/child_culling.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/still_picture.h"

namespace {

// The components of one object that are of some kind a canvas walker asks for, each cast once for all the frames.
struct CanvasParts {
  struct Part {
    Component* component;
    Canvas* canvas;
    Graphic* graphic;
    Control* control;
    Mask* mask;
    Renderer* renderer;
    StillPicture* still;
    BranchCulling* culling;
    ChildCulling* childCulling;
    bool clips;
  };

  explicit CanvasParts(const SceneObject& object) {
    for (const auto& reference : object.Components()) {
      Component* component = reference.Get();
      if (!component) continue;
      auto* graphic = dynamic_cast<Graphic*>(component);
      const Part part{component,
                      dynamic_cast<Canvas*>(component),
                      graphic,
                      dynamic_cast<Control*>(component),
                      dynamic_cast<Mask*>(component),
                      dynamic_cast<Renderer*>(component),
                      dynamic_cast<StillPicture*>(graphic),
                      dynamic_cast<BranchCulling*>(component),
                      dynamic_cast<ChildCulling*>(component),
                      dynamic_cast<RectMask*>(component) != nullptr};
      // Components of no interest here are left out, so later walks don't pass over them again.
      if (part.canvas || part.graphic || part.control || part.mask || part.renderer || part.culling ||
          part.childCulling || part.clips)
        parts.push_back(part);
    }
  }

  std::vector<Part> parts;
};

// Fills a slot only once, so of several components of a kind the first in the object's order wins.
template <class T>
bool Take(T* found, T*& slot) {
  if (slot || !found) return false;
  slot = found;
  return true;
}

}  // namespace

CanvasNode::CanvasNode(const SceneObject& object) {
  for (const CanvasParts::Part& part : object.ComponentSummary<CanvasParts>().parts) {
    // The canvas is taken before the enabled check, since walkers must see a disabled one to stop
    // at it. Anything else that is disabled leaves its slot to a later component of its kind.
    if (Take(part.canvas, canvas) || !part.component->Enabled()) continue;
    if (Take(part.graphic, graphic)) {
      still = part.still;
      continue;
    }
    if (Take(part.control, control)) continue;
    if (Take(part.mask, mask) || Take(part.renderer, renderer) || Take(part.culling, culling) ||
        Take(part.childCulling, childCulling))
      continue;
    clips = clips || part.clips;
  }
}

// An inverted mask shows what lies outside, and a separate shape may stand elsewhere, so neither
// is bounded by this object's rectangle.
bool CanvasNode::Confines() const { return clips || (mask && graphic && !mask->inverted && !mask->shape); }
