// What an order brings by its product alone, for an order whose request left no record in the save that the game
// plays: one that a cloud save, a restored backup or damage put in place of the save that held the record.
#pragma once

#include "data/save/iap_data.h"

namespace ProductSales {

// Everything that an order of the product may have been asked for, as a record of its request would hold it, the
// likeliest first: the spa pass for the pass's product, the pot for the piggy bank's, the step on offer for the chained
// offer's; for another offer's product the offer purchase standing where it is of that product, then the goods of a
// tier of each running offer that sells it; and else the product's own contents.
std::vector<Purchase> WhatItMaySell(const std::string& productId);
// What an order of the product brings once its record is lost: never nothing where the product sells something.
Purchase WhatItSells(const std::string& productId);
// Whether an order of the record's product would bring, without the record, what the record says it brings: the
// record is then no more than its product already tells.
bool SaysWhatItBrings(const Purchase& record);

}  // namespace ProductSales
