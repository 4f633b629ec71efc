/*
 * Checks sound on two levels: a player that spawns AudioSource components under its own scene
 * object, and a manager that caches clips under string keys and fades music. The tests listen to
 * nothing: they step frames and then read clip names, volumes and the number of sources. Both
 * fixtures set up in their constructors, so a test body starts with its clips at hand.
 */
#include "app/g.h"
#include "assets/asset_manager.h"
#include "assets/asset_util.h"
#include "data/save/user_data.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/bundle.h"
#include "framework/app_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/game_settings.h"
#include "framework/audio/settings_service.h"
#include "framework/zoq.h"
#include "support/engine_test.h"

namespace {

class GameAudio : public EngineTest {
 protected:
  // The player already exists here, because default member initialisers run before the
  // constructor's body.
  GameAudio() {
    G::userData = std::make_shared<UserData>();
    G::settingsService = std::make_shared<SettingsService>();
    G::gameSettings = player->Owner()->AddComponent<GameSettings>();
    G::asset = std::make_shared<AssetManager>();
    AssetUtil::Init(true);
    G::asset->LoadBundle("audio");
    for (int sound = 0; sound < ToInt(AudioType::AudioType_Count); ++sound)
      G::asset->LoadAudioAsync("audio", AudioType{sound});
    // The loads are asynchronous, so without this wait a test could ask for a clip that has not
    // arrived.
    Await(G::asset->WaitForLoads());
  }

  std::vector<Ref<AudioSource>> Sources() const { return player->Owner()->GetComponentsInChildren<AudioSource>(); }

  const Ref<AudioPlayer> player = SceneObject::Create("Audio")->AddComponent<AudioPlayer>();
};

TEST_F(GameAudio, ACheckoutChainClimbsOneSetAndItsSourcesGoEvenWhilePaused) {
  player->PlayCashRegisterAudio(0);
  EXPECT_TRUE(Sources().empty());

  // Until a pool has been rolled a register sound makes no source, as the empty list above shows.
  player->ReRollCashRegisterAudioPool();
  player->PlayCashRegisterAudio(0);
  player->PlayCashRegisterAudio(9);
  // The name at step 0 ends in 1 and the name at step 9 in 4. Swapping that last character must
  // give the second name exactly, which proves that both come from one set.
  std::string first = Sources().at(0)->clip->name;
  EXPECT_EQ(std::exchange(first.back(), '4'), '1');
  EXPECT_EQ(Sources().at(1)->clip->name, first);

  Frame::SetTimeScale(0);
  EXPECT_TRUE(StepUntil([&] { return Sources().empty(); }, 5));
}

TEST_F(GameAudio, ALoopPlaysOnceForEachKeyAndComesBackAsTheSwitchesSay) {
  player->PlayLooping(AudioType::tick_tock, 7);
  player->PlayLooping(AudioType::tick_tock, 7);
  player->PauseAudio();
  // Switched while the loop is paused: it must come back as a live source at volume 0, not vanish.
  G::gameSettings->ToggleSound();
  player->ResumeAudio();
  ASSERT_EQ(Sources().size(), 1u);
  EXPECT_TRUE(player->IsLooping(7));
  EXPECT_EQ(Sources()[0]->volume, 0);
  EXPECT_FLOAT_EQ(*AudioMixer::GetFloat("SoundEffectsVolume"), -80);

  player->StopLooping(7);
  StepFrames();
  EXPECT_TRUE(Sources().empty());
}

class FrameworkAudio : public EngineTest {
 protected:
  FrameworkAudio() { audio.Init(AppManager::Instance()); }

  // The smallest sound: a header and one silent sample.
  static inline const std::string kWav{
      "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\2\0\0\0\0\0", 46};
  const Ref<Bundle> clips = Bundle::FromEntries({{"AudioClip/Audio/beep", kWav}});
  AudioManager& audio = *Zoq::Audio();
};

TEST_F(FrameworkAudio, TheEffectPlayedLongestAgoLeavesTheFullCache) {
  for (int i = 0; i < 15; ++i) audio.PlaySFX(std::to_string(i), "beep");
  // Playing 0 again makes it the newest, so 1 is now the oldest of the keys 0 to 14 and gives way
  // to 15.
  audio.PlaySFX("0", "beep");
  audio.PlaySFX("15", "beep");
  EXPECT_TRUE(audio.GetAudioClip("0", GameAudioType::SFX));
  EXPECT_FALSE(audio.GetAudioClip("1", GameAudioType::SFX));
}

TEST_F(FrameworkAudio, MusicFadesOutAndThenInByTenSteps) {
  Await(audio.PlayBGM("calm", "beep", 0.2f));
  const auto music = AppManager::Instance()->Owner()->GetComponentsInChildren<AudioSource>().back();
  // Ten steps of 0.2 seconds make 2 seconds out and 2 seconds in. At 1.9 the new music has not
  // begun, at 2.4 it is still quiet, and at 4.4 it is at full volume.
  StepSeconds(1.9f);
  EXPECT_FALSE(music->IsPlaying());
  StepSeconds(0.5f);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_LT(music->volume, 0.5f);
  StepSeconds(2);
  EXPECT_EQ(music->volume, 1);

  audio.SetAudio(false, GameAudioType::BGM);
  EXPECT_TRUE(music->mute);
  // A second manager stands for the next start and must find the switch as it was stored.
  AudioManager nextRun;
  nextRun.Init(AppManager::Instance());
  EXPECT_FALSE(nextRun.IsAudioEnabled(GameAudioType::BGM));
}

}  // namespace
