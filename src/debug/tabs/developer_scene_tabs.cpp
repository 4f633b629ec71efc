// The tab that opens the developers' scenes: the level tool with its level and upgrades, and the others beside it.
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/scenes/auto_play_bot.h"
#include "debug/scenes/bundle_validation.h"
#include "debug/scenes/level_tool.h"
#include "debug/tabs/debug_tab_text.h"
#include "framework/zoq.h"

namespace {

const std::string kTab = "LEVEL TOOL", kBundleTab = "VALIDATE BUNDLE", kBotTab = "BOT";

}  // namespace

void DebugHandler::InitDeveloperScenes() {
  DebugManager* debug = Zoq::Debug();
  levelTool = std::make_unique<LevelTool>();
  NumberInput("Target Level", "DEBUGLevelToolLevel", levelTool->targetLevel, kTab);
  NumberInput("Target Sub Level", "DEBUGLevelToolSubLevel", levelTool->targetSublevel, kTab);
  debug->AddInput(
      "Station Upgrades", "DEBUGLevelToolUpgradesInput",
      [this](const std::string& text) {
        if (!levelTool->ReadUpgrades(text)) Log::Warning("The station upgrades do not read: {}", text);
      },
      "DEBUGLevelToolUpgradesValue", [this] { return levelTool->UpgradesText(); }, DebugInputType::Standard, kTab,
      true);
  debug->AddButton(
      "Toggle Debuff", "DEBUGLevelToolToggleDebuff", [this] { levelTool->debuffActive = !levelTool->debuffActive; },
      kTab);
  debug->AddInspector(
      "Debuff", "DEBUGLevelToolDebuff", [this] { return DebugTabText::TrueOrFalse(levelTool->debuffActive); }, kTab);
  debug->AddButton("Play Level Tool", "DEBUGPlayLevelTool", [this] { Detach(levelTool->FirstLoad()); }, kTab);
  debug->AddButton("Leave Level Tool", "DEBUGLeaveLevelTool", [this] { Detach(levelTool->Leave()); }, kTab);
}

void DebugHandler::InitBundleValidation() {
  DebugManager* debug = Zoq::Debug();
  bundleValidation = std::make_unique<BundleValidation>();
  TextInput("Project", "DEBUGBundleCheckProject", bundleValidation->project, kBundleTab, false);
  TextInput("Version", "DEBUGBundleCheckVersion", bundleValidation->version, kBundleTab, false);
  debug->AddDropdown(
      "Environment", "DEBUGBundleCheckEnvironment", [this](int index) { bundleValidation->environment = index; },
      {"dev", "live"}, 0, kBundleTab);
  TextInput("Group", "DEBUGBundleCheckGroup", bundleValidation->group, kBundleTab, false);
  debug->AddButton(
      "Check Bundles", "DEBUGCheckBundles", [this] { Detach(bundleValidation->DownloadAndCheck()); }, kBundleTab);
  debug->AddInspector(
      "Progress", "DEBUGBundleCheckProgress", [this] { return bundleValidation->ProgressText(); }, kBundleTab);
  debug->AddInspector("Files", "DEBUGBundleCheckFiles", [this] { return bundleValidation->RowsText(); }, kBundleTab);
}

void DebugHandler::InitAutoPlayBot() {
  DebugManager* debug = Zoq::Debug();
  autoPlayBot = std::make_unique<AutoPlayBot>();
  debug->AddButton("Start Auto Play Bot", "DEBUGStartAutoPlayBot", [this] { autoPlayBot->Init(); }, kBotTab);
  debug->AddButton("Stop Auto Play Bot", "DEBUGStopAutoPlayBot", [this] { autoPlayBot->StopBot(); }, kBotTab);
  debug->AddInspector(
      "Bot", "DEBUGAutoPlayBotState",
      [this] {
        return fmt::format("{} {}\n{}", autoPlayBot->IsRunning() ? "Running" : "Stopped", autoPlayBot->State(),
                           autoPlayBot->ErrorReport());
      },
      kBotTab);
}
