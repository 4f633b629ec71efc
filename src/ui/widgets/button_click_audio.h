// Plays a clip of its own when the button on its object is clicked.
#pragma once

#include "engine/scene/component.h"

class AudioClip;

class ButtonClickAudio : public Component {
 private:
  void OnCreated() override;
  void Play();

  Ref<AudioClip> audioClip;
  float volume = 1;
  FIELDS(audioClip, volume)
};
