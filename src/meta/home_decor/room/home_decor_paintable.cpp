/*
 * Swaps the material on a list of renderers, at once or through a timed colour sweep, and tracks
 * the shown, confirmed and default paints. Setup comes first, since it records the default and
 * makes the blending material that the sweep writes to. ApplyMaterial stores the old and new
 * paints as a pair and AnimatePaint reads that pair, so a sweep has to follow an apply.
 * ResetToDefault leaves paintMaterial and materialId alone, so the paint can be applied again
 * later.
 */
#include "meta/home_decor/room/home_decor_paintable.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tweens.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/room/home_decor_paint_slot.h"

REGISTER_CLASS(HomeDecorPaintable, Component);

namespace {

// A paint is its colour. The shared blending material shows the old one giving way to the new as its effect runs
// from 1 to -1.
Color PaintColour(const Ref<Material>& material) {
  if (!material) return {};
  return material->GetColor(PaintProperty::kBaseColor, material->GetColor(MaterialProperty::kColor));
}

Color Blend(Color from, Color to, float effect) {
  // Maps the effect's 1 to -1 onto 0 to 1: an effect of 1 gives the old colour, 0 gives an even
  // mix, and -1 the new colour.
  const float t = std::clamp((1 - effect) / 2, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace

void HomeDecorPaintable::Setup(Ref<HomeDecorPaintSlot> inPaintSlot) {
  slot = std::move(inPaintSlot);
  defaultMaterial = renderers.empty() ? nullptr : renderers.front()->SharedMaterial();
  const auto shared = G::homeDecorManager->GetChangePaintMaterial();
  // A copy of its own, since AnimatePaint writes colours and progress into it and two surfaces may
  // sweep at once.
  changePaintMaterial = shared ? shared->Copy() : New<Material>();
  animationTween.clear();
  paintMaterial = nullptr;
  materialId.clear();
}

void HomeDecorPaintable::ApplyMaterial(Ref<Material> material) {
  Ref<Material> previous = renderers.empty() ? nullptr : renderers.front()->SharedMaterial();
  // During a sweep the renderers hold the blending material, so the paint it was heading for
  // counts as the old one. After a finished sweep the list is still filled, but newMaterial is
  // then what they show.
  if (!animationTween.empty()) {
    for (const Tween& tween : animationTween) tween.Kill();
    previous = newMaterial;
  }
  prevMaterial = previous;
  newMaterial = material;
  for (const auto& renderer : renderers) renderer->SetMaterial(material);
}

Task<> HomeDecorPaintable::AnimatePaint() {
  const Ref<Material> blend = changePaintMaterial;
  // Held in a local, so a later ApplyMaterial can't change which paint this sweep ends on.
  const Ref<Material> target = newMaterial;
  blend->SetColor(PaintProperty::kOldColor, PaintColour(prevMaterial));
  blend->SetColor(PaintProperty::kNewColor, PaintColour(target));
  blend->SetFloat(PaintProperty::kEffect, 1);
  blend->SetColor(MaterialProperty::kColor, PaintColour(prevMaterial));
  animationTween.clear();
  for (size_t i = 0; i < renderers.size(); ++i) {
    const Ref<MeshRenderer> renderer = renderers[i];
    renderer->SetMaterial(blend);
    const bool last = i + 1 == renderers.size();
    animationTween.push_back(Tweens::Value(renderer, 1, -1, animationDuration, [blend](float effect) {
                               blend->SetFloat(PaintProperty::kEffect, effect);
                               blend->SetColor(MaterialProperty::kColor,
                                               Blend(blend->GetColor(PaintProperty::kOldColor),
                                                     blend->GetColor(PaintProperty::kNewColor), effect));
                             }).OnComplete([renderer, target, last, particles = placementParticle] {
      renderer->SetMaterial(target);
      // The particles wait for the last renderer, so they play once and not once for each
      // renderer.
      if (!last) return;
      for (const auto& particle : particles) {
        particle->Owner()->SetActive(true);
        particle->Play();
      }
    }));
  }
  co_await Delay(animationDuration, DestroyToken());
}

void HomeDecorPaintable::ResetToDefault() {
  ApplyMaterial(defaultMaterial);
  if (slot) {
    slot->OnUnOccupied();
    slot->SetActiveProps(false, false);
  }
  prevMaterial = newMaterial = defaultMaterial;
}
