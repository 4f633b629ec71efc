// The world map, unlocking the next map, and moving between maps.
#include "meta/saga/saga_map_handler.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "data/save/user_data.h"
#include "meta/saga/blocking_flow.h"
#include "meta/saga/pre_view_new_map_window.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_view_data.h"
#include "meta/saga/saga_world_map_window.h"
#include "meta/saga/unlock_new_map_window.h"
#include "ui/hub/ui_root.h"
#include "ui/hub/window_slot.h"
#include "ui/popups/location_loader_window.h"

namespace {

constexpr int kFirstCard = 0;
constexpr float kBeforeUnlockSeconds = 0.2f;

SagaMapService& Saga() { return *G::sagaMapService; }
int UnlockedMapId() { return G::userData->Progress.SageUnlockedMapId; }
// Compares running totals, not the keys of one map: if the cumulative target is 30 for map 1 and
// 50 for map 2, map 2 needs 50 earned in all, not 50 more.
bool HasAllKeysOf(int mapId) { return Saga().GetTotalChestKeysEarned() >= Saga().GetMapCumulativeKeys(mapId); }

// A chest that is waiting comes before any other map.
Task<> ShowWaitingChest() { return F::SagaMapFocusOnLevelAsync(Saga().GetMaxCompletedLevel()); }

template <class Window>
void ShowMapKeys(AddressableUI<Window>& slot, int mapId) {
  const Ref<Window> window = slot.GetWindow();
  window->SetUp({mapId, Saga().GetTotalChestKeysEarned(), Saga().GetMapCumulativeKeys(mapId)});
  Detach(window->Show());
}

SagaMapWorldEntryAnimationViewData UnlockCounts(const std::vector<SagaMapWorldEntryViewData>& entries, int mapId) {
  SagaMapWorldEntryAnimationViewData counts{.CurrentKeys = Saga().GetTotalChestKeysEarned()};
  for (const SagaMapWorldEntryViewData& entry : entries) {
    // Has to precede the continue below, which skips the next map's entry. For map 3 the levels
    // come from entry 3 but the key target from entry 4; without an entry 4, MaxKeys keeps its
    // default.
    if (entry.MapId == mapId + 1) counts.MaxKeys = entry.MaxKeys;
    if (entry.MapId != mapId) continue;
    counts.TotalSubLevels = entry.MaxSubLevels;
    counts.TotalLevels = entry.MaxLevels;
  }
  return counts;
}

}  // namespace

Task<> SagaMapHandler::OpenSagaWorldMapPopup() {
  if (Saga().IsCurrentChestClaimable()) co_return co_await ShowWaitingChest();
  const int mapId = Saga().sagaMapId;
  // Only the newest unlocked map can unlock another: on map 2 with 2 unlocked this leads to 3, but
  // on map 1 the plain window opens. The unlock flow shows the same window itself, hence the
  // return.
  if (HasAllKeysOf(mapId) && mapId >= UnlockedMapId() && Saga().IsMapAvailable(mapId + 1)) {
    co_return co_await TryMapUnlockFlow(mapId + 1);
  }

  const auto window = G::uiRoot->SagaWorldMapWindow.GetWindow();
  co_await window->SetUp(Saga().GetMapsViewDataEntries(), kFirstCard);
  Detach(window->Show());
  window->Refresh();
}

// The flow blocks input first and frees it only in its last step, so an exception between the two
// would leave the player locked out without this wrapper.
Task<> SagaMapHandler::TryMapUnlockFlow(int mapId) { return UnblockOnFailure(MapUnlockFlow(mapId)); }

Task<> SagaMapHandler::MapUnlockFlow(int mapId) {
  F::BlockInput(true);
  const auto window = G::uiRoot->SagaWorldMapWindow.GetWindow();
  // These entries are read before the progress changes, so the window first shows the map still
  // locked. They are read again after SetMapProgress for the animation and the final state.
  co_await window->SetUp(Saga().GetMapsViewDataEntries(), kFirstCard);
  Detach(window->Show());
  co_await Delay(kBeforeUnlockSeconds);

  SetMapProgress(mapId);
  const auto unlocked = Saga().GetMapsViewDataEntries();
  co_await window->PlayAnimation(mapId, UnlockCounts(unlocked, mapId));
  co_await window->SetUp(unlocked, kFirstCard);
  F::BlockInput(false);
}

Task<> SagaMapHandler::OpenWorldMap(int mapId) {
  const bool travels = mapId != Saga().sagaMapId;
  const auto cover = G::uiRoot->LocationLoader.GetWindow();
  if (travels) co_await cover->ActivateAnimation(true);
  // Set before the reload, so that the lobby is rebuilt for the new map. Reopening the current map
  // reloads too, but without the cover.
  Saga().SetSagaMapId(mapId);
  Saga().CalculateFocusLevel();
  co_await G::sceneLoader->ReloadLobby();
  if (travels) co_await cover->ActivateAnimation(false);
}

MapSelectionResult SagaMapHandler::OnMapClicked(int mapId) {
  if (mapId == Saga().sagaMapId) return MapSelectionResult::Same;
  if (mapId == 0 || mapId > UnlockedMapId()) return MapSelectionResult::None;
  // Detached, so Switch is returned while the journey is still under way.
  Detach(OpenWorldMap(mapId));
  return MapSelectionResult::Switch;
}

Task<> SagaMapHandler::OnNewMapClicked() {
  const int mapId = Saga().sagaMapId;
  // A next map that is already unlocked is entered at once, before a waiting chest is considered.
  if (mapId < UnlockedMapId()) return OpenWorldMap(mapId + 1);
  if (Saga().IsCurrentChestClaimable()) return ShowWaitingChest();

  if (!Saga().IsMapAvailable(mapId + 1)) {
    // No map comes after this one yet: keys still to earn here would count towards a map that does not exist.
    OpenMapEndLevelPopup();
  } else if (!HasAllKeysOf(mapId)) {
    OpenMapPreViewPopup(mapId);
  } else {
    // Must come first, as OnMapClicked refuses ids above the unlocked one: from map 2, progress
    // becomes 3 and only then does 3 pass.
    SetMapProgress(mapId + 1);
    OnMapClicked(mapId + 1);
  }
  return {};
}

Task<> SagaMapHandler::GoBackMap() { return Saga().sagaMapId > 1 ? OpenWorldMap(Saga().sagaMapId - 1) : Task<>(); }

// Stores the id as given, without comparing it with the old one; a lower id would close maps
// already opened.
void SagaMapHandler::SetMapProgress(int mapId) { G::userData->Progress.SageUnlockedMapId = mapId; }

void SagaMapHandler::OpenMapPreViewPopup(int mapId) { ShowMapKeys(G::uiRoot->PreViewNewMap, mapId); }

void SagaMapHandler::OpenNewMapUnlockPopup(int mapId) { ShowMapKeys(G::uiRoot->UnlockNewMap, mapId); }

void SagaMapHandler::OpenMapEndLevelPopup() { G::uiRoot->ShowEndLevelPopup(); }
