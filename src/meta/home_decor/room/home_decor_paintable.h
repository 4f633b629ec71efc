// A surface that takes paint. A new paint sweeps in over the old one through a shared blending material.
#pragma once

#include "engine/core/task.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

class HomeDecorPaintSlot;
class Material;
class MeshRenderer;
class ParticleSystem;

// The colours that a paint material carries, and the blend's own names.
namespace PaintProperty {
inline constexpr std::string_view kBaseColor = "_BaseColor";
inline constexpr std::string_view kOldColor = "_MainColor1";
inline constexpr std::string_view kNewColor = "_MainColor2";
inline constexpr std::string_view kEffect = "_EffectPaint";  // 1 at the start of a sweep, -1 at its end.
}  // namespace PaintProperty

class HomeDecorPaintable : public Component {
 public:
  void Setup(Ref<HomeDecorPaintSlot> inPaintSlot);
  void ApplyMaterial(Ref<Material> material);
  void ConfirmMaterial() { paintMaterial = newMaterial; }
  Task<> AnimatePaint();
  void ResetToDefault();

  std::vector<Ref<MeshRenderer>> renderers;
  std::vector<Ref<ParticleSystem>> placementParticle;
  float animationDuration = 1.5f;
  // Its slot, which holds the surface in turn: declared, so that destroying either breaks the pair.
  OptionalRef<HomeDecorPaintSlot> slot;
  FIELDS(renderers, placementParticle, animationDuration, slot)

  OptionalRef<Material> paintMaterial, defaultMaterial, prevMaterial, newMaterial, changePaintMaterial;
  std::string materialId;
  std::vector<Tween> animationTween;
};
