#include "ui/widgets/figure_portrait.h"

#include <unordered_map>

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

// Often enough that the sway between two moments measured stays within a pixel on the widest screens.
constexpr int kMomentsMeasuredASecond = 30;

// Where each part of a figure's body stands in the figure's own space, as its move begins and through the whole of it:
// the same for every figure of a template, wherever a portrait places it and at whatever size. Each part apart, as the
// box around them all, drawn through the camera's perspective, reaches wider than what they draw.
struct MoveMeasured {
  std::vector<Bounds> atRest, throughItsMove;
};
std::unordered_map<std::string, MoveMeasured>& MovesMeasured() {
  static std::unordered_map<std::string, MoveMeasured> measured;
  return measured;
}

Bounds Around(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// Whether an object of a figure shows where the figure does: it and all above it below the figure are shown, as they
// are in a figure made ahead, which is hidden itself.
bool ShownWithin(Ref<SceneObject> object, const Ref<SceneObject>& figure) {
  for (; object; object = object->Parent()) {
    if (object == figure) return true;
    if (!object->ActiveSelf()) return false;
  }
  return false;
}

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
  MeasureTheMove(templateName);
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
  if (!ahead) return;
  ahead->SetActive(false);
  MeasureTheMove(templateName, ahead);
}

void FigurePortrait::MeasureTheMove(const std::string& templateName, Ref<SceneObject> clone) const {
  if (!measuresItsMove || MovesMeasured().contains(templateName)) return;
  // On a figure of its own, hidden, where none is made ahead: the one shown goes on as it began.
  Ref<SceneObject> own;
  if (!clone) {
    own = G::asset->GetClonePrefab(templateName, Owner(), kFigureBundle);
    if (!own) return;
    own->SetActive(false);
    clone = own;
  }
  std::vector<Ref<Renderer>> parts = clone->GetComponentsInChildren<Renderer>(true);
  std::erase_if(parts, [&](const Ref<Renderer>& part) { return !part || !ShownWithin(part->Owner(), clone); });
  const Mat4 intoTheFigure = clone->WorldToLocal();
  std::optional<MoveMeasured> measured;
  const auto measure = [&] {
    std::vector<Bounds> now;
    for (const Ref<Renderer>& part : parts)
      now.push_back(part->LocalBounds().Transformed(intoTheFigure * part->Owner()->LocalToWorld()));
    if (!measured) measured = MoveMeasured{now, now};
    for (size_t part = 0; part < now.size(); ++part)
      measured->throughItsMove[part] = Around(measured->throughItsMove[part], now[part]);
  };
  if (const auto animator = clone->GetComponentInChildren<Animator>(true)) {
    animator->Rehearse(kMomentsMeasuredASecond, measure);
  } else {
    measure();
  }
  if (measured && !parts.empty()) MovesMeasured().emplace(templateName, *measured);
  if (own) Destroy(own);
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

std::optional<Rect> FigurePortrait::OnTheScreen(const std::vector<Bounds>& parts) const {
  std::optional<Rect> drawn;
  for (const Bounds& bounds : parts) {
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point = bounds.min + bounds.Size() * Vec3(corner & 1, (corner >> 1) & 1, corner >> 2);
      const Vec2 pixel = ScreenSpace::ToScreen(Owner(), point);
      drawn = drawn ? Rect{glm::min(drawn->min, pixel), glm::max(drawn->max, pixel)} : Rect{pixel, pixel};
    }
  }
  return drawn;
}

std::optional<Rect> FigurePortrait::DrawnRect() const {
  if (!figure || !Owner()->ActiveInHierarchy()) return std::nullopt;
  std::vector<Bounds> parts;
  for (const auto& renderer : renderers) {
    if (renderer && renderer->Owner()->ActiveInHierarchy()) parts.push_back(renderer->WorldBounds());
  }
  return OnTheScreen(parts);
}

std::optional<FigurePortrait::AsItMoves> FigurePortrait::DrawnAsItMoves() const {
  const auto measured = figure ? MovesMeasured().find(shown) : MovesMeasured().end();
  if (measured == MovesMeasured().end() || !Owner()->ActiveInHierarchy()) return std::nullopt;
  const auto onTheScreen = [this](const std::vector<Bounds>& inTheFigure) {
    std::vector<Bounds> parts;
    for (const Bounds& part : inTheFigure) parts.push_back(part.Transformed(figure->LocalToWorld()));
    return OnTheScreen(parts);
  };
  const std::optional<Rect> atRest = onTheScreen(measured->second.atRest);
  const std::optional<Rect> throughItsMove = onTheScreen(measured->second.throughItsMove);
  if (!atRest || !throughItsMove) return std::nullopt;
  return AsItMoves{*atRest, *throughItsMove};
}

void FigurePortrait::Changed() const {
  if (const auto still = Owner()->GetComponent<StillPicture>()) still->Refresh();
}
