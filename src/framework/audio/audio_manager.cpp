/*
 * Plays named music with a fade between tracks, and short effects from a small cache of clips.
 * Each loaded track keeps a looping source of its own in bgmList, while effects share a pool of
 * sources that grows on demand. Music loading passes its clip through currentBGMClip, from where
 * LoadAudio moves it onto the track's source. A single routine holds the running fade, and Init()
 * must come first because the sources are added to the carrier's object.
 */
#include "framework/audio/audio_manager.h"

#include "assets/asset_bundle_manager.h"
#include "assets/asset_util.h"
#include "data/save/save_data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/content/bundle.h"
#include "framework/coroutine_cache.h"
#include "framework/util/util.h"

namespace {

constexpr std::string_view audioSettingKey = "audioSettingKey";
constexpr int kFadeSteps = 10;

}  // namespace

void AudioManager::Init(Ref<Component> inCarrier) {
  carrier = inCarrier->Owner();
  // Read before the first source is made, since GetAudioSource mutes by this setting.
  setting = Zoq::Save()->GetData<AudioSetting>(audioSettingKey).value_or(AudioSetting());
  // A blank source outside bgmList. Because of it the first PlayBGM also goes through a fade-out,
  // a silent one, before its music starts.
  currentBGM = GetAudioSource(GameAudioType::BGM);
}

bool AudioManager::IsAudioEnabled(GameAudioType type) const {
  return type == GameAudioType::BGM ? setting.BGMEnabled : setting.SFXEnabled;
}

void AudioManager::SetAudio(bool val, GameAudioType type) {
  if (type == GameAudioType::BGM) {
    setting.BGMEnabled = val;
    // Muted, not stopped: the music runs on unheard and returns at the place it has reached by
    // then.
    for (const auto& [name, source] : bgmList) source->mute = !val;
  } else {
    setting.SFXEnabled = val;
    for (const auto& source : sfxList) source->mute = !val;
  }
  SaveSetting();
}

void AudioManager::ToggleAudio() {
  // Flips each switch by itself, so music on with effects off becomes music off with effects on.
  for (const GameAudioType type : EnumValues<GameAudioType>()) SetAudio(!IsAudioEnabled(type), type);
}

void AudioManager::SaveSetting() const { Zoq::Save()->SetData(audioSettingKey, setting); }

// Adds a new component at each call, so the caller has to keep the result.
Ref<AudioSource> AudioManager::GetAudioSource(GameAudioType type) const {
  const auto source = carrier->AddComponent<AudioSource>();
  source->mute = !IsAudioEnabled(type);
  source->loop = type == GameAudioType::BGM;
  return source;
}

Ref<AudioClip> AudioManager::GetAudioClip(const std::string& name, GameAudioType type) const {
  if (type == GameAudioType::SFX) return Util::SafeGet(sfxCache, name);
  const Ref<AudioSource> source = Util::SafeGet(bgmList, name);
  return source ? source->clip : nullptr;
}

Ref<AudioClip> AudioManager::GetAudioClip(const std::string& path) { return Content::Find<AudioClip>("Audio/" + path); }

// The path is taken by value because the coroutine still needs it after the wait. A clip that
// isn't found leaves currentBGMClip null, which LoadAudio checks.
Task<> AudioManager::GetAudioClipAsync(std::string path) {
  co_await NextFrame();
  currentBGMClip = GetAudioClip(path);
}

Task<> AudioManager::GetAudioClipBundleAsync(std::string fileName) {
  // Bundles are looked up in lower case, but the clip inside is asked for by its name as given.
  const std::string bundleName = ToLower(fileName);
  co_await Zoq::Asset()->LoadBundleAsync(bundleName, AssetUtil::FindBundle(bundleName));
  currentBGMClip = Zoq::Asset()->GetAudioClip(bundleName, fileName);
}

Task<> AudioManager::LoadAudio(std::string name, std::string path, GameAudioType type) {
  if (type == GameAudioType::SFX) {
    if (const Ref<AudioClip> clip = GetAudioClip(path)) sfxCache.emplace(name, clip);
    co_return;
  }
  if (name == currentBGMName && bgmList.contains(name)) co_return;
  co_await GetAudioClipAsync(path);
  if (!currentBGMClip) co_return;
  // The source is made only once a clip is there, so a failed load adds no entry and PlayBGM finds
  // nothing to play.
  if (!bgmList.contains(name)) bgmList[name] = GetAudioSource(GameAudioType::BGM);
  bgmList[name]->clip = currentBGMClip;
}

