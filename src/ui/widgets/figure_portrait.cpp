#include "ui/widgets/figure_portrait.h"

#include "app/g.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/still_picture.h"
#include "framework/zoq.h"

REGISTER_CLASS(FigurePortrait, Component);

namespace {

// The people's figures are in the bundle of everything that the game clones from code.
constexpr const char* kFigureBundle = "prefab";

}  // namespace

bool FigurePortrait::Exists(const std::string& templateName) {
  return !templateName.empty() && Zoq::Asset()->GetPrefab(kFigureBundle, templateName);
}

void FigurePortrait::OnCreated() { ShowOwnFigure(); }

bool FigurePortrait::ShowOwnFigure() { return Exists(figureName) && Show(figureName); }

bool FigurePortrait::Show(const std::string& templateName) {
  if (figure && templateName == shown) return true;
  if (figure) Destroy(figure);
  figure = nullptr;
  renderers.clear();
  shown = templateName;
  Changed();
  if (templateName.empty()) return false;
  const Ref<SceneObject> clone = TakeTheOneAhead(templateName);
  if (!clone) return false;
  figure = clone;
  renderers = clone->GetComponentsInChildren<Renderer>(true);
  SetTint(tint);
  if (!move.empty()) Play(move);
  return true;
}

void FigurePortrait::MakeAhead(const std::string& templateName) {
  if ((figure && templateName == shown) || (ahead && ahead->IsAlive() && templateName == aheadOf) ||
      !Exists(templateName))
    return;
  if (ahead) Destroy(ahead);
  ahead = G::asset->GetClonePrefab(templateName, Owner(), kFigureBundle);
  aheadOf = templateName;
  if (ahead) ahead->SetActive(false);
}

// Shown where the clone that it stands for would have been made: last among the portrait's children.
Ref<SceneObject> FigurePortrait::TakeTheOneAhead(const std::string& templateName) {
  if (!ahead || !ahead->IsAlive() || templateName != aheadOf)
    return G::asset->GetClonePrefab(templateName, Owner(), kFigureBundle);
  const Ref<SceneObject> taken = ahead;
  ahead = nullptr;
  aheadOf.clear();
  taken->SetAsLastSibling();
  taken->SetActive(true);
  return taken;
}

void FigurePortrait::Play(const std::string& trigger) {
  move = trigger;
  if (!figure || move.empty()) return;
  if (const auto animator = figure->GetComponentInChildren<Animator>(true)) animator->SetTrigger(move);
}

void FigurePortrait::SetTint(Color colour) {
  tint = colour;
  for (const auto& renderer : renderers) {
    if (renderer) renderer->properties.SetColor(MaterialProperty::kColor, colour);
  }
  Changed();
}

std::optional<Rect> FigurePortrait::DrawnRect() const {
  if (!figure || !Owner()->ActiveInHierarchy()) return std::nullopt;
  std::optional<Rect> drawn;
  for (const auto& renderer : renderers) {
    if (!renderer || !renderer->Owner()->ActiveInHierarchy()) continue;
    const Bounds bounds = renderer->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point = bounds.min + bounds.Size() * Vec3(corner & 1, (corner >> 1) & 1, corner >> 2);
      const Vec2 pixel = ScreenSpace::ToScreen(Owner(), point);
      drawn = drawn ? Rect{glm::min(drawn->min, pixel), glm::max(drawn->max, pixel)} : Rect{pixel, pixel};
    }
  }
  return drawn;
}

void FigurePortrait::Changed() const {
  if (const auto still = Owner()->GetComponent<StillPicture>()) still->Refresh();
}
