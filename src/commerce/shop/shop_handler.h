// Opens the shop.
#pragma once

#include "engine/core/task.h"

class ShopHandler {};
