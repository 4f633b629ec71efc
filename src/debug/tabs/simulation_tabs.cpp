// The tabs of the level simulation and its presentation: customer status switches and the collection book's VIPs and
// customers, the out-of-customer configuration, the drag feedback, the booster inventory, the sprites not found, the
// parts of a level hidden to judge their drawing cost, the sound volumes, the camera and the local notifications.
#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/collection_book_rows.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/tabs/debug_tab_text.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_info.h"
#include "meta/collection_book/collection_book_manager.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "services/notifications/notification_handler.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/win_condition.h"
#include "ui/hub/ui_root.h"
#include "ui/near_miss/near_miss_service.h"

using DebugTabText::TrueOrFalse;

namespace {

// Builds the tabs that inspect and change a running level: visibility switches, VIP and customer
// progress, the out-of-customer segment, currency counts, volumes, the camera and notifications. A
// switch is usually a pair, an inspector that reads a flag and a button that flips it and applies
// the effect. Globals are looked up inside the closures, since a level's objects come and go while
// the panel stays. Two methods read live data while building: InitCustomerStatus needs the
// database service and the configuration to be loaded, because its rows decide which entries
// exist, and InitCamera takes the camera's pose if there is one.
const std::string kPerformanceTab = "Performance", kCustomerStatusTab = "CUSTOMER STATUS",
                  kOutOfCustomerTab = "OUT OF CUSTOMER", kFeedbackTab = "FEEDBACK PLAYER ACTION",
                  kInventoryTab = "INVENTORY", kAudioTab = "AUDIO", kCameraTab = "CAMERA",
                  kLocalNotifTab = "LOCAL NOTIF";
// Given whole to the one VIP chosen by an Only spawn button, so that the VIP is eligible whichever
// of these goals the level has.
const std::vector<WinType> kAllGoalTypes{WinType::Tips,      WinType::Money,     WinType::DynamicMoney,
                                         WinType::Happiness, WinType::Customers, WinType::Likes};
constexpr float kFullTurn = 360;

// The scene loader may not exist yet, so it is tested before its stage is read. The visibility
// buttons ask this before they flip a flag, which keeps the flag unchanged by presses outside a
// level.
bool InLevel() { return G::sceneLoader && G::sceneLoader->StageType == StageType::Level; }

// The level and its surroundings hang under the location's root, when a level has loaded one. The flag flips even
// where the part is missing, so that the inspector says what the developer asked for.
std::function<void()> LocationPartSwitch(bool& shown, std::string part) {
  // The flag is captured by reference and the name is moved into the closure. The flag must
  // therefore be one that outlives the button, such as a member of the handler; a local passed
  // here would dangle after the tab is built.
  return [&shown, part = std::move(part)] {
    if (!InLevel()) return;
    shown = !shown;
    // The location is searched for on each press, because a reference kept from an earlier level
    // would point at a scene that is no longer the current one.
    const Ref<SceneObject> location = Scene::Find("main_location");
    if (!location) return;
    if (const Ref<SceneObject> child = location->Find(part)) child->SetActive(shown);
  };
}

// The walking characters: the gameplay root and every direct child that walks.
void ShowWalkers(bool shown) {
  const Ref<SceneObject> location = Scene::Find("main_location");
  if (!location) return;
  // The gameplay root and the walkers are separate children of the location, so hiding the root
  // alone would leave the walkers drawn.
  if (const Ref<SceneObject> gameplay = location->Find("Gameplay")) gameplay->SetActive(shown);
  for (int i = 0; i < location->ChildCount(); ++i) {
    const Ref<SceneObject> child = location->Child(i);
    // Having a NavMeshAgent on the child itself is the test for walking; agents deeper in the tree
    // are not looked for, and children without one keep their state.
    if (child->GetComponent<NavMeshAgent>()) child->SetActive(shown);
  }
}

// Looked up anew on each use, so the switches act on the manager of the moment and not on one
// bound when the tab was built.
CustomerStatusManager& Status() { return *G::customerStatusManager; }

// The book's tables as the configuration's A/B values choose them. The rows live in the design database, which a
// developer may change in memory until the next start.
std::vector<CollectionBookVIPDB>& VipRows() {
  // The service hands out its own rows as const, and the cast gives write access to those same
  // rows rather than to a copy. An edit made through this reference is thus seen by every later
  // reader of the table. Use it for deliberate changes only.
  return const_cast<std::vector<CollectionBookVIPDB>&>(
      G::dbService->GetCollectionBookVipDB(G::gameConfig->abTestConfig.vipUnlockRequirementAB));
}

// Read-only counterpart of VipRows, chosen by a different A/B value; nothing here edits the
// customer rows.
const std::vector<CollectionBookCustomerDB>& CustomerRows() {
  return G::dbService->GetCollectionBookCustomerDB(G::gameConfig->abTestConfig.customerCollectionAB);
}

// Experience up to the next level's need, and with levelUp the level too; nothing at the last level.
void RaiseCustomer(const std::string& key, bool levelUp) {
  // The book's manager is used only once the game is ready; before that the press does nothing.
  if (!G::gameReady) return;
  const CustomerGeneralInfo* info = G::collectionBookManager->GetCustomerGeneralInfo(key);
  if (!info || !info->db) return;
  // Indexed by level from 0: entry n is the experience needed for level n. With needs of {0, 10,
  // 30}, a customer at level 0 gets 10 experience. Max Exp leaves the level at 0, while Level Up
  // also makes it 1.
  const std::vector<int32_t>& needs = info->db->expRequirementForLevel;
  CollectionBookCustomerData& data = info->data();
  // The last valid level is the size minus one, so next stays inside the list. The size is cast to
  // a signed type first: an empty list then gives -1 and returns here, where an unsigned
  // subtraction would wrap round to a huge number.
  if (data.level >= static_cast<int32_t>(needs.size()) - 1) return;
  // Tested before the experience is overwritten below, since zero experience is what tells that
  // this customer had not been met.
  if (data.encounterExp == 0) data.isNew = true;
  // Taken before the level is raised, so both buttons use the same entry. Reading data.level + 1
  // after the raise would skip one level too far and could pass the end of the list.
  const int32_t next = data.level + 1;
  if (levelUp) data.level = next;
  data.encounterExp = needs[static_cast<size_t>(next)];
  G::Save(false);
}

float InTurn(float degrees) {
  // fmod keeps the sign of its first argument, so a negative angle needs one more turn to land in
  // the range from 0 to 360. For example, 725 gives 5, while -30 stays -30 and then becomes 330.
  const float angle = std::fmod(degrees, kFullTurn);
  return angle < 0 ? angle + kFullTurn : angle;
}

}  // namespace

