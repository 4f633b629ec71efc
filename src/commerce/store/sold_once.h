// Whether what sells once may be had now. Every way to have a product (an order of the store, gems or coins, a free
// tier, a claim) asks here, and the product's owner answers from what the player owns and the orders yet to come
// (IAPHandler::Awaited): the pass is bought once in its season, the chain's step and the piggy bank's pot are each paid
// once, a weekly sale's product sells once in its run, an offer as many times as its limit says, and a manager is owned
// once, whichever offer, pack or bundle brings it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commerce/currency/player_currency.h"

struct Purchase;

namespace SoldOnce {

// What a way to have a product asks for.
struct Wanted {
  std::string productId;  // The store's, in either form; empty for what is paid in the game's currency or given.
  int64_t offerId = 0;    // The offer that it is asked from; 0 for none.
  std::vector<PlayerCurrency> goods;
};

// What holds it back, the owner's answer first: what is owned or sold out already is so whatever comes, and an order
// awaiting a parent's approval is told before one that is paid and waits for the next start. Last, the request that the
// store asks the player for now, whose order, paid in its sheet, would bring it: the way asked meanwhile, as one that
// waited for the same telling of what awaits approval, does not go through.
enum class HeldBack { Nothing, Owned, AwaitingApproval, ComingNextStart, AskedOfTheStore };

// Whether it may be had, counting those orders as yet to come.
bool MayBeHad(const Wanted& wanted, const std::vector<Purchase>& awaited);
HeldBack WhatHoldsItBack(const Wanted& wanted);
// What the player is told where it is held back: that nothing was bought, that it awaits approval, or that it is paid
// and comes with the next start.
const char* NoticeOf(HeldBack held);
void Tell(HeldBack held);

// No order of that owner's is yet to come: the pass and the piggy bank's pot each sell one at a time.
bool NoneYetToCome(const std::vector<Purchase>& awaited, std::string_view source);

}  // namespace SoldOnce
