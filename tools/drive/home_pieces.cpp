/*
 * Picks the next slot to fill in a room by walking its progression rows, asking for each open slot
 * which furniture the current stars can pay for. Nothing is paid or placed here, so the caller
 * does both before asking again.
 */
#include "drive/home_pieces.h"

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/db/home_decor_rows.h"
#include "data/save/home_decor_data.h"
#include "meta/home_decor/home_decor_manager.h"

std::optional<int> CheapestPieceFor(std::string_view slotCategory) {
  HomeDecorManager& manager = *G::homeDecorManager;
  const int64_t stars = G::playerCurrencyService->GetCount(CurrencyType::Stars);
  std::optional<int> best;
  int bestCost = 0;
  for (const auto& row : G::dbService->GetFurnitureDBsForSlotCategory(slotCategory)) {
    const int index = row->index;
    const int cost = manager.GetAvailableFurnitureCount(index) > 0 ? 0 : row->starCost;
    // A cost of 0 can also come from a row priced 0 with no spare copy, which is refused here.
    const bool buyable = cost == 0 ? manager.GetAvailableFurnitureCount(index) > 0
                                   : row->starCost > 0 && manager.shopManager.CheckFurnitureUnlocked(index) &&
                                         manager.shopManager.GetFurnitureRemainingStock(index) > 0;
    // Equal costs keep the earlier row: with 5 stars and costs 7, 4, 4, the first 4 is picked.
    if (!buyable || cost > stars || (best && cost >= bestCost)) continue;
    best = index;
    bestCost = cost;
  }
  return best;
}

std::optional<SlotAndPiece> NextSlotOf(const HouseInfoData& room) {
  const HomeDecorManager& manager = *G::homeDecorManager;
  const auto filled = [&](int slot) { return manager.GetAppliedDecorationInSlot(room, slot).has_value(); };
  for (const HomeDecorRoomProgressionSetting& slot :
       G::dbService->GetRoomProgressionDBList(room.houseIndex, room.roomIndex)) {
    if (!slot.isMandatory || filled(slot.slotIndex) || !std::ranges::all_of(slot.requirements, filled)) continue;
    // A slot with no affordable piece is passed over, not the end of the search.
    if (const std::optional<int> piece = CheapestPieceFor(slot.slotCategory))
      return SlotAndPiece{slot.slotIndex, *piece};
  }
  return std::nullopt;
}
