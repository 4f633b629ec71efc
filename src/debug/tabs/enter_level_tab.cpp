// The tab that enters any level and rewrites saga progress as if every level before a chosen one had been won, with
// the chests, spas and maps that those wins would have claimed, and the lobby rebuilt on it.
#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_type.h"
#include "data/db/db_service.h"
#include "data/db/db_wrapper.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/tabs/debug_tab_text.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "meta/upgrades/upgrade_window.h"
#include "simulation/level/location_sequence_data.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

const std::string kTab = "ENTER LEVEL";
constexpr uint8_t kSubLevelsPerLevel = 3;
// Claims follow from key counts; a bound keeps a broken table from looping.
constexpr int kMaxClaims = 100;
// Below this the first levels' tutorials would stand in the way of the chosen one.
constexpr int kFirstPlayableLevel = 7;

// The sub-level whose win gives the level's saga key, counted from 1; 0 when none does.
int KeySubLevel(LevelInfoData position, const UpperLevelData& subLevels) {
  for (size_t i = 0; i < subLevels.SubLevels.size(); ++i) {
    position.SubLevel = static_cast<int32_t>(i);
    if (G::dbService->GetLevelDBFrom(position)->reward.type == CurrencyType::SagaKey) return static_cast<int>(i) + 1;
  }
  return 0;
}

LevelInfoData ChosenLevel(int level, int subLevel) {
  LevelInfoData info = G::sagaMapService->ConvertToLevelInfoData(level - 1);
  info.SubLevel = subLevel - 1;
  return info;
}

}  // namespace

void DebugHandler::InitEnterLevel() {
  DebugManager* debug = Zoq::Debug();
  NumberInput("Level", "DEBUGLevelToEnter", DEBUGLevelToEnter, kTab);
  NumberInput("Sub Level", "DEBUGSubLevelToEnter", DEBUGSubLevelToEnter, kTab);
  debug->AddButton(
      "Enter", "DEBUGEnterLevel",
      [this] {
        const LevelInfoData info = ChosenLevel(DEBUGLevelToEnter, DEBUGSubLevelToEnter);
        if (G::sagaMapService->GetMaxTotalUnlockedLevel() < kFirstPlayableLevel)
          FinishLevelUntil(std::to_string(kFirstPlayableLevel), "0", false);
        G::upgradeService->SetLevelDynamicTarget(info);
        G::sagaMapService->SetLastLevelInfo(info);
        Detach(G::sceneLoader->LoadLevel(info, false));
      },
      kTab);
  debug->AddButton(
      "Upgrade Menu", "DEBUGUpgradeMenu",
      [this] {
        const LevelInfoData info = ChosenLevel(DEBUGLevelToEnter, DEBUGSubLevelToEnter);
        FinishLevelUntil(std::to_string(DEBUGLevelToEnter - 1), std::to_string(DEBUGSubLevelToEnter - 1), false);
        G::sagaMapService->SetLastLevelInfo(info);
        Detach(DEBUGOpenUpgradeMenu(info.Location));
      },
      kTab);
  debug->AddButton(
      "Reset Upgrade", "DEBUGResetUpgrade",
      [] {
        for (StationUpgrade& station : G::userData->Progress.StationUpgrades)
          for (TaskUpgrade& task : station.Upgrades) {
            for (GroupData& group : task.Groups) group.Level = 0;
            for (GroupData& group : task.TLSGroups) group.Level = 0;
          }
      },
      kTab);
}

