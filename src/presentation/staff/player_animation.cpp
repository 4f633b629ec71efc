/*
 * Turns the assistant's state into animator parameters and hangs models of carried items from the
 * hands. OnStart finds the animator and the holders, and OnUpdate then copies movement, attending
 * and shrugging to the animator in each frame and times the idle twitch. Inventory changes arrive
 * separately through OnItemsModified, which picks a hand and fills or empties it. OnGameEnded sets
 * a flag that stops the frame updates and pausing, so that the win or lose pose is not
 * overwritten.
 */
#include "presentation/staff/player_animation.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/level_info_data.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/customers/toddler_balloon.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/inventory_state.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/item_type_extensions.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_type.h"
#include "ui/prelevel/boost.h"
#include "ui/prelevel/booster_service.h"

REGISTER_CLASS(PlayerAnimation, Component);

namespace {

// Gives 0 when the level has no spawn configuration or no customers in it, so the first twitch is
// then not put off.
float FirstSpawnInterval() {
  const auto spawns = G::levelDataService->GetSpawnConfigs(G::levelDataStorage->LevelInfo, true);
  return spawns && !spawns->customers.empty() ? spawns->customers.front().spawnInterval : 0;
}

// An item looks as fine as the station that makes it.
std::string ModelKeyOf(ItemType item, StationType maker) {
  const LevelInfoData level = G::levelDataStorage->LevelInfo;
  const auto task = G::upgradeService->GetStationBaseTaskByLocation(level.Location, maker, false);
  // Without an upgrade the item takes the look of station level 0.
  const auto* upgrade = G::upgradeService->GetStationGroupUpgradeOrClosest(level, maker, task, 1);
  return ItemTypeExtensions::GetAddressableKey(
      item, G::upgradeService->StationVisualMax(upgrade ? upgrade->Level : 0, maker));
}

Ref<SceneObject> CloneHandItem(ItemType item, const Ref<SceneObject>& holder) {
  StationType maker = ItemTypeExtensions::GetStationType(item);
  // Cream has no look of its own here: the upgrade level and the model key are both taken from the
  // pastry station.
  if (maker == StationType::PastryCream) maker = StationType::Pastry;
  const std::string key = ModelKeyOf(item, maker);

  // Pet food and balloons come from one general location, whatever the level; other items come
  // from the level's own location prefabs.
  if (maker == StationType::CustomerStatusPetFood || maker == StationType::CustomerStatusBalloon) {
    return G::asset->GetClonePrefab(AssetPrefabType::HandItem, key, holder, "location_general");
  }
  const LevelDataStorage& level = *G::levelDataStorage;
  return G::asset->GetCloneLocationPrefab(AssetPrefabType::HandItem, key, holder, false, level.isTLSSaga,
                                          level.isEndlessLevel);
}

Ref<ToddlerBalloon> BalloonIn(const Ref<SceneObject>& model) {
  return model ? model->GetComponentInChildren<ToddlerBalloon>(true) : nullptr;
}

}  // namespace

void PlayerAnimation::OnStart() {
  animator = GetComponentInChildren<Animator>();
  // A bound holder wins over the search by name.
  left.holder = _leftHandObjectHolder ? Ref<SceneObject>(_leftHandObjectHolder) : Owner()->FindDescendant("HandLeft");
  right.holder =
      _rightHandObjectHolder ? Ref<SceneObject>(_rightHandObjectHolder) : Owner()->FindDescendant("HandRight");
  // The first wait is stretched by the first customer's spawn interval. With limits of 5 and 10
  // and an interval of 3, she first twitches after 8 to 13 idle seconds.
  nextIdleTwitchTime = Random::Range(idleTwitchMinTimer, idleTwitchMaxTimer) + FirstSpawnInterval();
  TrySetBool(animator, "Boosted", G::boosterService->IsBoosterActive(Boost::AssistantSpeed));
  gameEnded = false;
}

void PlayerAnimation::OnUpdate() {
  // After the end of the game this must not run, or it would write the parameters that OnGameEnded
  // has cleared.
  if (gameEnded || !animator) return;
  const bool attending = assistant->IsAttending;
  // Interact and InteractToddler exclude each other: attending a toddler sets the second alone.
  const bool toddler = IsAttendingToddler();
  animator->SetBool("Moving", assistant->IsMoving);
  animator->SetBool("Interact", attending && !toddler);
  animator->SetBool("InteractToddler", toddler);
  animator->SetBool("Shrug", assistant->IsShrugging());
  animator->SetBool("Twitch", AdvanceIdleTimer(!assistant->IsMoving && !attending && !assistant->IsShrugging()));

  // The holders are switched only in the frame where attending changes. Carried models vanish with
  // their holders while she attends, and come back afterwards without being cloned again.
  if (std::exchange(isAttending, attending) != attending) {
    TrySetActive(left.holder, !attending);
    TrySetActive(right.holder, !attending);
  }
}

