/*
 * Plays a clip through an OpenAL source while counting its own time, so that a voice without a
 * source still runs its course. The device, its context and a cache of one buffer per clip are
 * shared by all voices. A voice starts out paused, and its first Apply with paused unset begins
 * playback. After that Advance moves the clock and HasEnded tells the owner when to drop the
 * voice.
 */
#include "engine/audio/voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <unordered_map>

#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
int generation = 0;  // Counts openings, since a source's name means nothing to the next one.
std::unordered_map<Ref<AudioClip>, ALuint> buffers;

// A buffer that is still playing refuses, and stays for the next time.
void DropBuffers(bool all) {
  std::erase_if(buffers, [all](const auto& entry) {
    if (!all && entry.first) return false;
    // Clears any earlier error, so that the check below speaks for this deletion alone.
    alGetError();
    alDeleteBuffers(1, &entry.second);
    return all || alGetError() == AL_NO_ERROR;
  });
}

const ResetHook kReset([] { DropBuffers(true); });

ALuint BufferOf(const Ref<AudioClip>& clip) {
  if (const auto found = buffers.find(clip); found != buffers.end()) return found->second;
  // A miss in the cache is the moment to free buffers whose clip is gone.
  DropBuffers(false);
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->Samples().data(),
               static_cast<ALsizei>(clip->Samples().size() * sizeof(int16_t)), clip->SampleRate());
  return buffers[clip] = buffer;
}

}  // namespace

bool Voice::OpenDevice() {
  if (context) return true;
  device = alcOpenDevice(nullptr);
  if (device) context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    Log::Warning("No sound device; playing silently");
    CloseDevice();
    return false;
  }
  ++generation;
  return true;
}

void Voice::CloseDevice() {
  // These buffer names belong to the device being closed and must not be found after another
  // opening.
  buffers.clear();
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(std::exchange(context, nullptr));
  }
  if (device) alcCloseDevice(std::exchange(device, nullptr));
}

void Voice::SuspendDevice(bool suspended) {
  if (device) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

Voice::Voice(Ref<AudioClip> clip, float gainScale) : clip_(std::move(clip)), gainScale_(gainScale) {
  // Without a context source_ stays 0, and the voice merely keeps time.
  if (!context) return;
  deviceGeneration_ = generation;
  alGenSources(1, &source_);
  if (source_) alSourcei(source_, AL_BUFFER, static_cast<ALint>(BufferOf(clip_)));
}

Voice::~Voice() {
  if (IsHeard()) alDeleteSources(1, &source_);
}

// A source from an earlier opening may share its number with a new one, so the generation has to
// match before the name is used or deleted.
bool Voice::IsHeard() const { return source_ && context && deviceGeneration_ == generation; }

void Voice::Apply(const Settings& settings) {
  const bool wasPaused = std::exchange(settings_, settings).paused;
  if (!IsHeard()) return;
  alSourcef(source_, AL_GAIN, std::max(settings.gain * gainScale_, 0.0f));
  // A negative pitch plays forwards at the same speed, here and in the clock of Advance.
  alSourcef(source_, AL_PITCH, std::abs(settings.pitch));
  alSourcei(source_, AL_LOOPING, settings.loop);
  // Acts on a change alone, since playing a source again would restart it. The HasEnded check
  // keeps a finished sound from starting over when a pause is lifted.
  if (settings.paused != wasPaused && !HasEnded()) (settings.paused ? alSourcePause : alSourcePlay)(source_);
}

void Voice::Advance(float seconds) {
  if (settings_.paused) return;
  time_ += seconds * std::abs(settings_.pitch);
  // In a loop of 2 seconds, 2.1 wraps to 0.1. An empty clip is left out because fmod by zero
  // yields NaN.
  if (settings_.loop && clip_->Length() > 0) time_ = std::fmod(time_, clip_->Length());
}

bool Voice::HasEnded() const {
  // Unheard, the clock decides, and a loop never ends. Heard, the source's own state decides; one
  // not yet started is in its initial state, not stopped, so it does not count as ended.
  if (!IsHeard()) return !settings_.loop && time_ >= clip_->Length();
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}