void DebugHandler::InitDebugPerformanceCheck() {
  DebugManager* debug = Zoq::Debug();
  debug->AddInspector(
      "UI Canvas Active", "DEBUGIsShowCanvas", [this] { return TrueOrFalse(_isShowCanvas); }, kPerformanceTab);
  debug->AddButton(
      "Show-Hide UI Canvas", "DEBUGShowHideCanvas",
      [this] {
        // Outside a level the press is ignored before the flag flips, so the inspector keeps
        // matching the canvas.
        if (!InLevel()) return;
        _isShowCanvas = !_isShowCanvas;
        // Switches the object that owns the UI root, and with it everything beneath it, rather
        // than single windows.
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
        // The new state is passed on as it is, so walkers are set to the flag and not flipped one
        // by one; characters that joined since the last press end up in the same state as the
        // rest.
        ShowWalkers(_isShow3DModel);
      },
      kPerformanceTab);
  debug->AddInspector("Spa Active", "DEBUGIsShowSpa", [this] { return TrueOrFalse(_isShowSpa); }, kPerformanceTab);
  // The button carries the name of the child to look for, "Level", while the flag and label speak
  // of the spa.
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
  // Each name ends with a line break, the last one included; an empty collection gives an empty
  // text.
  for (const std::string& id : missingSprites) text += id + "\n";
  return text;
}

void DebugHandler::InitMissingSprites() {
  // The text is built on each read, so sprites reported missing after the tab was built appear as
  // well.
  Zoq::Debug()->AddInspector(
      "Missing sprites", "DEBUGMissingSprites", [this] { return MissingSpritesText(); }, "Null Sprites");
}