Task<> AudioManager::PlayBGM(std::string name, std::string path, float fadeDuration) {
  if (!bgmList.contains(name)) co_await LoadAudio(name, path, GameAudioType::BGM);
  const Ref<AudioSource> bgm = Util::SafeGet(bgmList, name);
  if (!bgm) co_return;
  currentBGMName = name;
  if (!currentBGM) co_return PlayNewBgm(bgm, fadeDuration);
  // Ends a fade still under way, so that two of them don't set the volume in turn.
  routine.Stop();
  routine = FadeOutBGM(bgm, fadeDuration);
}

void AudioManager::PlayNewBgm(Ref<AudioSource> bgm, float duration) {
  // Only the loading slot lets go of the clip here; the track's source keeps its own reference.
  if (currentBGM) UnloadAudio(currentBGMClip);
  currentBGM = bgm;
  currentBGM->Play();
  routine.Stop();
  routine = FadeInBGM(duration);
}

// Climbs from 0.1 to 1 in steps of 0.1 and waits after each one. A duration of 0.2 therefore makes
// a fade of about 2 seconds.
Routine AudioManager::FadeInBGM(float duration) {
  for (int step = 1; step <= kFadeSteps; ++step) {
    currentBGM->volume = static_cast<float>(step) / kFadeSteps;
    co_await Zoq::Coroutine()->WaitForSeconds(duration);
  }
}

// Goes from 0.9 down to 0, stops the old source, and only then starts the new one, so the two
// tracks never overlap.
Routine AudioManager::FadeOutBGM(Ref<AudioSource> bgm, float duration) {
  for (int step = kFadeSteps - 1; step >= 0; --step) {
    currentBGM->volume = static_cast<float>(step) / kFadeSteps;
    co_await Zoq::Coroutine()->WaitForSeconds(duration);
  }
  currentBGM->Stop();
  PlayNewBgm(bgm, duration);
}

void AudioManager::PauseBGM() {
  if (currentBGM) currentBGM->Pause();
}

void AudioManager::ResumeBGM() {
  if (currentBGM) currentBGM->UnPause();
}

void AudioManager::StopBGM() {
  if (currentBGM) currentBGM->Stop();
}

void AudioManager::PlaySFX(const std::string& name, const std::string& path) {
  if (!sfxCache.contains(name)) {
    const Ref<AudioClip> clip = GetAudioClip(path);
    if (!clip) return;
    // Makes room before the insert: with 15 clips cached, a sixteenth pushes one out.
    if (sfxCache.size() >= SFX_CACHE_COUNT) EvictStalestEffect();
    sfxCache[name] = clip;
  }
  const Ref<AudioSource> source = IdleEffectSource();
  source->clip = sfxCache[name];
  source->Play();
  sfxUseIndex[name] = ++currentSfxindex;
}

// Goes by play count, not time. If A was played 1st and 4th, B 2nd and C 3rd, B has the lowest
// number and leaves. The cache must not be empty, as the iterator found is erased unchecked.
void AudioManager::EvictStalestEffect() {
  const auto lastPlay = [this](const auto& entry) { return Util::SafeGet(sfxUseIndex, entry.first); };
  sfxCache.erase(std::ranges::min_element(sfxCache, {}, lastPlay));
}

// Reuses a source that has fallen silent and adds one only when all are sounding, so the pool
// grows to the largest number of effects heard at once.
Ref<AudioSource> AudioManager::IdleEffectSource() {
  const auto idle = std::ranges::find_if(sfxList, [](const auto& source) { return !source->IsPlaying(); });
  return idle != sfxList.end() ? *idle : sfxList.emplace_back(GetAudioSource(GameAudioType::SFX));
}

bool AudioManager::StopSFX(const std::string& name) {
  const Ref<AudioClip> clip = GetAudioClip(name, GameAudioType::SFX);
  if (!clip) return false;
  for (const auto& source : sfxList) {
    // Compared by clip, so effects cached under different names but sharing one clip stop
    // together.
    if (source->clip == clip) source->Stop();
  }
  return true;
}

void AudioManager::UnloadAll() {
  // First, because a fade left running would go on setting the volume of a destroyed source.
  routine.Stop();
  for (const auto& [name, source] : std::exchange(bgmList, {})) DestroyNow(source.Get());
  for (const auto& source : std::exchange(sfxList, {})) DestroyNow(source.Get());
  sfxCache.clear();
}

// The clip must stay a by-value parameter: callers pass currentBGMClip itself, and through a
// reference it would turn null on the next line, before the cache is searched for it.
void AudioManager::UnloadAudio(Ref<AudioClip> clip) {
  if (currentBGMClip == clip) currentBGMClip = nullptr;
  std::erase_if(sfxCache, [&](const auto& entry) { return entry.second == clip; });
}
