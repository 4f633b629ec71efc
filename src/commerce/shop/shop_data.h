// What the shop has on sale.
#pragma once

#include "engine/core/task.h"

class ShopData {};
