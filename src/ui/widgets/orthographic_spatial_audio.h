// Makes the sound on its object quieter the farther it is from the orthographic camera.
#pragma once

#include "engine/scene/component.h"

class AudioSource;
class Camera;

class OrthographicSpatialAudio : public Component {
 private:
  void OnCreated() override;
  void OnUpdate() override;

  float maxDistance = 10;  // Where it falls silent.
  OptionalRef<AudioSource> audioSource;
  OptionalRef<Camera> orthCamera;
  FIELDS(maxDistance, audioSource, orthCamera)
};
