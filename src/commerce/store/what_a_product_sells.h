// What an order brings by its product alone, for an order whose request left no record in the save that the game
// plays: one that a cloud save, a restored backup or damage put in place of the save that held the record.
#pragma once

#include "commerce/shop/commerce_target.h"
#include "data/save/iap_data.h"

namespace ProductSales {

// An offer's product brings what its offer sells, which its request writes down, and nothing of its own: the offers'
// tiers, the chained offer's steps and the weekly sales' tiers. Any other product brings its shop row's contents.
bool BringsItsOffersGoods(ProductType type);

// Everything that an order of the product may have been asked for, as a record of its request would hold it, the
// likeliest first: the spa pass for the pass's product, the pot for the piggy bank's, the step on offer for the chained
// offer's, the tier of the weekly sale that sells it; for another offer's product the offer purchase standing where it
// is of that product, then the tiers of the offers that sell it (OffersThatSell); and else the product's own contents.
std::vector<Purchase> WhatItMaySell(const std::string& productId);
// The tiers of the offers that sell the product, as an order of it is counted as bought: the running offers first,
// one still on sale before one sold out, which sells nothing more, and the customers offer, which sells around a near
// miss; where none of them sells it, as in a save from before its offers open, every offer that does. Empty where no
// offer sells it.
std::vector<Purchase> OffersThatSell(const std::string& productId);
// What an order of the product brings once its record is lost, the likeliest of WhatItMaySell: a product that the
// content sells is never answered with nothing, nor with another request's goods. It counts for what the request's
// id carries (IdCarrying), which the store keeps with the order.
Purchase WhatItSells(const std::string& productId, std::string_view requestId = "");
// Names in a request's record what its order counts for beyond its product, as the game stands while it is asked
// for: a weekly sale's run, and the event spa whose manager it brings.
void NameWhatItCountsFor(Purchase& record);
// The request's id, carrying what its record counts for beyond its product, its sale's run or else the event whose
// manager it brings, so that an order whose record is lost still counts for it. An id of an earlier version carries
// nothing.
std::string IdCarrying(std::string requestId, const Purchase& record);
// Counts what an order of the product may have been asked for (WhatItMaySell), or a record that names neither its
// sale's run nor its event, for what the request's id carries. A record that a build knowing neither wrote over keeps
// its id whole, and with it what its order counts for.
void CountForWhatTheIdCarries(Purchase& sold, std::string_view requestId);
// The request's own id, without what it carries.
std::string_view OwnId(std::string_view requestId);
// Whether the goods hold the event spa's manager.
bool HoldsTheEventSpasManager(const std::vector<SerializablePlayerCurrency>& items);
// Whether an order of the record's product would bring, without the record, what the record says it brings, and count
// as the record says: the record is then no more than its product already tells. A sale's, which names its run, says
// more.
bool SaysWhatItBrings(const Purchase& record);

}  // namespace ProductSales
