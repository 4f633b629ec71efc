#include "ui/results/level_finished_window_factory.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/graphics/texture_atlas.h"
#include "simulation/level/level_progress.h"
#include "ui/results/level_finished_window.h"

REGISTER_CLASS(LevelFinishedWindowFactory, Component);

void LevelFinishedWindowFactory::OnLevelEnded(LevelInfoData levelInfo, bool levelPassed, int starsToShow,
                                              const Rewards& rewards, const Rewards& otherRewards,
                                              std::shared_ptr<LevelProgress> progress, int64_t spaPoints,
                                              int64_t spaRushPoints) {
  // The level's progress is still to be saved, whatever becomes of its window.
  try {
    ReplaceWindow(levelPassed);
    window->OnLevelEnded({levelInfo, levelPassed, rewards, otherRewards, spaPoints, spaRushPoints, starsToShow});
  } catch (const std::exception& error) {
    Log::Error("The result window failed: {}", error.what());
  }
}

void LevelFinishedWindowFactory::OnTLSLevelEnded(int level, bool levelPassed, int starsToShow, const Rewards& rewards,
                                                 const Rewards& otherRewards, std::shared_ptr<LevelProgress> progress) {
  ReplaceWindow(levelPassed);
  window->OnTLSLevelEnded(levelPassed, rewards, otherRewards);
}

// The result is over once a level or the lobby loads. Kept, its window would still hear of currencies and retries
// meant for a level that has gone, and hold its whole tree until another level ends.
void LevelFinishedWindowFactory::HideLiveWindow() {
  DropPrepared();
  if (const auto ended = std::exchange(window, nullptr)) Detach(HideThenDestroy(ended));
}

Task<> LevelFinishedWindowFactory::HideThenDestroy(Ref<LevelFinishedWindow> ended) {
  Detach(ended->HidePopup());
  co_await Until([ended] { return !ended || !ended->Owner()->ActiveSelf(); });
  Destroy(ended->Owner());
}

// The window on show last goes before the new one is had, whether that was made during the act or is made now.
void LevelFinishedWindowFactory::ReplaceWindow(bool levelPassed) {
  if (window) Destroy(window->Owner());
  const bool ready = prepared && preparedPassed == levelPassed;
  window = ready ? std::exchange(prepared, nullptr) : nullptr;
  DropPrepared();
  if (window) {
    window->Owner()->SetActive(true);
    return;
  }
  window =
      G::asset->GetClonePrefab<LevelFinishedWindow>(levelPassed ? victoryTemplate : defeatTemplate, Owner(), "prefab");
}

// Not in the frame of the end itself, which has the level's own ending to do.
void LevelFinishedWindowFactory::PrepareWindow(bool levelPassed) {
  DropPrepared();
  Detach(PrepareNextFrame(levelPassed, ends));
}

Task<> LevelFinishedWindowFactory::PrepareNextFrame(bool levelPassed, int forEnd) {
  co_await NextFrame(DestroyToken());
  if (forEnd != ends) co_return;
  const auto clone =
      G::asset->GetClonePrefab<LevelFinishedWindow>(levelPassed ? victoryTemplate : defeatTemplate, Owner(), "prefab");
  if (!clone) co_return;
  clone->Owner()->SetActive(false);
  prepared = clone;
  preparedPassed = levelPassed;
  // The window's pictures are made in the frame that shows it; an empty page of the atlas for them is made in a frame
  // of the act, as its making takes longer than a frame.
  co_await NextFrame(DestroyToken());
  if (forEnd == ends) TextureAtlas::PrepareSparePage();
}

void LevelFinishedWindowFactory::DropPrepared() {
  ++ends;
  if (const auto unused = std::exchange(prepared, nullptr)) Destroy(unused->Owner());
}

void LevelFinishedWindowFactory::BuildTemplates() const {
  for (const std::string& name : {victoryTemplate, defeatTemplate}) G::asset->GetOriginalPrefab(name, "prefab");
}
