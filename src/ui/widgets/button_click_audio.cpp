#include "ui/widgets/button_click_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/class_registry.h"
#include "engine/ui/button.h"

REGISTER_CLASS(ButtonClickAudio, Component);

void ButtonClickAudio::OnCreated() {
  if (const auto button = GetComponent<Button>()) button->onClick.Add(this, &ButtonClickAudio::Play);
}

// On an object of its own, so that the sound goes on when the click closes the window.
void ButtonClickAudio::Play() {
  const auto source = SceneObject::Create("Temp Audio Source")->AddComponent<AudioSource>();
  source->clip = audioClip;
  source->volume = volume;
  source->group = MixerGroup::SoundEffects;
  source->Play();
  Destroy(source->Owner(), audioClip->Length());
}
