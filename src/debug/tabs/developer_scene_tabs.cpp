// The tab that opens the developers' scenes: the level tool with its level and upgrades, and the others beside it.
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/scenes/auto_play_bot.h"
#include "debug/scenes/bundle_validation.h"
#include "debug/scenes/debug_menu.h"
#include "debug/scenes/fps_meter.h"
#include "debug/scenes/level_tool.h"
#include "debug/scenes/server_test_scene.h"
#include "debug/scenes/station_upgrades_debug_menu.h"
#include "debug/tabs/debug_tab_text.h"
#include "debug/widgets/debug_widgets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/zoq.h"

namespace {

// Each Init method fills one tab around one tool. The level tool, the bundle validation and the
// bot are objects that the handler owns, made before their controls because those read or drive
// them. The developer menu and the server test are scene objects instead, built under the debug
// panel's root at the press of Open, kept in a field of the handler and destroyed by Close. Longer
// work is detached from the press, and inspectors ask the tool for its state when they are read.
const std::string kTab = "LEVEL TOOL", kBundleTab = "VALIDATE BUNDLE", kBotTab = "BOT", kDevMenuTab = "DEV MENU",
                  kServerTestTab = "SERVER TEST";
// Used with anchors that span the parent from bottom to top, so the height of 0 adds nothing to
// the full height and 250 is the strip's width.
constexpr Vec2 kDevMenuSize{250, 0};
const Color kDevMenuColor{0, 0, 0, 0.35f};

}  // namespace

void DebugHandler::InitDeveloperScenes() {
  DebugManager* debug = Zoq::Debug();
  // Has to come first, since the number inputs just below take fields of the tool.
  levelTool = std::make_unique<LevelTool>();
  NumberInput("Target Level", "DEBUGLevelToolLevel", levelTool->targetLevel, kTab);
  NumberInput("Target Sub Level", "DEBUGLevelToolSubLevel", levelTool->targetSublevel, kTab);
  debug->AddInput(
      "Station Upgrades", "DEBUGLevelToolUpgradesInput",
      [this](const std::string& text) {
        // A text that does not read is only logged. The value shown comes from UpgradesText, so it
        // is the tool's own state and not the text as typed.
        if (!levelTool->ReadUpgrades(text)) Log::Warning("The station upgrades do not read: {}", text);
      },
      "DEBUGLevelToolUpgradesValue", [this] { return levelTool->UpgradesText(); }, DebugInputType::Standard, kTab,
      true);
  debug->AddButton(
      "Toggle Debuff", "DEBUGLevelToolToggleDebuff", [this] { levelTool->debuffActive = !levelTool->debuffActive; },
      kTab);
  debug->AddInspector(
      "Debuff", "DEBUGLevelToolDebuff", [this] { return DebugTabText::TrueOrFalse(levelTool->debuffActive); }, kTab);
  // Loading and leaving are tasks: the press starts them and returns at once.
  debug->AddButton("Play Level Tool", "DEBUGPlayLevelTool", [this] { Detach(levelTool->FirstLoad()); }, kTab);
  debug->AddButton("Leave Level Tool", "DEBUGLeaveLevelTool", [this] { Detach(levelTool->Leave()); }, kTab);
}

void DebugHandler::InitBundleValidation() {
  DebugManager* debug = Zoq::Debug();
  // The inputs below take the validation's own fields, so it must exist before them.
  bundleValidation = std::make_unique<BundleValidation>();
  TextInput("Project", "DEBUGBundleCheckProject", bundleValidation->project, kBundleTab, false);
  TextInput("Version", "DEBUGBundleCheckVersion", bundleValidation->version, kBundleTab, false);
  // The index is what is kept, 0 for dev and 1 for live, so reordering the options would change
  // what the validation receives.
  debug->AddDropdown(
      "Environment", "DEBUGBundleCheckEnvironment", [this](int index) { bundleValidation->environment = index; },
      {"dev", "live"}, 0, kBundleTab);
  TextInput("Group", "DEBUGBundleCheckGroup", bundleValidation->group, kBundleTab, false);
  debug->AddButton(
      "Check Bundles", "DEBUGCheckBundles", [this] { Detach(bundleValidation->DownloadAndCheck()); }, kBundleTab);
  // The check runs detached, and these two inspectors build their text at each reading, so they
  // can follow a check under way.
  debug->AddInspector(
      "Progress", "DEBUGBundleCheckProgress", [this] { return bundleValidation->ProgressText(); }, kBundleTab);
  debug->AddInspector("Files", "DEBUGBundleCheckFiles", [this] { return bundleValidation->RowsText(); }, kBundleTab);
}

