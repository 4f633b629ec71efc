// A piece of furniture in a room: how it lands in its slot, and the sparkle after.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

class HomeDecorFurnitureSlot;
class ParticleSystem;

ENUM(HomeDecorPlacementAnimation, ScaleUpY, ScaleUpZ, ScaleUpAndRotateY, Drop);

// The chains of scale and height that furniture and props share; d is the length that they are measured in.
namespace PlacementMotion {
// Squashed flat on one axis, it grows past its size and settles.
void ScaleUp(const Ref<SceneObject>& object, int axis, float d);
// Squashed and held up in the air, it jumps a little, falls to its rest height and settles.
void Drop(const Ref<SceneObject>& object, float restY, float d);
constexpr float kDropHeight = 0.5f;
constexpr float kTurnDelay = 0.3f;  // Fixed, whatever the length.
}  // namespace PlacementMotion

class HomeDecorFurniture : public Component {
 public:
  void Setup(Ref<HomeDecorFurnitureSlot> inSlot) { slot = std::move(inSlot); }
  // Its object is named after the template that it was cloned from.
  std::string GetFurnitureId() const;
  Task<> AnimatePlacement();
  Task<> AnimateSelect();
  void DeSpawn();

  HomeDecorPlacementAnimation animationType = HomeDecorPlacementAnimation::ScaleUpY;
  float animationDuration = 0.5f;
  OptionalRef<ParticleSystem> placementParticle;
  // Set by the room as it places the piece. The slot holds the piece too, so both are declared and let go of each
  // other when either is destroyed.
  OptionalRef<HomeDecorFurnitureSlot> slot;
  FIELDS(animationType, animationDuration, placementParticle, slot)
};