void DebugHandler::InitCustomerStatus() {
  DebugManager* debug = Zoq::Debug();
  for (const CollectionBookVIPDB& row : VipRows()) {
    // A copy of the key goes into each closure below. The closures outlive this loop, and the rows
    // may be edited meanwhile, so they must not refer to the row.
    const std::string key = row.infoKey;
    debug->AddInspector(
        key + " unlocked", "DEBUGIsVipUnlocked_" + key,
        [key] { return G::gameReady ? TrueOrFalse(G::collectionBookManager->IsVIPUnlocked(key)) : std::string(); },
        kCustomerStatusTab);
    debug->AddButton(
        "Toggle unlock " + key, "DEBUGToggleVipUnlock_" + key,
        [key] {
          if (!G::gameReady) return;
          // Taken by reference, so the flip lands in the stored VIP data; a copy would change
          // nothing.
          bool& unlocked = G::collectionBookManager->GetVIPGeneralInfo(key).data().isUnlocked;
          unlocked = !unlocked;
        },
        kCustomerStatusTab);
    debug->AddButton(
        "Only spawn " + key, "DEBUGOnlySpawnVip_" + key,
        [key] {
          // Every row loses its goals and the chosen one gets the full list, so a press on a
          // second VIP replaces the first choice instead of adding to it. The rows are fetched
          // anew, which follows the A/B value of the moment. The former goals are not kept, so no
          // button here restores them.
          for (CollectionBookVIPDB& vip : VipRows()) {
            vip.winTypeEligible.clear();
            if (vip.infoKey == key) vip.winTypeEligible = kAllGoalTypes;
          }
        },
        kCustomerStatusTab);
  }
  // Makes the inspector and button pair for one boolean of the status manager. The flag is passed
  // as a pointer to member, which names the field without tying it to an object; Status() supplies
  // the object on each read or press. An empty after means that the flip is all there is to do.
  const auto statusSwitch = [debug](const std::string& label, const std::string& name,
                                    bool CustomerStatusManager::* flag, std::function<void()> after) {
    debug->AddInspector(label, "DEBUGIs" + name, [flag] { return TrueOrFalse(Status().*flag); }, kCustomerStatusTab);
    debug->AddButton(
        "Toggle " + label, "DEBUGToggle" + name,
        [flag, after = std::move(after)] {
          // The flip comes first because after may refresh what depends on the new value.
          Status().*flag = !(Status().*flag);
          if (after) after();
        },
        kCustomerStatusTab);
  };
  statusSwitch("Patience Decay Affects Entire Spa", "PatienceDecayAffectsEntireSpa",
               &CustomerStatusManager::DEBUG_TogglePatienceDecayAffectsEntireSpa, [] {
                 // The factory may be absent, and then the flag changes alone. With one present,
                 // the customers' display is told at once instead of waiting for some later
                 // refresh.
                 if (G::customerPresentationFactory)
                   G::customerPresentationFactory->OnRefreshCustomerStatusNegativeEffect("DebugHandler");
               });
  statusSwitch("VIP Summon Auto", "VipSummonAuto", &CustomerStatusManager::DEBUG_ToggleVipSummonAuto, {});
  statusSwitch("VIP Patience No Reset On Move", "VipPatienceNoReset",
               &CustomerStatusManager::DEBUG_ToggleVipPatienceNoReset, {});
  for (const CollectionBookCustomerDB& row : CustomerRows()) {
    const std::string key = row.prefabKey;
    debug->AddInspector(
        key + " current level", "DEBUGCustomerLevel_" + key,
        [key] {
          const CustomerGeneralInfo* info =
              G::gameReady ? G::collectionBookManager->GetCustomerGeneralInfo(key) : nullptr;
          // Levels are stored from 0 and shown from 1, so a stored 2 reads as 3. The text 0 can
          // therefore stand for a game that is not ready or a customer the book does not know.
          return info ? std::to_string(info->data().level + 1) : std::string("0");
        },
        kCustomerStatusTab);
    debug->AddButton("Max Exp " + key, "DEBUGMaxExp_" + key, [key] { RaiseCustomer(key, false); }, kCustomerStatusTab);
    debug->AddButton("Level Up " + key, "DEBUGLevelUp_" + key, [key] { RaiseCustomer(key, true); }, kCustomerStatusTab);
  }
  debug->AddButton(
      "Unclaim All Rewards", "DEBUGUnclaimAllRewards",
      [] {
        auto& book = G::userData->collectionBookData;
        // Only the records of claimed group rewards are emptied, for customers, managers and the
        // time-limited managers; levels, experience and unlocks stay.
        book.claimedCustomerGroupRewardIds.clear();
        book.claimedManagerGroupRewardIds.clear();
        book.claimedManagerTLSGroupRewardIds.clear();
      },
      kCustomerStatusTab);
  statusSwitch("Pet Resolve Itself", "PetResolveItself", &CustomerStatusManager::DEBUG_TogglePetResolveItself, {});
}

