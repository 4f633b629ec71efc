/*
 * Checks WAV parsing, lazy loading from a bundle, source playback and mixer gain, with one tiny
 * generated clip as the sound throughout. Playback is advanced by stepping seconds, so the
 * expected positions follow from clip length, pitch and time stepped.
 */
#include "engine/audio/audio_source.h"
#include "engine/content/bundle.h"
#include "engine/core/log.h"
#include "support/engine_test.h"

namespace {

using AudioTest = EngineTest;

// One second, mono, at 100 samples a second.
std::string Wav() {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes; a plain literal would end at the first one. The 200 data
  // bytes are 100 samples of 16 bits, and the RIFF size 0xEC is 236, 36 header bytes plus those
  // 200.
  return "RIFF\xEC\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x64\0\0\0\xC8\0\0\0\2\0\x10\0data\xC8\0\0\0"s + std::string(200, 1);
}

TEST_F(AudioTest, ReadsAWavAndRefusesOneCutAnywhere) {
  EXPECT_EQ(AudioClip::FromWav(Wav())->Length(), 1);
  for (size_t size = 0; size < Wav().size(); ++size) EXPECT_ANY_THROW(AudioClip::FromWav(Wav().substr(0, size)));
}

// The start loads every sound of the game, so a bundle's sound reads its entry only once it is first measured or
// played.
TEST_F(AudioTest, ABundledSoundReadsItsEntryWhenFirstNeededAndADamagedOneIsSilent) {
  // Forty bytes end right after the "data" tag, before that chunk's size.
  const Ref<Bundle> bundle = Bundle::FromEntries({{"AudioClip/whole", Wav()}, {"AudioClip/cut", Wav().substr(0, 40)}});
  const auto whole = bundle->Load<AudioClip>("whole"), cut = bundle->Load<AudioClip>("cut");
  ASSERT_TRUE(whole && cut);
  EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
  EXPECT_EQ(whole->Length(), 1);
  EXPECT_EQ(whole->Samples().size(), 100u);
  EXPECT_EQ(cut->Length(), 0);
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot load cut")));
  EXPECT_EQ(cut->Length(), 0);  // and logged once
  EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

TEST_F(AudioTest, ASilentSourceKeepsRealTime) {
  Frame::SetTimeScale(0);
  const auto source = Spawn("<AudioSource pitch='2'/>")->GetComponent<AudioSource>();
  source->clip = AudioClip::FromWav(Wav());
  source->Play();
  // At pitch 2, 0.25 seconds move the clip by 0.5, although the time scale is 0; the paused second
  // adds nothing.
  StepSeconds(0.25f);
  source->Pause();
  StepSeconds(1);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.5f, 0.01f);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  // 0.3 seconds at pitch 2 cover 0.6, more than the 0.5 left.
  StepSeconds(0.3f);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  source->Play();
  StepSeconds(3);
  EXPECT_TRUE(source->IsPlaying());
  source->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ASourceOutlivesTheDevice) {
  // A device that plays to nowhere, on a machine without sound as on one with it.
  const EnvironmentVariable silentDevice("ALSOFT_DRIVERS", "null");
  ASSERT_TRUE(AudioMixer::OpenDevice());
  const auto source = Spawn("<AudioSource/>")->GetComponent<AudioSource>();
  source->PlayOneShot(AudioClip::FromWav(Wav()));
  EXPECT_TRUE(source->IsPlaying());
  AudioMixer::CloseDevice();
  // Just past the clip's one second, so the source must finish with no device.
  StepSeconds(1.1f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, TheGroupsHaveTheirOwnDecibels) {
  AudioMixer::SetFloat("MusicVolume", -80);
  AudioMixer::SetFloat("SoundEffectsVolume", -20);
  // Exactly 0, though -80 decibels would compute to 0.0001; -20 gives 10^(-20/20) = 0.1.
  EXPECT_EQ(AudioMixer::Gain(MixerGroup::Music), 0);
  EXPECT_FLOAT_EQ(AudioMixer::Gain(MixerGroup::SoundEffects), 0.1f);
}

}  // namespace
