// Components that play a sound, apart from the game's audio player, when their object is shown or hidden.
#pragma once

#include "engine/scene/component.h"

class AudioClip;

class SoundCue : public Component {
 protected:
  void Play() const;

 private:
  Ref<AudioClip> audioClip;
  float volume = 1;
  FIELDS(audioClip, volume)
};

class PlaySoundOnEnable : public SoundCue {
  void OnEnabled() override { Play(); }
};

class PlaySoundOnDisable : public SoundCue {
  void OnDisabled() override { Play(); }
};
