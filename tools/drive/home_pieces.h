// The piece of furniture that a player who wants the newest room of her home finished picks for one of its slots: the
// bot buys by it, and a made-up save furnishes its home by it, so that the two homes hold the same pieces.
#pragma once

#include <optional>
#include <string_view>

// The cheapest unlocked piece in stars that fits the slot and is still sold, or a spare copy, which costs nothing;
// none where the stars held can pay for no piece.
std::optional<int> CheapestPieceFor(std::string_view slotCategory);
