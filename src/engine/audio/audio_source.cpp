/*
 * Drives one main voice and a list of one-shot voices from the component's public fields. A hook
 * in LateUpdate calls Advance on the listed sources, which pushes the current settings into the
 * voices, moves them on by real time and drops those that have ended. Changes to volume, pitch or
 * mute thus reach sounds already playing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/voice.h"
#include "engine/core/class_registry.h"
#include "engine/scene/active_list.h"

REGISTER_CLASS(AudioSource, Component);

namespace {

ActiveList<AudioSource> sources;
const FrameHook kHook(FramePhase::LateUpdate,
                      [] { sources.ForEach([](AudioSource& source) { source.Advance(Frame::RealDeltaTime()); }); });

}  // namespace

// Defined here, like the destructor, because the header only declares Voice and unique_ptr needs
// the whole type.
AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

// Replaces the main voice, or just drops it when there is no clip or the source is inactive.
// One-shots go on, and paused ones resume. Advance(0) starts the sound now rather than at the next
// LateUpdate.
void AudioSource::Play() {
  paused_ = false;
  main_ = clip && IsActiveAndEnabled() ? std::make_unique<Voice>(clip, 1) : nullptr;
  Advance(0);
}

void AudioSource::PlayOneShot(Ref<AudioClip> sound, float volumeScale) {
  if (!sound || !IsActiveAndEnabled()) return;
  // On a paused source the new voice stays silent until UnPause or Play.
  Sync(*oneShots_.emplace_back(std::make_unique<Voice>(sound, volumeScale)), false);
}

void AudioSource::Stop() {
  main_.reset();
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  // Pausing an idle source does nothing, and pausing twice keeps the pause, though IsPlaying is
  // false by then.
  paused_ = IsPlaying() || paused_;
  Advance(0);
}

void AudioSource::UnPause() {
  paused_ = false;
  Advance(0);
}

bool AudioSource::IsPlaying() const { return !paused_ && (main_ || !oneShots_.empty()); }

float AudioSource::Time() const { return main_ ? main_->Time() : 0; }

void AudioSource::Advance(float seconds) {
  const auto playsOut = [&](Voice& voice, bool loops) {
    Sync(voice, loops);
    voice.Advance(seconds);
    return voice.HasEnded();
  };
  if (main_ && playsOut(*main_, loop)) main_.reset();
  std::erase_if(oneShots_, [&](const auto& voice) { return playsOut(*voice, false); });
}

void AudioSource::Sync(Voice& voice, bool loops) const {
  voice.Apply({mute ? 0 : volume * AudioMixer::Gain(group), pitch, loops, paused_});
}

void AudioSource::OnEnabled() {
  sources.Add(this);
  if (playOnEnable) Play();
}

void AudioSource::OnDisabled() { Stop(); }
