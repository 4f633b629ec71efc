/*
 * Turns sound types, keys or clips into audio sources on the player's own object. A one-shot gets
 * a source that is destroyed when its clip has run out, while a loop's source stays in a map under
 * the caller's hash until StopLooping removes it. Lobby and level music each have a fixed source
 * whose clip is swapped. AudioType_Count stands for no sound throughout, and ends as a null clip
 * that the play methods ignore.
 */
#include "framework/audio/audio_player.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/save/user_data.h"
#include "engine/audio/audio_source.h"
#include "engine/core/class_registry.h"
#include "framework/audio/game_settings.h"
#include "framework/util/list_extensions.h"
#include "simulation/stations/station_type.h"

REGISTER_CLASS(AudioPlayer, Component);

namespace {

using enum AudioType;
using enum StationType;

const std::vector audioStationComplete{service_finished_alert_01, service_finished_alert_02, service_finished_alert_03,
                                       service_finished_alert_04, service_finished_alert_05};

// Each row is one set, its sounds in the order in which a growing combo plays them.
const std::vector<std::vector<AudioType>> cashRegisterComplete{
    {SFX_cash_register_01_1, SFX_cash_register_01_2, SFX_cash_register_01_3, SFX_cash_register_01_4},
    {SFX_cash_register_02_1, SFX_cash_register_02_2, SFX_cash_register_02_3, SFX_cash_register_02_4},
    {SFX_cash_register_03_1, SFX_cash_register_03_2, SFX_cash_register_03_3, SFX_cash_register_03_4},
    {SFX_cash_register_04_1, SFX_cash_register_04_2, SFX_cash_register_04_3, SFX_cash_register_04_4},
};

// A station has a completion sound only if it is listed here; any other finishes in silence.
const std::set kTreatmentStations{Facial,
                                  HairCut,
                                  Massage,
                                  HairWash,
                                  DeepCleansing,
                                  HeadMassage,
                                  PediMani,
                                  Eyebrow,
                                  ThermalTreatment,
                                  HotTub,
                                  BodyScrub,
                                  BlueLight,
                                  HairTreatment,
                                  BodyWrap,
                                  VinoBath,
                                  FacialScrub,
                                  Sauna,
                                  ColdWater,
                                  Acupuncture,
                                  HotTowel,
                                  Reflexology,
                                  TropicalFruitFacial,
                                  HeatBath};
const std::set kBrushStations{HairDye, Cream, EssentialOil};
// These all share one pick-up sound. A station in neither this set nor the brush set makes none.
const std::set kRefreshmentStations{
    Smoothie,       Coffee,          Cookie,       Milk,         Collagen,    Papaya,   PapayaSalad, PapayaJuice,
    HerbalTea,      Spices,          HandFan,      Pastry,       PastryCream, Lemonade, Ice,         GoulashSoup,
    MineralWater,   ProYogurt,       AromaCandle,  Croissant,    Chocolate,   Elixir,   GrapeSoda,   IceCream,
    Salad,          Avocado,         HotChocolate, CinnamonBuns, RedBerries,  HandBalm, Matcha,      CoconutWater,
    PineappleJuice, SeabreezeCandle, StationItemA, StationItemB, StationItemE};

// Zero is kept as a real value: only a negative one, such as the default -1, becomes 1.
float OrOne(float override) { return override >= 0 ? override : 1; }

// The check keeps AudioType_Count, which is no real sound, from reaching the asset lookup.
Ref<AudioClip> ClipOf(AudioType type) { return type == AudioType_Count ? nullptr : G::asset->GetAudio(type); }

void PlayMusic(const Ref<AudioSource>& source, const Ref<AudioClip>& clip) {
  source->clip = clip;
  source->Play();
}

}  // namespace

// Each sound gets a source of its own, so overlapping ones can differ in volume and pitch. The
// mixer group puts them all under the effects switch. The source is returned unstarted, so that
// PlayLooping can set its loop flag first.
Ref<AudioSource> AudioPlayer::AddEffectSource(const Ref<AudioClip>& clip, float overrideVolume, float overridePitch) {
  const auto source = Owner()->AddComponent<AudioSource>();
  source->group = MixerGroup::SoundEffects;
  source->clip = clip;
  source->volume = OrOne(overrideVolume);
  source->pitch = OrOne(overridePitch);
  return source;
}

void AudioPlayer::PlayClip(AudioType type, float overrideVolume, float overridePitch) {
  PlayClip(ClipOf(type), overrideVolume, overridePitch);
}

void AudioPlayer::PlayClip(const std::string& key, float overrideVolume, float overridePitch) {
  PlayClip(G::asset->GetAudio(key), overrideVolume, overridePitch);
}

void AudioPlayer::PlayClip(const Ref<AudioClip>& clip, float overrideVolume, float overridePitch) {
  // At pitch 0 it would neither sound nor ever end.
  if (!clip || overridePitch == 0) return;
  const Ref<AudioSource> source = AddEffectSource(clip, overrideVolume, overridePitch);
  source->Play();
  // Pitch also changes speed: a 2 second clip lasts 1 second at pitch 2 and 4 seconds at pitch
  // 0.5. The divisor is the source's pitch, where the default -1 has already become 1;
  // overridePitch would give a negative time.
  Detach(DestroyAfter(source, clip->Length() / source->pitch));
}

