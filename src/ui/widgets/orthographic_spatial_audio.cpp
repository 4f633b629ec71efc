/*
 * Fades the source's volume linearly with distance on each update, using the last orthographic
 * camera found at creation.
 */
#include "ui/widgets/orthographic_spatial_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/camera.h"

REGISTER_CLASS(OrthographicSpatialAudio, Component);

void OrthographicSpatialAudio::OnCreated() {
  audioSource = GetComponent<AudioSource>();
  for (const auto& camera : Camera::All()) {
    if (camera->orthographic) orthCamera = camera;
  }
}

void OrthographicSpatialAudio::OnUpdate() {
  if (!audioSource || !orthCamera) return;
  const float distance = glm::distance(orthCamera->Owner()->Position(), Owner()->Position());
  // With a maximum of 10, distance 4 gives 0.6. Testing first also avoids dividing by a zero
  // maximum.
  audioSource->volume = distance >= maxDistance ? 0 : 1 - distance / maxDistance;
}