void DebugHandler::InitOutOfCustomer() {
  DebugManager* debug = Zoq::Debug();
  debug->AddInput(
      "Input Segment", "DEBUGOutOfCustomerSegmentInput",
      [this](const std::string& text) {
        // Text that does not read as a number falls back to segment 0. The range is not checked
        // here but when the segment is applied.
        if (!DebugTabText::ReadNumber(text, _outOfCustomerSegment)) _outOfCustomerSegment = 0;
      },
      "DEBUGOutOfCustomerSegmentValue", [this] { return std::to_string(_outOfCustomerSegment); },
      DebugInputType::IntegerNumber, kOutOfCustomerTab, false);
  debug->AddButton(
      "Change Segment", "DEBUGChangeOutOfCustomerSegment",
      [this] {
        const int last = static_cast<int>(G::gameConfig->levelConfig.outOfCustomerSegments.size()) - 1;
        // Brings the typed value into the list before it is used, and the field then shows the
        // corrected number. With four segments, 9 becomes 3 and -2 becomes 0. The outer max must
        // come last: an empty list makes last -1, and the result is still 0.
        _outOfCustomerSegment = std::max(0, std::min(_outOfCustomerSegment, last));
        G::nearMissService->DEBUGSetOutOfCustomerConfigSegment(_outOfCustomerSegment);
      },
      kOutOfCustomerTab);
}

void DebugHandler::InitFeedbackPlayerAction() {
  DebugManager* debug = Zoq::Debug();
  debug->AddInspector(
      "Tap Customer Feedback Mode", "DEBUGCustomerDragTooltipMode",
      [] {
        // The factory exists only at times, so without one the inspector shows an empty text.
        return G::customerPresentationFactory ? EnumName(G::customerPresentationFactory->customerDragTooltipMode)
                                              : std::string();
      },
      kFeedbackTab);
  debug->AddButton(
      "Toggle Mode", "DEBUGToggleCustomerDragTooltipMode",
      [] {
        if (!G::customerPresentationFactory) return;
        auto& mode = G::customerPresentationFactory->customerDragTooltipMode;
        // A mode other than Bubble goes to Bubble, so the button settles into switching between
        // the two whatever mode it starts from.
        mode =
            mode == CustomerDragTooltipMode::Bubble ? CustomerDragTooltipMode::Hand : CustomerDragTooltipMode::Bubble;
      },
      kFeedbackTab);
}

void DebugHandler::InitDebugInventory() {
  // The label serves twice, as the text shown and as the end of the entry's name, so labels must
  // stay distinct. The currency is copied into the closure, as this table is gone when the method
  // returns.
  const std::vector<std::pair<std::string, CurrencyType>> counts{
      {"Money", CurrencyType::Coins},
      {"Gems", CurrencyType::Gems},
      {"BoostCoins", CurrencyType::BoostCoins},
      {"BoostSpeed", CurrencyType::BoostAssistantSpeed},
      {"BoostStation", CurrencyType::BoostStationSpeed},
      {"RestorePatience", CurrencyType::RestorePatienceHelper},
      {"MoreCustomers", CurrencyType::MoreCustomers},
      {"MoreTime", CurrencyType::MoreTime}};
  for (const auto& [label, type] : counts)
    Zoq::Debug()->AddInspector(
        label, "DEBUGInventory" + label,
        [type] { return G::gameReady ? std::to_string(G::playerCurrencyService->GetCount(type)) : std::string(); },
        kInventoryTab);
}

