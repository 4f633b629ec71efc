/*
 * Plays one chosen saga level under chosen station upgrades while the player's own progress is set
 * aside. FirstLoad writes and copies the save record, moves saving to a separate store, forces the
 * upgrades into the shared G::userData and loads the level; Leave puts the record and the store
 * back and restarts the game. The running flag ties the two together: a repeated FirstLoad just
 * loads again, and Leave without a FirstLoad does nothing. ReadUpgrades and UpgradesText turn the
 * upgrade list from text and back.
 */
#include "debug/scenes/level_tool.h"

#include <charconv>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "engine/core/text.h"
#include "meta/saga/saga_map_service.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/storage/preferences.h"
#include "simulation/level/level_data_storage.h"

namespace {

constexpr const char* kStoreName = "preferences.db";

std::filesystem::path ToolFolder() { return Platform::DataFolder() / LevelTool::kFolderName; }

template <class E>
std::optional<E> ReadEnum(std::string_view text) {
  return ParseEnum<E>(Trim(text));
}

// Takes a whole decimal number that fits 32 bits and nothing else: " 3 " gives 3, while "3x", "+3"
// and blank text give no value.
std::optional<int32_t> ReadInt(std::string_view text) {
  text = Trim(text);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

bool LevelTool::ReadUpgrades(const std::string& text) {
  // Entries gather in a local list, so a bad one late in the text cannot leave the member half
  // replaced.
  std::vector<DebugStationUpgrade> read;
  for (const std::string& entry : Split(text, ';')) {
    // A trailing semicolon leaves a blank entry, which is no error.
    if (Trim(entry).empty()) continue;
    const std::vector<std::string> parts = Split(entry, ':');
    if (parts.size() != 4) return false;
    const auto station = ReadEnum<StationType>(parts[0]);
    const auto task = ReadEnum<StationTaskType>(parts[1]);
    const auto group = ReadInt(parts[2]);
    const auto level = ReadInt(parts[3]);
    if (!station || !task || !group || !level) return false;
    read.push_back({*station, *task, *group, *level});
  }
  debugStationUpgrades = std::move(read);
  return true;
}

std::string LevelTool::UpgradesText() const {
  std::string text;
  for (const DebugStationUpgrade& upgrade : debugStationUpgrades)
    text += fmt::format("{}{}:{}:{}:{}", text.empty() ? "" : "; ", EnumName(upgrade.stationType),
                        EnumName(upgrade.taskType), upgrade.groupIndex, upgrade.level);
  return text;
}

// Every saga upgrade at nothing; the listed ones of the level's own spa at their levels, later ones winning. A
// station type that the save has no record for is passed over.
void LevelTool::ForceUpgrades(int location) {
  std::vector<StationUpgrade>& stations = G::userData->Progress.StationUpgrades;
  for (StationUpgrade& station : stations)
    for (TaskUpgrade& task : station.Upgrades)
      for (GroupData& group : task.Groups) group.Level = 0;
  for (const DebugStationUpgrade& forced : debugStationUpgrades) {
    // The station type's number is its place in the saved list.
    const auto index = static_cast<size_t>(ToInt(forced.stationType));
    if (index >= stations.size()) continue;
    for (TaskUpgrade& task : stations[index].Upgrades) {
      if (task.Type != forced.taskType) continue;
      for (GroupData& group : task.Groups)
        if (group.LocationId == location && group.GroupId == forced.groupIndex) group.Level = forced.level;
    }
  }
}

Task<void> LevelTool::FirstLoad() {
  // The backup is taken on the first call alone; taken again, it would hold the forced upgrades
  // instead of the player's. The save comes before the store is switched, so that it lands in the
  // player's store.
  if (!running) {
    G::Save(false);
    playerRecord = *G::userData;
    std::error_code ignored;
    std::filesystem::create_directories(ToolFolder(), ignored);
    Preferences::Open(ToolFolder() / kStoreName);
    running = true;
  }
  // The targets count from 1 and the map from 0: target level 1, sublevel 1 becomes level 0,
  // SubLevel 0.
  LevelInfoData levelInfo = G::sagaMapService->ConvertToLevelInfoData(targetLevel - 1);
  ForceUpgrades(levelInfo.Location);
  levelInfo.SubLevel = targetSublevel - 1;
  G::levelDataStorage = std::make_shared<LevelDataStorage>(levelInfo, G::sagaMapService->ConvertToLevelIndex(levelInfo),
                                                           nullptr, debuffActive);
  G::sagaMapService->SetLastLevelInfo(levelInfo);
  co_await G::sceneLoader->LoadLevel(levelInfo, false);
}

// A level that is still loading reads the save record across frames, so the player's record comes back only once
// the loading has ended.
Task<void> LevelTool::Leave() {
  // The flag drops before the first wait, so a second call made meanwhile returns at once.
  if (!std::exchange(running, false)) co_return;
  while (G::sceneLoader->IsLoading) co_await NextFrame();
  *G::userData = playerRecord;
  Preferences::Open(Platform::DataFolder() / kStoreName);
  Application::RestartRequested()();
}
