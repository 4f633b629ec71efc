#include "presentation/scene/play_sound.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"

REGISTER_CLASS(SoundCue, Component);
REGISTER_CLASS(PlaySoundOnEnable, SoundCue);
REGISTER_CLASS(PlaySoundOnDisable, SoundCue);

// The source has an object of its own, so that the sound outlasts this one.
void SoundCue::Play() const {
  if (!audioClip) return;
  const auto speaker = SceneObject::Create("Temp Audio Source");
  const auto source = speaker->AddComponent<AudioSource>();
  source->clip = audioClip;
  source->volume = volume;
  source->Play();
  Destroy(speaker, audioClip->Length());
}