void DebugHandler::InitDebugAudio() {
  DebugManager* debug = Zoq::Debug();
  // These entries only read the saved settings; volumes are not changed from this tab.
  debug->AddInspector(
      "Volume Music", "DEBUGVolumeMusic", [] { return fmt::format("{}", G::userData->Settings.Music); }, kAudioTab);
  debug->AddInspector(
      "Volume Effects", "DEBUGVolumeEffects", [] { return fmt::format("{}", G::userData->Settings.Effects); },
      kAudioTab);
}

// Building the tab leaves the camera as it found it: each slider tells its first value to its action, which would
// otherwise move and turn the game's camera.
void DebugHandler::InitCamera() {
  DebugManager* debug = Zoq::Debug();
  const Ref<Camera> camera = G::mainCamera;
  const Ref<SceneObject> cameraObject = camera ? camera->Owner() : nullptr;
  const Vec3 euler = cameraObject ? cameraObject->LocalEuler() : Vec3(0);
  // All three angles are stored before a slider is made, because turn writes them together: the
  // first value told by the X slider would otherwise go out with stale Y and Z angles.
  camRotX = InTurn(euler.x);
  camRotY = InTurn(euler.y);
  camRotZ = InTurn(euler.z);
  // The pose is kept as position and quaternion, so putting it back does not depend on the Euler
  // angles that the sliders work with.
  const Vec3 position = cameraObject ? cameraObject->LocalPosition() : Vec3(0);
  const Quat rotation = cameraObject ? cameraObject->LocalRotation() : Quat();
  // Uses the main camera of the moment, not the one captured above, so the sliders go on working
  // after a scene brings a new camera.
  const auto turn = [this] {
    if (G::mainCamera) G::mainCamera->Owner()->SetLocalEuler({camRotX, camRotY, camRotZ});
  };
  const auto move = [](int axis, float value) {
    if (!G::mainCamera) return;
    // Reads the whole position and replaces one axis, so dragging one slider leaves the other two
    // coordinates where the game or another slider put them.
    Vec3 at = G::mainCamera->Owner()->LocalPosition();
    at[axis] = value;
    G::mainCamera->Owner()->SetLocalPosition(at);
  };
  debug->AddSlider(
      "Cam Rot X", "DEBUGCamRotX", [this, turn](float v) { camRotX = v, turn(); }, 0, 90, camRotX, kCameraTab);
  debug->AddSlider(
      "Cam Rot Y", "DEBUGCamRotY", [this, turn](float v) { camRotY = v, turn(); }, 0, 90, camRotY, kCameraTab);
  debug->AddSlider(
      "Cam Rot Z", "DEBUGCamRotZ", [this, turn](float v) { camRotZ = v, turn(); }, 0, 90, camRotZ, kCameraTab);
  // The position sliders start from fixed values, 0, 10 and 0, and not from the camera's own
  // position; the pose is put back below for that reason.
  debug->AddSlider(
      "Cam Pos X", "DEBUGCamPosX", [this, move](float v) { camPosX = v, move(0, v); }, -50, 50, 0, kCameraTab);
  debug->AddSlider(
      "Cam Pos Y", "DEBUGCamPosY", [this, move](float v) { camPosY = v, move(1, v); }, 0, 150, 10, kCameraTab);
  debug->AddSlider(
      "Cam Pos Z", "DEBUGCamPosZ", [this, move](float v) { camPosZ = v, move(2, v); }, -100, 100, 0, kCameraTab);
  // Must stay after the last slider, or a slider made later would move the camera again. Without a
  // camera there is nothing to put back.
  if (cameraObject) {
    cameraObject->SetLocalPosition(position);
    cameraObject->SetLocalRotation(rotation);
  }
  debug->AddButton("Orthographic", "DEBUGCameraOrthographic", [this] { DEBUGCameraOrthographic(); }, kCameraTab);
  debug->AddButton("Perspective", "DEBUGCameraPerspective", [this] { DEBUGCameraPerspective(); }, kCameraTab);
}

void DebugHandler::InitDebugLocalNotif() {
  Zoq::Debug()->AddButton(
      "Show All", "DEBUGShowAllNotification", [] { G::gameSupport->notificationHandler->DEBUGShowAllNotification(); },
      kLocalNotifTab);
}
