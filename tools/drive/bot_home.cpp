// The bot's visits to the home: it opens the home once it has the stars, and spends them a piece at a time on the
// newest room's empty slots, the cheapest first, as a player who wants the room finished would.
#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "drive/bot_move.h"
#include "drive/home_pieces.h"
#include "drive/on_screen.h"
#include "engine/ui/text.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/home_decor/room/home_decor_furniture_slot.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "meta/home_decor/ui/home_decor_room_selection_popup.h"
#include "meta/home_decor/ui/home_decor_shop_small_furniture_ui_item.h"
#include "meta/home_decor/ui/home_decor_slot_ui_view.h"
#include "meta/saga/saga_map_service.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

namespace {

// Aims at the centre of the object's rectangle on the screen. A null object, or one with no
// rectangle there, gives no move, so callers can pass on what OnScreen::Find returns unchecked.
std::optional<BotMove> TapOn(const Ref<SceneObject>& object) {
  const auto rect = object ? OnScreen::RectOf(object) : std::nullopt;
  if (!rect) return std::nullopt;
  return BotMove{object, rect->Center()};
}

// Skips what cannot be tapped, so a list may still be empty after several calls; RoomMoves relies
// on that to decide whether to leave.
void Add(std::vector<BotMove>& moves, const Ref<SceneObject>& object) {
  if (const auto move = TapOn(object)) moves.push_back(*move);
}

int64_t Stars() { return G::playerCurrencyService->GetCount(CurrencyType::Stars); }

// An empty slot of the room, offered now, that the stars can fill: mandatory ones first.
std::optional<int> SlotToFill() {
  const auto room = G::homeDecorManager->currentRoomManager;
  if (!room) return std::nullopt;
  std::optional<int> extra;
  // The first mandatory slot ends the search, while the first optional one is only remembered.
  // With slots 0 and 1 optional and 2 mandatory, all fillable, the answer is 2; without slot 2 it
  // is 0.
  for (int index = 0; index < room->SlotCount(); ++index) {
    const auto slot = room->SlotAt(index);
    if (!slot->Owner()->ActiveInHierarchy() || slot->IsOccupied() || !CheapestPieceFor(slot->slotCategory)) continue;
    if (room->slotDB[index].isMandatory) return index;
    if (!extra) extra = index;
  }
  return extra;
}

// Decides whether the bot goes from the lobby to the home. Once the home is unlocked, only an
// empty mandatory slot with a piece to buy counts: optional slots are filled during a visit but do
// not cause one.
bool WantsHome() {
  const HomeDecorData& home = HomeDecorManager::Data();
  if (!home.unlocked) return Stars() >= G::gameConfig->homeDecorConfig.minStarToUnlock;
  const HouseInfoData latest = home.lastUnlockedHouseInfo;
  if (!G::homeDecorManager->IsRoomAvailable(latest)) return false;
  for (const auto& slot : G::dbService->GetRoomProgressionDBList(latest.houseIndex, latest.roomIndex)) {
    if (slot.isMandatory && !G::homeDecorManager->GetAppliedDecorationInSlot(latest, slot.slotIndex) &&
        CheapestPieceFor(slot.slotCategory)) {
      return true;
    }
  }
  return false;
}

std::vector<BotMove> RoomMoves() {
  std::vector<BotMove> moves;
  const auto view = G::homeDecorManager->homeDecorRoomView;
  if (!view) return moves;
  Add(moves, OnScreen::Find("Dialog"));
  Add(moves, OnScreen::Find("claimRoomRewardButton"));
  if (view->roomFinishedCutInTapAnywhereText->Owner()->ActiveInHierarchy()) {
    Add(moves, view->roomFinishedCutInTapAnywhereText->Owner());
  }
  const auto panel = view->homeDecorShopSmallPanel;
  if (panel->Owner()->ActiveInHierarchy()) {
    const auto& previewed = panel->previewedFurnitureViewData;
    const auto wanted =
        CheapestPieceFor(G::homeDecorManager->currentRoomManager->slotDB[panel->selectedSlotIndex].slotCategory);
    // Confirm is offered only when the preview shows the wanted piece and that piece is not
    // already in use. Until then the wanted piece's own item leads the panel's moves, and the
    // close button stays last as the way out.
    if (previewed && wanted && previewed->furnitureIndex == *wanted && !previewed->currentlyUsed) {
      Add(moves, panel->btnConfirm->Owner());
    }
    for (const auto& item : panel->shopSmallFurnitureUIItems) {
      if (item->cachedViewData && wanted && item->cachedViewData->furnitureIndex == *wanted) Add(moves, item->Owner());
    }
    Add(moves, panel->btnClose->Owner());
    return moves;
  }
  // Slot views share the room's slot numbers; the bound skips a slot that has no view.
  if (const auto slot = SlotToFill(); slot && *slot < static_cast<int>(view->slotViews.size())) {
    Add(moves, view->slotViews[*slot]->Owner());
  }
  // Leaving is offered only if nothing above gave a move, so a tappable dialog, reward or fillable
  // slot keeps the bot in the room.
  if (moves.empty() && !G::popupHandler->HasAnyOpenPopups()) Add(moves, view->sagaMapButton->Owner());
  return moves;
}

}  // namespace

std::vector<BotMove> HomeMoves() {
  if (G::sceneLoader->IsLoading) return {};
  if (G::sceneLoader->StageType == StageType::HomeDecor) {
    if (const auto selection = G::uiRoot->homeDecorRoomSelectionPopup.IfOpen()) {
      std::vector<BotMove> moves;
      Add(moves, OnScreen::Find("HomeDecorRoomSelectionPopup/btnClose"));
      return moves;
    }
    return RoomMoves();
  }
  if (G::sceneLoader->StageType != StageType::Lobby || !WantsHome()) return {};
  std::vector<BotMove> moves;
  // Tested before the general check for open popups, so that the unlock button is still offered
  // while this popup is up.
  if (G::uiRoot->homeDecorUnlockPopup.IsOpen()) {
    Add(moves, OnScreen::Find("unlockButton"));
    return moves;
  }
  if (!G::popupHandler->HasAnyOpenPopups()) Add(moves, OnScreen::Find("homeDecorButton"));
  return moves;
}
