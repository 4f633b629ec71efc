// Sells the shop's items.
#pragma once

#include "engine/core/task.h"

class ShopService {};
