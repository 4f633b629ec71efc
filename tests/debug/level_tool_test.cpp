// The level tool plays the chosen level with the chosen upgrades on a store of its own: the player's save and
// downloads are as they were when it began, after it played and saved and after it is left.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "app/g.h"
#include "app/main.h"
#include "app/parameter.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_util.h"
#include "data/save/save_data_manager.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/scenes/level_tool.h"
#include "drive/driven_game.h"
#include "drive/start_at.h"
#include "engine/core/json.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "simulation/level/level_data_storage.h"
#include "support/engine_test.h"

namespace {

constexpr int kPlayerLevel = 140;
constexpr int kToolLevel = 25;
constexpr float kPastAnAutosave = 25;

std::map<std::string, uintmax_t> FilesIn(const std::filesystem::path& folder) {
  std::map<std::string, uintmax_t> files;
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().string()] = entry.file_size();
  return files;
}

// The first upgrade group of the level's own spa, and the level it is forced to.
struct ForcedGroup {
  StationType station{};
  StationTaskType task{};
  int32_t group = 0;
};

std::optional<ForcedGroup> AGroupAt(int location) {
  for (const StationUpgrade& station : G::userData->Progress.StationUpgrades)
    for (const TaskUpgrade& task : station.Upgrades)
      for (const GroupData& group : task.Groups)
        if (group.LocationId == location) return ForcedGroup{station.Type, task.Type, group.GroupId};
  return std::nullopt;
}

int LevelOf(const ForcedGroup& forced, int location) {
  for (const StationUpgrade& station : G::userData->Progress.StationUpgrades)
    for (const TaskUpgrade& task : station.Upgrades)
      for (const GroupData& group : task.Groups)
        if (station.Type == forced.station && task.Type == forced.task && group.GroupId == forced.group &&
            group.LocationId == location)
          return group.Level;
  return -1;
}

int RaisedGroups() {
  int raised = 0;
  for (const StationUpgrade& station : G::userData->Progress.StationUpgrades)
    for (const TaskUpgrade& task : station.Upgrades)
      for (const GroupData& group : task.Groups) raised += group.Level > 0;
  return raised;
}

class LevelToolTest : public EngineTest {
 protected:
  LevelToolTest() {
    const auto settings = tempFolder / "settings.json";
    std::ofstream(settings) << R"({"debug": {"tools": true}})";
    game.emplace(Game::Options{.dataFolder = tempFolder / "data", .settingsFile = settings});
    StartAt(*game, kPlayerLevel);
  }
  std::optional<DrivenGame> game;
};

TEST_F(LevelToolTest, PlaysTheChosenLevelWithItsUpgradesAndLeavesThePlayersSaveAndDownloadsAlone) {
  LevelTool& tool = *G::main->debugHandler->Tool();
  G::Save(false);
  const std::string savedBefore = Zoq::Save()->GetString(Parameter::USERDATA_KEY);
  const auto downloadsBefore = FilesIn(AssetUtil::GetRootBundlePath());
  ASSERT_FALSE(downloadsBefore.empty());

  const int location = G::sagaMapService->ConvertToLevelInfoData(kToolLevel - 1).Location;
  const auto forced = AGroupAt(location);
  ASSERT_TRUE(forced);
  const std::string upgrade =
      fmt::format("{}:{}:{}:2", EnumName(forced->station), EnumName(forced->task), forced->group);
  ASSERT_TRUE(Zoq::Debug()->EndLocalInput("LEVEL TOOL", "Target Level", std::to_string(kToolLevel)));
  ASSERT_TRUE(Zoq::Debug()->EndLocalInput("LEVEL TOOL", "Station Upgrades", upgrade));
  EXPECT_FALSE(tool.ReadUpgrades("Massage:NoSuchTask:1:3"));
  EXPECT_EQ(tool.UpgradesText(), upgrade);
  ASSERT_TRUE(Zoq::Debug()->RunButton("DEBUGPlayLevelTool"));
  ASSERT_TRUE(StepUntil([] { return G::sceneLoader->StageType == StageType::Level && !G::sceneLoader->IsLoading; }));
  EXPECT_EQ(G::levelDataStorage->LevelInfo.Location, location);
  EXPECT_EQ(G::sagaMapService->ConvertToLevelIndex(G::levelDataStorage->LevelInfo), kToolLevel - 1);
  EXPECT_EQ(LevelOf(*forced, location), 2);
  EXPECT_EQ(RaisedGroups(), 1);

  game->Wait(kPastAnAutosave);
  EXPECT_TRUE(std::filesystem::exists(Platform::DataFolder() / LevelTool::kFolderName / "preferences.db"));
  // Leaving starts the game again on the player's store: as it asks for the new start, that store holds the save as
  // it was, and the new start plays the player's progress.
  std::string savedAtLeaving;
  Application::RestartRequested().Add(
      [&savedAtLeaving] { savedAtLeaving = Zoq::Save()->GetString(Parameter::USERDATA_KEY); });
  ASSERT_TRUE(Zoq::Debug()->RunButton("DEBUGLeaveLevelTool"));
  ASSERT_TRUE(StepUntil([&savedAtLeaving] { return !savedAtLeaving.empty(); }));
  game->Step();
  game->WaitUntilReady();
  StepUntil([] { return G::sceneLoader->StageType == StageType::Lobby && !G::sceneLoader->IsLoading; });
  EXPECT_EQ(savedAtLeaving, savedBefore);
  EXPECT_EQ(ToJson(G::userData->Progress), ToJson(FromJson<UserData>(savedBefore)->Progress));
  EXPECT_EQ(G::sceneLoader->StageType, StageType::Lobby);
  // The game's own downloads go on meanwhile; none that was there is gone or changed.
  const auto downloadsAfter = FilesIn(AssetUtil::GetRootBundlePath());
  for (const auto& [file, size] : downloadsBefore) {
    const auto found = downloadsAfter.find(file);
    EXPECT_TRUE(found != downloadsAfter.end() && found->second == size) << file;
  }
  G::Save(false);
  EXPECT_NE(LevelOf(*forced, location), 2);
}

}  // namespace
