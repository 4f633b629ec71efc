// The tabs of the level simulation and its presentation. The Performance tab hides parts of a running level, so that
// what each costs to draw shows in the overlay's frame time when it is left out.
#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "engine/core/not_built.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "framework/zoq.h"
#include "ui/hub/ui_root.h"

namespace {

const std::string kPerformanceTab = "Performance";

bool InLevel() { return G::sceneLoader && G::sceneLoader->StageType == StageType::Level; }

std::string TrueOrFalse(bool value) { return value ? "True" : "False"; }

// The level and its surroundings hang under the location's root, when a level has loaded one. The flag flips even
// where the part is missing, so that the inspector says what the developer asked for.
std::function<void()> LocationPartSwitch(bool& shown, std::string part) {
  return [&shown, part = std::move(part)] {
    if (!InLevel()) return;
    shown = !shown;
    const Ref<SceneObject> location = Scene::Find("main_location");
    if (!location) return;
    if (const Ref<SceneObject> child = location->Find(part)) child->SetActive(shown);
  };
}

}  // namespace

void DebugHandler::InitDebugPerformanceCheck() {
  DebugManager* debug = Zoq::Debug();
  debug->AddInspector(
      "UI Canvas Active", "DEBUGIsShowCanvas", [this] { return TrueOrFalse(_isShowCanvas); }, kPerformanceTab);
  debug->AddButton(
      "Show-Hide UI Canvas", "DEBUGShowHideCanvas",
      [this] {
        if (!InLevel()) return;
        _isShowCanvas = !_isShowCanvas;
        G::uiRoot->Owner()->SetActive(_isShowCanvas);
      },
      kPerformanceTab);
  debug->AddInspector(
      "3D Model Active", "DEBUGIsShow3DModel", [this] { return TrueOrFalse(_isShow3DModel); }, kPerformanceTab);
  debug->AddButton(
      "Show-Hide 3D Model", "DEBUGShowHide3DModel",
      [this] {
        if (!InLevel()) return;
        _isShow3DModel = !_isShow3DModel;
        NOT_BUILT();  // Applying it to the walking characters comes with the rest of this tab family.
      },
      kPerformanceTab);
  debug->AddInspector("Spa Active", "DEBUGIsShowSpa", [this] { return TrueOrFalse(_isShowSpa); }, kPerformanceTab);
  debug->AddButton("Show-Hide Spa", "DEBUGShowHideSpa", LocationPartSwitch(_isShowSpa, "Level"), kPerformanceTab);
  debug->AddInspector(
      "Environment Active", "DEBUGIsShowEnvironment", [this] { return TrueOrFalse(_isShowEnvironment); },
      kPerformanceTab);
  debug->AddButton("Show-Hide Environment", "DEBUGShowHideEnvironment",
                   LocationPartSwitch(_isShowEnvironment, "Environment"), kPerformanceTab);
}

// The sprites that the game asked for and could not find, one a line, so that the art still missing shows at a glance.
std::string DebugHandler::MissingSpritesText() const {
  std::string text;
  for (const std::string& id : missingSprites) text += id + "\n";
  return text;
}

void DebugHandler::InitMissingSprites() {
  Zoq::Debug()->AddInspector(
      "Missing sprites", "DEBUGMissingSprites", [this] { return MissingSpritesText(); }, "Null Sprites");
}

void DebugHandler::InitCustomerStatus() { NOT_BUILT(); }
void DebugHandler::InitOutOfCustomer() { NOT_BUILT(); }
void DebugHandler::InitFeedbackPlayerAction() { NOT_BUILT(); }
void DebugHandler::InitDebugInventory() { NOT_BUILT(); }
void DebugHandler::InitDebugAudio() { NOT_BUILT(); }
void DebugHandler::InitCamera() { NOT_BUILT(); }
void DebugHandler::InitDebugLocalNotif() { NOT_BUILT(); }
