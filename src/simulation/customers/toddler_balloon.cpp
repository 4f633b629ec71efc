/*
 * Places, colors and pops a balloon that may hang apart from its holder. Enabling brings it back
 * under the owner, restores its pose and then releases it, so it starts out at the holder. A pop
 * hides it until ResetTransform shows it again.
 */
#include "simulation/customers/toddler_balloon.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/scene_object.h"
#include "framework/util/list_extensions.h"

REGISTER_CLASS(ToddlerBalloon, Component);

// Taken before the first release, while the position is still relative to the owner.
void ToddlerBalloon::OnCreated() { defaultBalloonPosition = rootBalloon->LocalPosition(); }

void ToddlerBalloon::OnEnabled() {
  Reset();
  Release();
}

void ToddlerBalloon::Release() {
  if (setParentNull) rootBalloon->SetParent(nullptr);
}

void ToddlerBalloon::Reset() {
  // The parent comes first, because the stored position is local to the owner.
  if (rootBalloon->Parent() != Owner()) rootBalloon->SetParent(Owner());
  ResetTransform();
}

void ToddlerBalloon::ResetTransform() {
  rootBalloon->SetActive(true);
  rootBalloon->SetLocalPosition(defaultBalloonPosition);
  rootBalloon->SetLocalEuler(Vec3(0));
}

void ToddlerBalloon::SetBalloonVisual(int level, Color color) {
  // A level outside the list hides every visual.
  for (int index = 0; index < std::ssize(balloonVisuals); ++index) balloonVisuals[index]->SetActive(index == level);
  currentVisualLevel = level;
  SetColor(color);
}

void ToddlerBalloon::SetColor(Color color) {
  for (const auto& renderer : rendererBalloon) renderer->properties.SetColor(MaterialProperty::kColor, color);
  currentColor = color;
  // The burst takes the balloon's color.
  psPopVfx->colors = {color};
}

void ToddlerBalloon::SetInitialColor() {
  if (!setRandomColor) {
    SetColor(initialColor);
  } else if (!colors.empty()) {
    SetColor(GetRandom(colors));
  }
}

Task<> ToddlerBalloon::AnimatePop() {
  constexpr float kPopSeconds = 1;
  rootPopVfx->SetActive(true);
  rootBalloon->SetActive(false);
  // The token ends the wait if the component is destroyed.
  co_await Delay(kPopSeconds, DestroyToken());
  rootPopVfx->SetActive(false);
}