// In real time, as the sound itself runs, also while the level is paused.
Task<> AudioPlayer::DestroyAfter(Ref<AudioSource> source, float seconds) {
  co_await RealDelay(seconds);
  Destroy(source);
}

void AudioPlayer::PlayOneShot(const std::vector<AudioType>& types, float overrideVolume, float overridePitch) {
  // If the pick comes back as AudioType_Count, ClipOf makes it null and nothing plays.
  PlayClip(GetRandom(types, AudioType_Count), overrideVolume, overridePitch);
}

void AudioPlayer::PlayLooping(AudioType type, int hash, float overrideVolume, float overridePitch) {
  if (IsLooping(hash)) return;
  const Ref<AudioClip> clip = ClipOf(type);
  if (!clip) return;
  // An entry that has stopped playing may still be under this hash. Its source is destroyed first,
  // or overwriting the entry would leave that component on the object with nothing pointing to it.
  StopLooping(hash);
  const Ref<AudioSource> source = loopingAudioSources[hash] = AddEffectSource(clip, overrideVolume, overridePitch);
  source->loop = true;
  source->Play();
}

void AudioPlayer::PlayLooping(const std::vector<AudioType>& types, int hash, float overrideVolume,
                              float overridePitch) {
  // The random pick is made before the check for a running loop, so it is simply dropped when one
  // is playing.
  PlayLooping(GetRandom(types, AudioType_Count), hash, overrideVolume, overridePitch);
}

// An entry alone isn't enough: one whose source has stopped counts as not looping, which lets
// PlayLooping start it afresh.
bool AudioPlayer::IsLooping(int hash) const {
  const auto found = loopingAudioSources.find(hash);
  return found != loopingAudioSources.end() && found->second->IsPlaying();
}

void AudioPlayer::StopLooping(int key) {
  // Taking the entry out of the map and destroying its source go together, so no destroyed source
  // stays behind for PauseAudio to visit. An unknown key gives an empty node and does nothing.
  if (const auto entry = loopingAudioSources.extract(key)) Destroy(entry.mapped());
}

// The choice rests on isTls alone. A null bgm passed with it is set as it is, without falling back
// to the default.
void AudioPlayer::SetLobbyBgm(bool isTls, Ref<AudioClip> bgm) { PlayMusic(lobbyBgm, isTls ? bgm : lobbyBgmDefault); }

void AudioPlayer::SetGameplayBgm(bool isTls, Ref<AudioClip> bgm) {
  PlayMusic(gameplayBgm, isTls ? bgm : gameplayBgmDefault);
}

void AudioPlayer::PrepareGameplayBgm(bool isTls, Ref<AudioClip> bgm) const {
  // Must choose as SetGameplayBgm does, or the wrong clip is read ahead. With no clip there is
  // nothing to prepare.
  if (const Ref<AudioClip> music = isTls ? bgm : gameplayBgmDefault) music->Prepare();
}

void AudioPlayer::StopLobbyBgm() { lobbyBgm->Stop(); }

void AudioPlayer::StopGameplayBgm() { gameplayBgm->Stop(); }

// The set stays in use until the next call, so the sounds of one chain belong together.
void AudioPlayer::ReRollCashRegisterAudioPool() { cashRegisterAudioArr = GetRandom(cashRegisterComplete); }

void AudioPlayer::PlayCashRegisterAudio(int combo) {
  // Before the first ReRollCashRegisterAudioPool() the set is empty and checkouts are silent. A
  // combo beyond the end of the set stays on its last sound.
  if (!cashRegisterAudioArr.empty()) PlayClip(GetByIndexOrLast(cashRegisterAudioArr, combo));
}

std::vector<AudioType> AudioPlayer::GetAudioStationComplete(StationType type) {
  return kTreatmentStations.contains(type) ? audioStationComplete : std::vector<AudioType>();
}

AudioType AudioPlayer::GetAudioItemStationCollected(StationType type) {
  if (kBrushStations.contains(type)) return pick_up_brush;
  return kRefreshmentStations.contains(type) ? pick_up_smoothie : AudioType_Count;
}

// One-shots are left to run out. Their removal is timed in real time, so a paused one would be
// destroyed before it had finished.
void AudioPlayer::PauseAudio() {
  if (lobbyBgm) lobbyBgm->Pause();
  if (gameplayBgm) gameplayBgm->Pause();
  for (const auto& [key, source] : loopingAudioSources) source->Pause();
}

// Only the music of the stage on show is heard: the other source is inactive.
void AudioPlayer::ResumeAudio() {
  // Sets the mixer again from the player's switch, so music that is switched off stays unheard
  // though the sources below are started.
  G::gameSettings->SetMusicMixer(G::gameSettings->IsMusicOn());
  if (lobbyBgm) lobbyBgm->Play();
  if (gameplayBgm) gameplayBgm->Play();
  for (const auto& [key, source] : loopingAudioSources) {
    // Takes the saved effects level as it stands now; at 0 the loop carries on unheard.
    source->volume = G::userData->Settings.Effects;
    source->UnPause();
  }
}