// True only when the action at the head of the queue deals with a customer's companion and the one
// distracting its station is a toddler. The count is checked before the first action is read, as
// the queue can be empty while she attends.
bool PlayerAnimation::IsAttendingToddler() const {
  if (!assistant->IsAttending || assistant->ActionQueueCount() == 0) return false;
  const PlayerAction& action = assistant->FirstActionQueue();
  if (!action.isSolvingCustomerCompanion || !action.station) return false;
  const Ref<CustomerCompanion> distractor = action.station->CustomerCompanionDistractor;
  return distractor && distractor->IsToddler();
}

// True in the frame of a twitch.
bool PlayerAnimation::AdvanceIdleTimer(bool idle) {
  // A single frame of moving, attending or shrugging drops the count to 0, so a twitch needs one
  // unbroken stretch of idling.
  idleTimer = idle ? idleTimer + Frame::DeltaTime() : 0;
  if (idleTimer <= nextIdleTwitchTime) return false;
  // Later waits leave out the spawn interval. The timer restarts too, so Twitch goes back to false
  // in the next frame.
  nextIdleTwitchTime = Random::Range(idleTwitchMinTimer, idleTwitchMaxTimer);
  idleTimer = 0;
  return true;
}

void PlayerAnimation::OnItemsModified(const ItemData& itemData, ItemModifyType type) {
  // Assistants other than the player show nothing in their hands.
  if (!assistant->IsPlayer) return;
  // A clear concerns both hands, so it is handled before the item's state is used to choose one.
  if (type == ItemModifyType::Clear) {
    Release(right);
    return Release(left);
  }
  Hand* hand = HandOf(itemData);
  if (!hand) return;
  // A merge is treated like an add: Hold replaces the model in that hand with one for the
  // resulting item.
  if (type == ItemModifyType::Add || type == ItemModifyType::Merge) {
    Hold(*hand, itemData.Item);
  } else {
    Release(*hand);
  }
}

PlayerAnimation::Hand* PlayerAnimation::HandOf(const ItemData& itemData) {
  if (itemData.State == PickUpState::LeftHand) return &left;
  return itemData.State == PickUpState::RightHand ? &right : nullptr;
}

void PlayerAnimation::Hold(Hand& hand, ItemType item) {
  TrySetBool(animator, hand.holdParameter, true);
  if (!left.holder || !right.holder) return;
  // The new clone is made first, then swapped in, and the model that it replaces is destroyed, so
  // a hand keeps at most one.
  Destroy(std::exchange(hand.item, CloneHandItem(item, hand.holder)));
  if (const auto balloon = BalloonIn(hand.item)) {
    const CustomerStatusManager& statuses = *G::customerStatusManager;
    // A new balloon takes the level and colour that Release stored from the last one, so it looks
    // the same when it passes from a hand to another holder and back.
    balloon->SetBalloonVisual(statuses.CachedNextToddlerBalloonVisualLevel, statuses.CachedNextToddlerBalloonColor);
  }
}

void PlayerAnimation::Release(Hand& hand) {
  TryResetTrigger(animator, hand.grabTrigger);
  TrySetBool(animator, hand.holdParameter, false);
  // The look has to be read before the model is destroyed below.
  if (const auto balloon = BalloonIn(hand.item)) {
    G::customerStatusManager->CachedNextToddlerBalloonVisualLevel = balloon->currentVisualLevel;
    G::customerStatusManager->CachedNextToddlerBalloonColor = balloon->currentColor;
  }
  Destroy(std::exchange(hand.item, nullptr));
}

void PlayerAnimation::PauseGame(bool paused) {
  // Once the game has ended a pause no longer stops the animator, so the closing animation can
  // play out.
  if (!gameEnded) TrySetEnabled(animator, !paused);
}

void PlayerAnimation::OnGameEnded(bool levelPassed) {
  gameEnded = true;
  // The level may end while paused, with the animator disabled.
  TrySetEnabled(animator, true);
  // OnUpdate will not write these again, so a value left true would stay true beneath the closing
  // pose.
  for (const char* parameter : {"Moving", "Interact", "InteractToddler", "Shrug", "Twitch"})
    TrySetBool(animator, parameter, false);
  TrySetBool(animator, levelPassed ? "Win" : "Lose", true);
}