void DebugHandler::InitAutoPlayBot() {
  DebugManager* debug = Zoq::Debug();
  // Making the bot does not start it; that waits for Init, behind the Start button.
  autoPlayBot = std::make_unique<AutoPlayBot>();
  debug->AddButton("Start Auto Play Bot", "DEBUGStartAutoPlayBot", [this] { autoPlayBot->Init(); }, kBotTab);
  debug->AddButton("Stop Auto Play Bot", "DEBUGStopAutoPlayBot", [this] { autoPlayBot->StopBot(); }, kBotTab);
  debug->AddInspector(
      "Bot", "DEBUGAutoPlayBotState",
      [this] {
        // The running flag and the state share the first line, and the error report follows from
        // the second.
        return fmt::format("{} {}\n{}", autoPlayBot->IsRunning() ? "Running" : "Stopped", autoPlayBot->State(),
                           autoPlayBot->ErrorReport());
      },
      kBotTab);
}

// The in-scene menu and its upgrade editor share a strip at the left of the screen, with the frame-rate meter above.
void DebugHandler::InitDeveloperMenu() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton(
      "Open Developer Menu", "DEBUGOpenDeveloperMenu",
      [this] {
        // A second press while the menu is open does nothing. The server test below behaves
        // otherwise and builds itself anew.
        if (developerMenu) return;
        developerMenu = DebugWidgets::MakeRect("DeveloperMenu", Zoq::Debug()->Panel()->Root(), {0, 0}, {0, 1},
                                               {0, 0.5f}, kDevMenuSize, Vec2(0));
        developerMenu->AddComponent<Image>()->color = kDevMenuColor;
        const Ref<Text> fps = DebugWidgets::MakeText(developerMenu, "", DebugWidgets::kFontSize, Alignment::TopRight,
                                                     DebugWidgets::kWhite);
        fps->Owner()->name = "FPSCounter";
        fps->Owner()->AddComponent<FPSOMeter>();
        // Both columns get the same rectangle and so lie on top of each other. They are 230 wide
        // in a strip of 250, which leaves 10 on either side, and start 30 below the top to keep
        // clear of the frame-rate meter.
        const auto column = [this](const std::string& name) {
          const Ref<SceneObject> made =
              DebugWidgets::MakeRect(name, developerMenu, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {230, 0}, {0, -30});
          return made;
        };
        const Ref<SceneObject> menuRoot = column("DebugMenu");
        const Ref<SceneObject> editorRoot = column("StationUpgradesDebugMenu");
        // The editor shares the menu's place, so it starts hidden and the menu is what shows
        // first.
        editorRoot->SetActive(false);
        const Ref<StationUpgradesDebugMenu> editor = editorRoot->AddComponent<StationUpgradesDebugMenu>();
        // The two are linked in both directions, here and through upgradesMenu below, so that each
        // can reach the other's object when they change places.
        editor->parentMenu = menuRoot;
        const Ref<DebugMenu> menu = menuRoot->AddComponent<DebugMenu>();
        menu->container = menuRoot;
        menu->fpsCounter = fps->Owner();
        menu->upgradesMenu = editorRoot;
      },
      kDevMenuTab);
  debug->AddButton(
      "Close Developer Menu", "DEBUGCloseDeveloperMenu",
      [this] {
        // The field must be cleared along with the object, as Open does nothing while it is set.
        if (developerMenu) Destroy(developerMenu);
        developerMenu = nullptr;
      },
      kDevMenuTab);
  // The switch is static and not part of the open menu, so it can be flipped with the menu closed.
  debug->AddButton(
      "Toggle FPS Number", "DEBUGToggleFpsNumber", [] { FPSOToggler::SetIsFpsActive(!FPSOToggler::IsFpsActive()); },
      kDevMenuTab);
  debug->AddInspector(
      "FPS Number", "DEBUGIsFpsNumberShown", [] { return DebugTabText::TrueOrFalse(FPSOToggler::IsFpsActive()); },
      kDevMenuTab);
}

// The test scene's chat list of a channel, typed by its id, on a strip beside the menu.
void DebugHandler::InitServerTestScene() {
  DebugManager* debug = Zoq::Debug();
  TextInput("Chat Channel", "DEBUGServerTestChannel", serverTestChannel, kServerTestTab, true);
  debug->AddButton(
      "Open Server Test", "DEBUGOpenServerTest",
      [this] {
        // An earlier scene is removed first, so a newly typed channel is taken up by pressing Open
        // again, and two strips never lie over each other.
        if (serverTestScene) Destroy(serverTestScene);
        serverTestScene = DebugWidgets::MakeRect("NakamaTest", Zoq::Debug()->Panel()->Root(), {0, 0}, {0, 1}, {0, 0.5f},
                                                 kDevMenuSize, Vec2(0));
        serverTestScene->AddComponent<Image>()->color = kDevMenuColor;
        const Ref<NakamaTest> test = serverTestScene->AddComponent<NakamaTest>();
        test->targetChatId = serverTestChannel;
        test->ScrollViewChatMessage(serverTestChannel, serverTestScene);
      },
      kServerTestTab);
  debug->AddButton(
      "Close Server Test", "DEBUGCloseServerTest",
      [this] {
        // Closing twice does no harm: the field is empty after the first time and the destruction
        // is skipped.
        if (serverTestScene) Destroy(serverTestScene);
        serverTestScene = nullptr;
      },
      kServerTestTab);
}
