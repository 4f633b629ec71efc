// Opens the offer windows.
#pragma once

#include "engine/core/task.h"

class OfferHandler {};