// A level past the saga's last is refused: its progress has no place in the save.
void DebugHandler::ProgressLevels(int level, uint8_t subLevel, bool completeAllSubLevel) {
  ::Progress& progress = G::userData->Progress;
  if (level < 1 || subLevel > kSubLevelsPerLevel || static_cast<size_t>(level) > progress.Levels.size()) return;
  SagaMapService& saga = *G::sagaMapService;
  std::ranges::fill(progress.Levels, 0);
  progress.SagaBoxClaimedId = 0;
  progress.SageUnlockedMapId = 1;
  progress.SagaChestClaimedId = 0;
  progress.SageLocationClaimedId = 1;

  const size_t won = static_cast<size_t>(level - 1);
  LevelInfoData position{};
  for (size_t j = 0; j < won; ++j) {
    const UpperLevelData* subLevels = G::locationSequenceData->GetSubLevels(position);
    if (!subLevels || subLevels->SubLevels.empty()) continue;
    const int key = KeySubLevel(position, *subLevels);
    progress.Levels[j] = completeAllSubLevel ? kSubLevelsPerLevel : static_cast<uint8_t>(std::max(key, 1));
    position.SubLevel = key ? key - 1 : static_cast<int32_t>(subLevels->SubLevels.size()) - 1;
    position = saga.GetNextLevelInfoData(position);
  }
  saga.LastLevelCompleted = position;
  G::userData->SnapshotLastCompletedLevel(position);
  G::userData->justFailedLevel = false;
  progress.Levels[won] = subLevel;

  for (int i = 0;
       i < kMaxClaims && saga.GetCurrentChestKeyAmount() >= saga.GetSagaMapChestTarget(progress.SagaChestClaimedId + 1);
       ++i)
    ++progress.SagaChestClaimedId;
  for (int i = 0; i < kMaxClaims &&
                  saga.GetTotalChestKeysEarned() >= saga.GetLocationCumulativeKeys(progress.SageLocationClaimedId - 1);
       ++i)
    ++progress.SageLocationClaimedId;
  for (const SagaMapDB& map : G::dbService->db->sagaMapDBs)
    if (map.available && map.startSpaId <= progress.SageLocationClaimedId) progress.SageUnlockedMapId = map.map;
  saga.CalculateFocusLevel();
}

void DebugHandler::FinishLevelUntil(const std::string& level, const std::string& subLevel, bool completeAllSubLevel) {
  int32_t levelNumber = 0;
  uint8_t subLevelNumber = 0;
  if (!DebugTabText::ReadNumber(level, levelNumber) || !DebugTabText::ReadNumber(subLevel, subLevelNumber)) return;
  ProgressLevels(levelNumber, subLevelNumber, completeAllSubLevel);
  const int unlockedMap = G::userData->Progress.SageUnlockedMapId;
  lobbyReloadStarted = G::sagaMapService->GetCurrentMapId() != unlockedMap;
  if (lobbyReloadStarted)
    Detach(G::sagaMapHandler->OpenWorldMap(unlockedMap));
  else
    F::SagaMapUpdated(0, 0);
  CollectionBookManager& book = *G::collectionBookManager;
  book.UpdateVIPUnlockProgress(VIPUnlockType::ReachLevel, G::sagaMapService->GetMaxTotalUnlockedLevel(), true);
  book.UpdateVIPUnlockProgress(VIPUnlockType::ReachSpa, G::userData->Progress.SageLocationClaimedId, true);
  book.UpdateVIPUnlockProgress(VIPUnlockType::WinLevel, levelNumber, true);
}

Task<void> DebugHandler::DEBUGOpenUpgradeMenu(int location) {
  const auto window = G::uiRoot->UpgradeUi.GetWindow();
  co_await window->SetUp(location, UpgradeTab::Stations, OpenedFrom::Level);
  Detach(window->Show());
}

// The lobby and its map are built again on the rewritten progress; input waits meanwhile. The map's views, once
// reset, come back only with a reload of the lobby, which also runs its queue again: hiding and showing the windows
// alone would leave the map empty.
Task<void> DebugHandler::RefreshLobby() {
  F::BlockInput(true, false, "RefreshLobby");
  co_await G::lobbyUI->Hide(true, false);
  co_await G::sceneLoader->ReloadLobby();
  F::BlockInput(false, false, "RefreshLobby");
}
