#include "engine/ui/canvas_node.h"

#include "engine/graphics/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/still_picture.h"

namespace {

template <class T>
bool Take(Component* component, T*& slot) {
  T* found = slot ? nullptr : dynamic_cast<T*>(component);
  if (found) slot = found;
  return found;
}

}  // namespace

CanvasNode::CanvasNode(const SceneObject& object) {
  for (const auto& reference : object.Components()) {
    Component* component = reference.Get();
    if (!component || Take(component, canvas) || !component->Enabled()) continue;
    if (Take(component, graphic) || Take(component, control)) continue;
    if (Take(component, mask) || Take(component, renderer)) continue;
    clips = clips || dynamic_cast<RectMask*>(component);
  }
  still = dynamic_cast<StillPicture*>(graphic);
}

bool CanvasNode::Confines() const { return clips || (mask && graphic && !mask->inverted && !mask->shape); }
