// The glow on a station that the win streak speeds up.
#pragma once

#include "engine/scene/component.h"

class ParticleSystem;

struct SpeedBonusDisplay {
  OptionalRef<ParticleSystem> bonusSpeedParticles;
  OptionalRef<SceneObject> bonusSpeedWinStreak;

  // The particles follow shortly after the level has started.
  void ShowSpeedBonus() const;
  void HideSpeedBonus() const;
};
