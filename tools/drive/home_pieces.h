// The piece of furniture that a player who wants the newest room of her home finished picks for one of its slots: the
// bot buys by it, and a made-up save furnishes its home by it, so that the two homes hold the same pieces; and the
// slot that a made-up save fills next, as the bot picks it among those that the room shows.
#pragma once

#include <optional>
#include <string_view>

struct HouseInfoData;

// The cheapest unlocked piece in stars that fits the slot and is still sold, or a spare copy, which costs nothing;
// none where the stars held can pay for no piece.
std::optional<int> CheapestPieceFor(std::string_view slotCategory);

// A slot of a room, and the piece that she picks for it.
struct SlotAndPiece {
  int slot, piece;
};

// The room's first empty mandatory slot that the player picks, and the piece that she picks for it: as the bot does,
// the first in the order of the slots that the room shows, which shows a slot only once the slots that it requires are
// filled, that the stars pay a piece for. No road meets a pick that the requirements change: up to the second house's
// living room, whose walls no stars pay for once the cheap paints are sold out and where every home so stops, each
// required slot is an earlier one whose cheapest piece costs no more stars than the requiring one's.
std::optional<SlotAndPiece> NextSlotOf(const HouseInfoData& room);
