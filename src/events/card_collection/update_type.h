// The kinds of change that the card collections announce, so that the windows refresh only what changed.
#pragma once

#include "engine/core/fields.h"

ENUM(UpdateType, ChestClaim, CardViewed, CollectionClaim, WildCardUse);
