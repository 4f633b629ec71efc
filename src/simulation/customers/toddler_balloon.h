// The balloon that calms a toddler: on its station, in the heroine's hand, or in the toddler's.
#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
class Renderer;

class ToddlerBalloon : public Component {
 public:
  int32_t currentVisualLevel = 0;
  Color currentColor;

  void SetBalloonVisual(int level, Color color);
  void SetColor(Color color);
  void SetInitialColor();
  Task<> AnimatePop();
  void Reset();
  void ResetTransform();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStart() override { Release(); }
  void OnDestroyed() override { Destroy(rootBalloon); }

 private:
  void Release();

  Ref<SceneObject> rootBalloon;
  Ref<SceneObject> rootPopVfx;
  std::vector<Ref<SceneObject>> balloonVisuals;  // One for each level of the station.
  std::vector<Ref<Renderer>> rendererBalloon;
  Ref<ParticleSystem> psPopVfx;
  std::vector<Color> colors;
  bool setParentNull = true;  // The balloon hangs in the world, apart from its holder.
  bool setRandomColor = true;
  Color initialColor;
  FIELDS(rootBalloon, rootPopVfx, balloonVisuals, rendererBalloon, psPopVfx, colors, setParentNull, setRandomColor,
         initialColor)

  Vec3 defaultBalloonPosition{0};
};
